// Reading a form definition: a small form of its own shows binding by name,
// and every kind of broken definition is a clear failure naming its line,
// never a crash.

#include <gtest/gtest.h>

#include <string>

#include "platform/exceptions.h"
#include "platform/widgets/application.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/published.h"

namespace {

// Reads its definition text while it is being built, so a test gets a whole form from a string,
// and a broken text surfaces as an exception from the constructor.
class TTestForm : public TForm {
public:
    TLabel* Caption1 = nullptr;
    TButton* Button1 = nullptr;
    int clicks = 0;
    void Button1Click(TObject*) { ++clicks; }

    // The member initialisers run before this body, so the pointers the reader sets are not wiped
    // to null again; reading from a base constructor would lose them. Bind ties the shared table
    // to this one form, and TTESTFORM is the name each failure message has to start with.
    TTestForm(TComponent* owner, const std::string& text) : TForm(owner) {
        ReadFormDefinition(*this, "TTESTFORM", text, Published.Bind(*this));
    }

    static const PublishedTable<TTestForm> Published;
};

// The strings are what a definition text must spell. Text and table have to agree both ways: a
// control in the text with no entry here is an error, and so is a field listed here for which the
// text has no control.
const PublishedTable<TTestForm> TTestForm::Published{
    "TTestForm",
    {{"Caption1", SetPublishedField<&TTestForm::Caption1>},
     {"Button1", SetPublishedField<&TTestForm::Button1>}},
    {{"Button1Click", &TTestForm::Button1Click}},
};

// The pieces are whole lines, so the line numbers expected further down can be counted: this one
// has 2 lines, the label 3, the button 3 and the end 1. After window and label the next line is 6,
// and after the button 9. A line added to a piece shifts those numbers.
const std::string kWindow =
    "[Form: TTestForm]\n"
    "  Caption: \"test\"\n";
const std::string kLabel =
    "[Caption1: TLabel]\n"
    "  Left: 8\n"
    "  Caption: \"a \\\"quoted\\\" word\"\n";
const std::string kButton =
    "[Button1: TButton]\n"
    "  Caption: \"OK\"\n"
    "  OnClick: Button1Click\n";
const std::string kEnd = "[end]\n";

TEST(FormDefinition, BindsFieldsAndMethodsByName) {
    TTestForm form(Application, kWindow + kLabel + kButton + kEnd);
    ASSERT_NE(form.Caption1, nullptr);
    ASSERT_NE(form.Button1, nullptr);
    EXPECT_EQ(form.Name(), "Form");
    EXPECT_EQ(form.Caption(), "test");
    EXPECT_EQ(form.Caption1->Caption(), "a \"quoted\" word");
    EXPECT_EQ(form.Caption1->Left(), 8);
    form.Button1->Click();
    EXPECT_EQ(form.clicks, 1);
}

TEST(FormDefinition, OrderOfControlsIsTheDefinitionsNotTheFields) {
    // Button first, against the order of both the fields and the table. The comment and the blank
    // line show that such lines may stand between objects.
    TTestForm form(Application, kWindow + kButton + "# a comment\n\n" + kLabel + kEnd);
    ASSERT_EQ(form.Controls().size(), 2u);
    EXPECT_EQ(form.Controls()[0], form.Button1);
    EXPECT_EQ(form.Controls()[1], form.Caption1);
}

struct Broken {
    const char* why;
    std::string text;
    const char* message;  // what the failure must say
};

void PrintTo(const Broken& broken, std::ostream* os) { *os << broken.why; }

class BrokenDefinition : public testing::TestWithParam<Broken> {};

// Passes only for an EReadError: a form that builds reaches FAIL, and an exception of another type
// leaves the try block and fails the test.
TEST_P(BrokenDefinition, IsAReadErrorThatSaysWhere) {
    const Broken& broken = GetParam();
    try {
        TTestForm form(Application, broken.text);
        FAIL() << "read without complaint";
    } catch (const EReadError& error) {
        EXPECT_NE(error.Message().find(broken.message), std::string::npos) << error.Message();
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for a prefix.
        EXPECT_EQ(error.Message().rfind("TTESTFORM", 0), 0u) << error.Message();
    }
}

const Broken kBroken[] = {
    {"empty", "", "cut short"},
    {"cut before its end", kWindow + kLabel + kButton, "cut short"},
    {"cut inside a text", kWindow + "  Caption: \"tes",
     "line 3: the quoted text has no closing quote"},
    {"unknown control name", kWindow + kLabel + kButton + "[Label9: TLabel]\n" + kEnd,
     "line 9: TTestForm has no field Label9"},
    {"unknown class", kWindow + "[Caption1: TMemo]\n" + kEnd,
     "line 3: there is no control class TMemo"},
    {"field of another class", kWindow + "[Caption1: TButton]\n" + kEnd,
     "line 3: Caption1 is a TButton here, but the field Caption1 of TTestForm is of another class"},
    {"unknown property", kWindow + "  Colour: clBtnFace\n" + kLabel + kButton + kEnd,
     "line 3: the window has no property Colour"},
    {"property of another class", kWindow + kLabel + "  OnClick: Button1Click\n" + kButton + kEnd,
     "line 6: TLabel has no property OnClick"},
    {"text for a number", kWindow + kLabel + "  Top: \"8\"\n" + kButton + kEnd,
     "line 6: Top: expected a whole number"},
    {"number out of range", kWindow + kLabel + "  Top: 99999999999\n" + kButton + kEnd,
     "line 6: 99999999999 is out of range"},
    {"font height beyond any font, down",
     kWindow + kLabel + "  Font.Height: -2147483648\n" + kButton + kEnd,
     "line 6: Font.Height: a font height is not 0 and at most 32767 pixels either way"},
    {"font height beyond any font, up",
     kWindow + kLabel + "  Font.Height: 32768\n" + kButton + kEnd,
     "line 6: Font.Height: a font height is not 0 and at most 32767 pixels either way"},
    {"unknown colour", kWindow + "  Color: clPurple\n" + kLabel + kButton + kEnd,
     "line 3: Color: \"clPurple\" is not a value this property takes"},
    {"unknown style", kWindow + kLabel + "  Font.Style: {fsBold, fsUnderline}\n" + kButton + kEnd,
     "line 6: Font.Style: \"fsUnderline\" is not a value this property takes"},
    {"unknown truth value", kWindow + "  OldCreateOrder: Maybe\n" + kLabel + kButton + kEnd,
     "line 3: OldCreateOrder: \"Maybe\" is not a value this property takes"},
    {"unknown method", kWindow + kLabel + "[Button1: TButton]\n  OnClick: Button9Click\n" + kEnd,
     "line 7: OnClick: TTestForm has no method Button9Click"},
    {"missing control", kWindow + kLabel + kEnd, "no control for the field Button1 of TTestForm"},
    {"second control of one name", kWindow + kLabel + kLabel + kButton + kEnd,
     "line 6: a second control named Caption1"},
    {"window of another class", "[Form: TForm2]\n" + kEnd, "line 1: the window is a TForm2 here"},
    {"property before the window", "  Left: 1\n" + kWindow + kEnd,
     "line 1: a property before the first object"},
    {"text after the end", kWindow + kLabel + kButton + kEnd + "[Label9: TLabel]\n",
     "line 10: text after [end]"},
    {"object line without class", kWindow + "[Caption1]\n" + kEnd,
     "line 3: an object line reads [name: class]"},
    {"unknown escape", kWindow + "  Caption: \"a\\tb\"\n" + kEnd, "line 3: unknown escape \\t"},
    {"focus control that is no control",
     kWindow + kLabel + "  FocusControl: Nothing\n" + kButton + kEnd,
     "line 6: there is no entry box or button Nothing"},
};

INSTANTIATE_TEST_SUITE_P(FormDefinition, BrokenDefinition, testing::ValuesIn(kBroken));

}  // namespace
