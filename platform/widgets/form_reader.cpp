// Reading a form definition into a form, in this order: the window's own
// properties; each control, made, named (which sets the field of that
// name), placed and given its properties; references between controls;
// then the fitting to the screen's density and the controls' own sizing.

#include <algorithm>

#include "platform/exceptions.h"
#include "platform/widgets/density_fitting.h"
#include "platform/widgets/form.h"
#include "platform/widgets/form_definition.h"
#include "platform/widgets/form_properties.h"
#include "platform/widgets/label.h"
#include "platform/widgets/published.h"

namespace {

// Holds the state of one reading. Control collects focus references in context_ and names in
// boundFields_; References and EveryFieldBound use them up, so both must run after the last
// Control. The form, the source name and the binding are only referred to and must outlive the
// reader. It must not be copied or moved, as the function in context_ captures `this`.
class Reader {
public:
    Reader(TCustomForm& form, std::string_view source, const FormBinding& binding)
        : form_(form),
          source_(source),
          binding_(binding),
          context_{form, [this](std::string_view name) { return Method(name); }, {}, 0} {}

    void Window(const ObjectDefinition& window) {
        if (window.className != binding_.className) {
            Fail(window.line, "the window is a " + window.className + " here, but the form is a " +
                                  std::string(binding_.className));
        }
        form_.SetName(window.name);
        for (const PropertyDefinition& property : window.properties) {
            Set(property, "the window", [&] { return SetFormProperty(form_, property, context_); });
        }
    }

    void Control(const ObjectDefinition& object) {
        const ControlClass* controlClass = FindControlClass(object.className);
        if (!controlClass) Fail(object.line, "there is no control class " + object.className);
        if (form_.FindComponent(object.name))
            Fail(object.line, "a second control named " + object.name);
        TControl* control = controlClass->make(&form_);
        // Loading starts before any property is set: a label given its Caption now neither
        // measures itself nor announces the text. Loaded ends this once all is read.
        control->BeginLoading();
        control->SetName(object.name);
        BindField(*control, object);
        control->SetParent(&form_);
        for (const PropertyDefinition& property : object.properties) {
            Set(property, object.className,
                [&] { return controlClass->setProperty(*control, property, context_); });
        }
    }

    void References() {
        for (const PropertyContext::Reference& reference : context_.focusControls) {
            // The cast gives null both for an unknown name and for a component that cannot take
            // the focus, such as another label, so one message covers both.
            auto* control = dynamic_cast<TWinControl*>(form_.FindComponent(reference.controlName));
            if (!control)
                Fail(reference.line, "there is no entry box or button " + reference.controlName);
            reference.label->SetFocusControl(control);
        }
    }

    // The counterpart of BindField, which refuses a control without a field: here a field without
    // a control is refused. No line is named, as no line of the text is at fault.
    void EveryFieldBound() const {
        for (const PublishedField& field : binding_.fields) {
            if (!std::count(boundFields_.begin(), boundFields_.end(), field.name)) {
                throw EReadError(std::string(source_) + ": no control for the field " +
                                 std::string(field.name) + " of " +
                                 std::string(binding_.className));
            }
        }
    }

private:
    [[noreturn]] void Fail(int line, const std::string& what) const {
        throw EReadError(DefinitionLocation(source_, line) + what);
    }

    void BindField(TComponent& control, const ObjectDefinition& object) {
        const auto field =
            std::find_if(binding_.fields.begin(), binding_.fields.end(),
                         [&](const PublishedField& f) { return f.name == object.name; });
        if (field == binding_.fields.end()) {
            Fail(object.line, std::string(binding_.className) + " has no field " + object.name);
        }
        // The setter refuses a control of another class, for example a TEdit named Label1 when the
        // field is a TLabel pointer. Only a field that was really set is recorded as bound.
        if (!field->set(control)) {
            Fail(object.line, object.name + " is a " + object.className + " here, but the field " +
                                  object.name + " of " + std::string(binding_.className) +
                                  " is of another class");
        }
        boundFields_.push_back(field->name);
    }

    TNotifyEvent Method(std::string_view name) const {
        for (const PublishedMethod& method : binding_.methods) {
            if (method.name == name) return method.handler;
        }
        // BadValue and not Fail, because this runs inside a property's setter: Set catches it and
        // adds the line and the property, as in "OnClick: TForm1 has no method Button3Click".
        throw BadValue(std::string(binding_.className) + " has no method " + std::string(name));
    }

    template <class Setter>
    void Set(const PropertyDefinition& property, const std::string& owner, Setter set) {
        // Stored before the setter runs, because FocusControl copies it into its reference and
        // References reports a missing control by that line.
        context_.line = property.line;
        try {
            if (!set()) Fail(property.line, owner + " has no property " + property.name);
        } catch (const BadValue& bad) {
            Fail(property.line, property.name + ": " + bad.what());
        }
    }

    TCustomForm& form_;
    std::string_view source_;
    const FormBinding& binding_;
    PropertyContext context_;
    std::vector<std::string_view> boundFields_;
};

}  // namespace

void ReadFormDefinition(TCustomForm& form, std::string_view source, std::string_view text,
                        const FormBinding& binding) {
    // The whole text is parsed before the form is touched, so an error of format leaves the form
    // as it was. An error found later leaves it partly filled. The list must hold at least the
    // window, which front() and begin() + 1 rely on.
    const std::vector<ObjectDefinition> objects = ParseFormDefinition(source, text);
    Reader reader(form, source, binding);
    reader.Window(objects.front());
    for (auto object = objects.begin() + 1; object != objects.end(); ++object)
        reader.Control(*object);
    reader.References();
    reader.EveryFieldBound();
    // Fitting comes before Loaded, so that the controls size themselves in the fitted layout and
    // not in the one the definition was drawn for.
    FitToScreenDensity(form);
    for (TControl* control : form.Controls()) control->Loaded();
    form.ArrangeControls();
}
