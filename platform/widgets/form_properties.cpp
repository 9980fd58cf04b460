/*
 * Turns the parsed values of a form definition into calls on the window and its controls. Tables
 * pair a property name with a setter, and a control class with the function that makes it and the
 * one that sets its properties. A caller finds the class by name, makes the control, then passes
 * its properties one at a time. A result of false means that no table has the property name;
 * BadValue means that the name was found but its value was refused.
 */
#include "platform/widgets/form_properties.h"

#include <array>
#include <span>
#include <string>
#include <variant>

#include "platform/widgets/button.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/font_pixels.h"
#include "platform/widgets/label.h"

namespace {

// ---- Values -------------------------------------------------------------

template <class Kind>
const Kind& As(const PropertyValue& value, const char* expected) {
    // Nothing is converted between kinds: 470 is an int, but "470" in quotes is a std::string and
    // is refused where a number is expected. The reference returned points into `value` and lasts
    // no longer than it.
    if (const Kind* kind = std::get_if<Kind>(&value)) return *kind;
    throw BadValue(std::string("expected ") + expected);
}

int WholeNumber(const PropertyValue& value) { return As<int>(value, "a whole number"); }

int PositiveNumber(const PropertyValue& value) {
    const int number = WholeNumber(value);
    if (number <= 0) throw BadValue("expected a number above 0");
    return number;
}

const std::string& Text(const PropertyValue& value) {
    return As<std::string>(value, "a quoted text");
}

const std::string& Name(const PropertyValue& value) { return As<Identifier>(value, "a name").name; }

// Names must match exactly, case included: "True" is found in kBooleans, "true" raises BadValue.
template <class T, std::size_t n>
T FromTable(const std::array<std::pair<std::string_view, T>, n>& table, const std::string& name) {
    for (const auto& [key, meaning] : table) {
        if (key == name) return meaning;
    }
    throw BadValue("\"" + name + "\" is not a value this property takes");
}

constexpr std::array<std::pair<std::string_view, bool>, 2> kBooleans{{
    {"False", false},
    {"True", true},
}};

constexpr std::array<std::pair<std::string_view, TColor>, 3> kColors{{
    {"clBtnFace", TColor::clBtnFace},
    {"clWindow", TColor::clWindow},
    {"clWindowText", TColor::clWindowText},
}};

// The numbers are the system's own (the Windows backend hands them to
// CreateFontW); they are not named as constants here, where they would
// clash with the system's headers.
constexpr std::array<std::pair<std::string_view, int>, 2> kCharsets{{
    {"DEFAULT_CHARSET", 1},
    {"SHIFTJIS_CHARSET", 128},
}};

// Each name leads to the member it switches on, so Styles can set a flag without a branch per
// name.
constexpr std::array<std::pair<std::string_view, bool TFontStyles::*>, 2> kFontStyles{{
    {"fsBold", &TFontStyles::bold},
    {"fsItalic", &TFontStyles::italic},
}};

bool Boolean(const PropertyValue& value) { return FromTable(kBooleans, Name(value)); }
TColor Color(const PropertyValue& value) { return FromTable(kColors, Name(value)); }
int Charset(const PropertyValue& value) { return FromTable(kCharsets, Name(value)); }

// Starts from a fresh TFontStyles, so the set replaces the former style instead of adding to it,
// and {} leaves every flag at its default. A name given twice sets the same flag again.
TFontStyles Styles(const PropertyValue& value) {
    TFontStyles styles;
    for (const std::string& name : As<IdentifierSet>(value, "a set such as {fsBold}").names) {
        styles.*FromTable(kFontStyles, name) = true;
    }
    return styles;
}

// Both signs are accepted up to the same limit. Comparing with the negated limit avoids negating
// the height itself, which would overflow for the smallest int.
int FontHeight(const PropertyValue& value) {
    const int height = WholeNumber(value);
    if (height == 0 || height < -kLargestFontPixels || height > kLargestFontPixels) {
        throw BadValue("a font height is not 0 and at most " + std::to_string(kLargestFontPixels) +
                       " pixels either way");
    }
    return height;
}

// ---- Properties ---------------------------------------------------------

template <class C>
struct Property {
    std::string_view name;
    // A plain function pointer, which lets the tables be constexpr; the setters therefore capture
    // nothing, and whatever they need beyond the object must come through `context`.
    void (*set)(C& object, const PropertyValue& value, PropertyContext& context);
};

template <class C>
using Properties = std::span<const Property<C>>;

// Edits a copy of the font and hands it back through SetFont, so that one Font line changes one
// attribute and keeps the others, and the control gets the change through its own setter.
void ChangeFont(TControl& control, void (*change)(TFont&, const PropertyValue&),
                const PropertyValue& value) {
    TFont font = control.Font();
    change(font, value);
    control.SetFont(font);
}

// SetBounds takes the whole box, so each of the first four setters reads back the other three
// values: Left: 470 on a box at 8, 10 sized 75 by 25 gives SetBounds(470, 10, 75, 25). Left and
// Top may be negative; Width and Height must be above 0.
constexpr Property<TControl> kControlProperties[] = {
    {"Left", [](TControl& c, const PropertyValue& v,
                PropertyContext&) { c.SetBounds(WholeNumber(v), c.Top(), c.Width(), c.Height()); }},
    {"Top", [](TControl& c, const PropertyValue& v,
               PropertyContext&) { c.SetBounds(c.Left(), WholeNumber(v), c.Width(), c.Height()); }},
    {"Width",
     [](TControl& c, const PropertyValue& v, PropertyContext&) {
         c.SetBounds(c.Left(), c.Top(), PositiveNumber(v), c.Height());
     }},
    {"Height",
     [](TControl& c, const PropertyValue& v, PropertyContext&) {
         c.SetBounds(c.Left(), c.Top(), c.Width(), PositiveNumber(v));
     }},
    {"Font.Charset",
     [](TControl& c, const PropertyValue& v, PropertyContext&) {
         ChangeFont(
             c, [](TFont& f, const PropertyValue& v) { f.Charset = Charset(v); }, v);
     }},
    {"Font.Color",
     [](TControl& c, const PropertyValue& v, PropertyContext&) {
         ChangeFont(
             c, [](TFont& f, const PropertyValue& v) { f.Color = Color(v); }, v);
     }},
    {"Font.Height",
     [](TControl& c, const PropertyValue& v, PropertyContext&) {
         ChangeFont(
             c, [](TFont& f, const PropertyValue& v) { f.Height = FontHeight(v); }, v);
     }},
    {"Font.Name",
     [](TControl& c, const PropertyValue& v, PropertyContext&) {
         ChangeFont(
             c, [](TFont& f, const PropertyValue& v) { f.Name = Text(v); }, v);
     }},
    {"Font.Style",
     [](TControl& c, const PropertyValue& v, PropertyContext&) {
         ChangeFont(
             c, [](TFont& f, const PropertyValue& v) { f.Style = Styles(v); }, v);
     }},
    {"ParentFont",
     [](TControl& c, const PropertyValue& v, PropertyContext&) { c.SetParentFont(Boolean(v)); }},
};

// Color stands here and not among the shared properties, so a control that is given one is
// refused; Font.Color works for both.
constexpr Property<TCustomForm> kFormProperties[] = {
    {"Caption",
     [](TCustomForm& f, const PropertyValue& v, PropertyContext&) { f.SetCaption(Text(v)); }},
    {"Color",
     [](TCustomForm& f, const PropertyValue& v, PropertyContext&) { f.SetColor(Color(v)); }},
    // Kept: read and checked, then dropped, as no create event is bound
    // (tests/ui/form_definition_test.cpp: "unknown truth value").
    {"OldCreateOrder",
     [](TCustomForm&, const PropertyValue& v, PropertyContext&) { static_cast<void>(Boolean(v)); }},
    {"PixelsPerInch", [](TCustomForm& f, const PropertyValue& v,
                         PropertyContext&) { f.SetPixelsPerInch(PositiveNumber(v)); }},
    {"TextHeight", [](TCustomForm& f, const PropertyValue& v,
                      PropertyContext&) { f.SetTextHeight(PositiveNumber(v)); }},
};

constexpr Property<TLabel> kLabelProperties[] = {
    {"Caption", [](TLabel& l, const PropertyValue& v, PropertyContext&) { l.SetCaption(Text(v)); }},
    {"FocusControl",
     [](TLabel& l, const PropertyValue& v, PropertyContext& context) {
         // The control may stand later in the definition: bound once all are read.
         context.focusControls.push_back({&l, Name(v), context.line});
     }},
};

constexpr Property<TEdit> kEditProperties[] = {
    {"TabOrder",
     [](TEdit& e, const PropertyValue& v, PropertyContext&) { e.SetTabOrder(WholeNumber(v)); }},
};

// OnClick is resolved at once, unlike a label's FocusControl, because the methods are known before
// reading starts. findMethod raises BadValue for an unknown name.
constexpr Property<TButton> kButtonProperties[] = {
    {"Caption",
     [](TButton& b, const PropertyValue& v, PropertyContext&) { b.SetCaption(Text(v)); }},
    {"OnClick", [](TButton& b, const PropertyValue& v,
                   PropertyContext& context) { b.SetOnClick(context.findMethod(Name(v))); }},
    {"TabOrder",
     [](TButton& b, const PropertyValue& v, PropertyContext&) { b.SetTabOrder(WholeNumber(v)); }},
};

// Stops at the first entry of that name. False means only that the name is missing; a refused
// value leaves as the setter's BadValue.
template <class C>
bool SetIn(Properties<C> table, C& object, const PropertyDefinition& property,
           PropertyContext& context) {
    for (const Property<C>& entry : table) {
        if (entry.name == property.name) {
            entry.set(object, property.value, context);
            return true;
        }
    }
    return false;
}

// A class's own properties first, then those every control has.
template <class C, const auto& table>
bool SetProperty(TControl& control, const PropertyDefinition& property, PropertyContext& context) {
    // The cast is unchecked, so `control` must really be a C. Because || stops at the first
    // success, a class's own entry hides a shared one of the same name.
    return SetIn<C>(table, static_cast<C&>(control), property, context) ||
           SetIn<TControl>(kControlProperties, control, property, context);
}

template <class C>
TControl* Make(TComponent* owner) {
    return new C(owner);
}

// Each row must name the same class in Make and SetProperty, since the cast in SetProperty relies
// on it. A new control class needs a row here and a property table of its own.
constexpr std::array<ControlClass, 3> kControlClasses{{
    {"TLabel", Make<TLabel>, SetProperty<TLabel, kLabelProperties>},
    {"TEdit", Make<TEdit>, SetProperty<TEdit, kEditProperties>},
    {"TButton", Make<TButton>, SetProperty<TButton, kButtonProperties>},
}};

}  // namespace

// The pointer leads into a static table and stays valid for the whole run. The name of a form
// class, such as TForm1, is not found here.
const ControlClass* FindControlClass(std::string_view name) {
    for (const ControlClass& controlClass : kControlClasses) {
        if (controlClass.name == name) return &controlClass;
    }
    return nullptr;
}

// The window goes through the same two-step search as a control, so it also takes Left, Width, the
// Font properties and ParentFont.
bool SetFormProperty(TCustomForm& form, const PropertyDefinition& property,
                     PropertyContext& context) {
    return SetProperty<TCustomForm, kFormProperties>(form, property, context);
}
