// The main window on the Win32 backend: native controls in their places,
// fonts and painting order, the keyboard table through the dialog manager,
// the real error box and notice, the live region of the result label.

#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/widgets/backend.h"
#include "support/main_window.h"
#include "platform/widgets/win32/native_window.h"
#include "support/win32/box_watcher.h"
#include "support/win32/input.h"
#include "support/win32/window_text.h"

namespace {

HWND Window(const TControl& control) { return control.Native().window; }

// A window's rectangle comes in screen coordinates, while the layout is given in the parent's
// client area. The RECT is mapped as two points, its corners, hence the 2. With the client area
// starting at (478, 256) on the screen, a corner at (622, 320) becomes (144, 64).
RECT PlaceInParent(HWND window) {
    RECT place;
    GetWindowRect(window, &place);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

class NativeWindow : public MainWindow {
protected:
    // Every control as the form definition lists it, with its system class.
    struct Entry {
        TControl* control;
        const wchar_t* className;
    };
    std::vector<Entry> Controls() const {
        return {{form->Label1, L"Static"}, {form->Label2, L"Static"}, {form->Label3, L"Static"},
                {form->Label5, L"Static"}, {form->Label6, L"Static"}, {form->Label4, L"Static"},
                {form->Edit1, L"Edit"},    {form->Edit2, L"Edit"},    {form->Button2, L"Button"},
                {form->Button1, L"Button"}};
    }
};

TEST_F(NativeWindow, EveryControlIsASystemControlAndAChildOfTheMainWindow) {
    for (const Entry& entry : Controls()) {
        SCOPED_TRACE(entry.control->Name());
        // Window class names do not depend on case, so the comparison ignores it.
        EXPECT_EQ(_wcsicmp(ClassOf(Window(*entry.control)).c_str(), entry.className), 0);
        EXPECT_EQ(GetParent(Window(*entry.control)), form->Handle());
        // GetParent also returns the owner of a window that is not a child, so the style is needed
        // to tell the two apart.
        EXPECT_TRUE(GetWindowLongW(Window(*entry.control), GWL_STYLE) & WS_CHILD);
    }
}

TEST_F(NativeWindow, AControlTakenOutAndPlacedAgainShowsWithTheWindow) {
    TLabel& label = *form->Label2;
    label.SetParent(nullptr);
    EXPECT_FALSE(IsWindowVisible(Window(label)));
    label.SetParent(form);
    EXPECT_TRUE(IsWindowVisible(Window(label)));
}

TEST_F(NativeWindow, StandsAtItsDesignedPlaceWithItsControlsScaledByTheMeasuredTextHeight) {
    RECT outer;
    // The outer size is expected as designed whatever the font measures; the scaling below applies
    // to the controls alone.
    GetWindowRect(form->Handle(), &outer);
    EXPECT_EQ(outer.left, 470);
    EXPECT_EQ(outer.top, 226);
    EXPECT_EQ(outer.right - outer.left, 357);
    EXPECT_EQ(outer.bottom - outer.top, 252);

    // Left, top, right, bottom as designed, at 96 pixels to the inch.
    struct Designed {
        TControl* control;
        // Right and bottom are edges, not sizes: Button2 is 57 wide from 144, so 201. A zero right
        // marks a label, which sizes itself, so its far edges are not compared.
        int left, top, right, bottom;
    };
    const int measured = TextHeight(form->Font());
    const Designed designed[] = {
        {form->Button2, 144, 64, 201, 89}, {form->Button1, 72, 64, 129, 89},
        {form->Edit1, 96, 104, 177, 124},  {form->Edit2, 208, 104, 289, 124},
        {form->Label1, 24, 32, 0, 0},      {form->Label4, 272, 24, 0, 0},
        {form->Label5, 72, 136, 0, 0},
    };
    for (const Designed& d : designed) {
        SCOPED_TRACE(d.control->Name());
        const RECT place = PlaceInParent(Window(*d.control));
        // Edges are scaled one by one, and MulDiv rounds to the nearest. With a measured height of
        // 13, Button2's left edge is 144 * 13 / 12 = 156 and its right edge 217.75, so 218.
        EXPECT_EQ(place.left, MulDiv(d.left, measured, 12));
        EXPECT_EQ(place.top, MulDiv(d.top, measured, 12));
        if (d.right) {
            EXPECT_EQ(place.right, MulDiv(d.right, measured, 12));
        }
        // Only buttons take their height from the design; the 124 given for the boxes is not
        // compared, since their height follows from the font.
        if (dynamic_cast<TButton*>(d.control)) {
            EXPECT_EQ(place.bottom, MulDiv(d.bottom, measured, 12));
        }
    }
    // An entry box is as high as a line of its font and its border.
    EXPECT_EQ(PlaceInParent(Window(*form->Edit1)).bottom - PlaceInParent(Window(*form->Edit1)).top,
              TextHeight(form->Edit1->Font()) + 8);
    // An empty label keeps a box one blank wide and one line high.
    const RECT result = PlaceInParent(Window(*form->Label5));
    EXPECT_GT(result.right - result.left, 0);
    EXPECT_GT(result.bottom - result.top, 0);
}

TEST_F(NativeWindow, ControlsAskForTheirFaceByNameInTheirHeightAndStyle) {
    struct Expected {
        TControl* control;
        bool bold, italic;
    };
    const Expected expected[] = {
        {form->Label1, true, true}, {form->Label2, true, false}, {form->Label6, false, false},
        {form->Label4, true, true}, {form->Edit1, true, false},  {form->Button1, true, false},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.control->Name());
        LOGFONTW font{};
        const auto handle =
            reinterpret_cast<HFONT>(SendMessageW(Window(*e.control), WM_GETFONT, 0, 0));
        // GetObjectW returns the attributes the font was asked for, not those of the face Windows
        // picked in its place, so the test also holds where this face is not installed. A control
        // that was given no font answers with a null handle and stops here.
        ASSERT_TRUE(GetObjectW(handle, sizeof font, &font));
        EXPECT_EQ(std::wstring(font.lfFaceName), L"ＭＳ Ｐゴシック");
        EXPECT_EQ(font.lfCharSet, SHIFTJIS_CHARSET);
        EXPECT_EQ(font.lfWeight >= FW_BOLD, e.bold);
        EXPECT_EQ(font.lfItalic != 0, e.italic);
        EXPECT_EQ(font.lfHeight, e.control->Font().Height);  // characters' height, at 96 dpi
    }
}

TEST_F(NativeWindow, EntryBoxesAndButtonsLieAboveEveryLabelAndLabel4AboveLabel1) {
    std::vector<HWND> topToBottom;
    // GW_CHILD gives the topmost child and GW_HWNDNEXT the one beneath it, so the list runs from
    // top to bottom.
    for (HWND child = GetWindow(form->Handle(), GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT)) {
        topToBottom.push_back(child);
        // By design Label4 starts at 272 and Label1 runs to 24 + 263 = 287, so they overlap.
        // Without this style the lower one could paint over the upper.
        EXPECT_TRUE(GetWindowLongW(child, GWL_STYLE) & WS_CLIPSIBLINGS);
    }
    const std::vector<HWND> expected{Window(*form->Edit1),   Window(*form->Edit2),
                                     Window(*form->Button2), Window(*form->Button1),
                                     Window(*form->Label4),  Window(*form->Label6),
                                     Window(*form->Label5),  Window(*form->Label3),
                                     Window(*form->Label2),  Window(*form->Label1)};
    EXPECT_EQ(topToBottom, expected);
}

TEST_F(NativeWindow, StartsWithItsStoredTextsEmptyBoxesRightAlignedAndTheCaretInEdit1) {
    PumpMessages();
    EXPECT_EQ(TextOf(Window(*form->Label1)), L"指数分布：f(x)=(1/λ)・e ");
    EXPECT_EQ(TextOf(Window(*form->Label2)), L"λ=");
    EXPECT_EQ(TextOf(Window(*form->Label4)), L"-x/λ");
    EXPECT_EQ(TextOf(Window(*form->Button2)), L"EXCUTE");
    EXPECT_EQ(TextOf(form->Handle()), L"KALMUR");
    for (TEdit* edit : {form->Edit1, form->Edit2}) {
        EXPECT_EQ(TextOf(Window(*edit)), L"");
        EXPECT_TRUE(GetWindowLongA(edit->Handle(), GWL_STYLE) & ES_RIGHT);
    }
    EXPECT_EQ(TextOf(Window(*form->Label5)), L"");
    // GetFocus answers for the calling thread only, so the test must run on the thread that owns
    // the window.
    EXPECT_EQ(GetFocus(), Window(*form->Edit1));
}

// ---- Keyboard --------------------------------------------------------------

struct Move {
    const char* from;
    WORD key;
    UINT modifiers;
    const char* to;
};

void PrintTo(const Move& move, std::ostream* os) {
    *os << move.from << " key " << move.key << " to " << move.to;
}

class FocusMove : public NativeWindow, public testing::WithParamInterface<Move> {};

TEST_P(FocusMove, FollowsTheTabOrder) {
    const Move& move = GetParam();
    static_cast<TWinControl*>(form->FindComponent(move.from))->SetFocus();
    PressKey(move.key, move.modifiers);
    EXPECT_EQ(Focused(), move.to);
}

constexpr Move kMoves[] = {
    {"Edit1", VK_TAB, 0, "Edit2"},           {"Edit2", VK_TAB, 0, "Button2"},
    {"Button2", VK_TAB, 0, "Button1"},       {"Button1", VK_TAB, 0, "Edit1"},
    {"Edit1", VK_TAB, MOD_SHIFT, "Button1"}, {"Button2", VK_RIGHT, 0, "Button1"},
    {"Button2", VK_DOWN, 0, "Button1"},      {"Button1", VK_RIGHT, 0, "Edit1"},
    {"Button2", VK_LEFT, 0, "Edit2"},        {"Button1", VK_UP, 0, "Button2"},
};

INSTANTIATE_TEST_SUITE_P(NativeWindow, FocusMove, testing::ValuesIn(kMoves));

TEST_F(NativeWindow, EnterClicksOnlyAFocusedButtonAndEscapeNothing) {
    // With valid input in both boxes, a click on Button2 by any of the keys below would fill the
    // result label, so its empty caption proves there was none.
    Type(*form->Edit1, "2");
    Type(*form->Edit2, "1");
    for (TWinControl* box :
         {static_cast<TWinControl*>(form->Edit1), static_cast<TWinControl*>(form->Edit2)}) {
        box->SetFocus();
        PressKey(VK_RETURN);
        PressKey(VK_ESCAPE);
    }
    form->Button2->SetFocus();
    PressKey(VK_RETURN, MOD_SHIFT);
    PressKey(VK_ESCAPE);
    EXPECT_EQ(form->Label5->Caption(), "");
    EXPECT_TRUE(form->Visible());

    // The same button does answer a plain Enter, which shows that keys arrive and that the empty
    // label above was no accident. The value is 1 - exp(-1/2).
    PressKey(VK_RETURN);
    EXPECT_EQ(form->Label5->Caption(), "P(x<X)=0.393469\n");
}

TEST_F(NativeWindow, TheKeyboardSelectsAnEntrysTextAndAClickDoesNot) {
    Type(*form->Edit1, "123");
    Type(*form->Edit2, "45");
    form->Button1->SetFocus();
    PressKey(VK_TAB);
    // 9 is neither 0 nor 3, so a message that wrote nothing would be noticed. Before the second
    // read the two hold 0 and 3, which differ, so the check for equal ends notices it too.
    DWORD start = 9, end = 9;
    SendMessageW(Window(*form->Edit1), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 3u);

    Click(*form->Edit2);
    EXPECT_EQ(Focused(), "Edit2");
    SendMessageW(Window(*form->Edit2), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, end);
}

// ---- The result announced ---------------------------------------------------

std::vector<HWND> liveRegionChanges;

// A hook procedure gets no pointer for the caller's use, so the windows are collected in a global.
// It runs on the thread that set the hook, while that thread handles messages, so no lock is
// needed.
void CALLBACK RecordLiveRegionChange(HWINEVENTHOOK, DWORD, HWND window, LONG, LONG, DWORD, DWORD) {
    liveRegionChanges.push_back(window);
}

TEST_F(NativeWindow, EachNewResultLineIsAnnouncedByTheResultLabel) {
    constexpr DWORD kLiveRegionChanged = 0x8019;
    liveRegionChanges.clear();
    const HWINEVENTHOOK hook =
        SetWinEventHook(kLiveRegionChanged, kLiveRegionChanged, nullptr, RecordLiveRegionChange,
                        GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    Type(*form->Edit1, "2");
    Type(*form->Edit2, "1");
    Click(*form->Button2);
    // The same input gives the same line again, and it still has to be announced: a label that
    // signals only changed text would give one event.
    Click(*form->Button2);
    PumpUntil([] { return liveRegionChanges.size() >= 2; }, std::chrono::seconds(2));
    UnhookWinEvent(hook);
    EXPECT_EQ(liveRegionChanges, (std::vector<HWND>{Window(*form->Label5), Window(*form->Label5)}));
}

// ---- The real boxes -----------------------------------------------------------

// The boxes the system itself shows: no presenter records them.
class RealBoxes : public NativeWindow {
protected:
    void SetUp() override {
        NativeWindow::SetUp();
        // Comes after the base SetUp, so the presenter taken out is the one in force for the test;
        // TearDown puts it back before the base cleans up.
        previous_ = InstallMessageBoxPresenter(nullptr);
    }
    void TearDown() override {
        InstallMessageBoxPresenter(std::move(previous_));
        NativeWindow::TearDown();
    }

private:
    MessageBoxPresenter previous_;
};

TEST_F(RealBoxes, AFaultShowsTheErrorBoxOverTheMainWindowAndTheLabelKeepsItsLine) {
    Type(*form->Edit1, "2");
    Type(*form->Edit2, "1");
    Click(*form->Button2);
    Type(*form->Edit1, "0");
    // Has to be set up before the click: the system's box is modal, so Click does not return until
    // the box has been answered.
    auto box = AnswerNextBox(GetCurrentThreadId(), form->Handle());
    Click(*form->Button2);
    const SeenBox seen = box.get();
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.caption, L"Kalmur");
    EXPECT_EQ(seen.text, L"0 による浮動小数点数除算.");
    EXPECT_TRUE(seen.hasIcon);
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_EQ(seen.owner, form->Handle());
    EXPECT_FALSE(seen.windowEnabled);
    EXPECT_EQ(form->Label5->Caption(), "P(x<X)=0.393469\n");
    EXPECT_TRUE(IsWindowEnabled(form->Handle()));
}

TEST_F(RealBoxes, AnOverflowShowsTheNoticeWithoutOwnerThenMinusInfinity) {
    Type(*form->Edit1, "-1");
    Type(*form->Edit2, "800");
    auto box = AnswerNextBox(GetCurrentThreadId(), form->Handle());
    // Here -x/λ is 800, and exp(800) is beyond a double, whose limit lies near exp(709.78). Unlike
    // the division by zero, this does not end the calculation: after the notice the label gets 1
    // minus infinity.
    Click(*form->Button2);
    const SeenBox seen = box.get();
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.text, L"exp: OVERFLOW error");
    EXPECT_EQ(seen.owner, nullptr);
    EXPECT_TRUE(seen.hasIcon);
    EXPECT_FALSE(seen.windowEnabled);  // task-modal: the window takes no input
    EXPECT_EQ(form->Label5->Caption(), "P(x<X)=-INF\n");
}

}  // namespace
