#pragma once
// The table through which a form class is bound to its form definition by
// name: its published fields (each refers to the control of the same name)
// and its published methods (event handlers that an event names).
//
//   const PublishedTable<TForm1> TForm1::Published{
//       "TForm1",
//       {{"Label1", SetPublishedField<&TForm1::Label1>}, ...},
//       {{"Button2Click", &TForm1::Button2Click}, ...}};

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/component.h"

class TCustomForm;

// What the reader of a form definition needs of a form, bound to one form.
struct PublishedField {
    std::string_view name;
    // Sets the field to `component`; false if the field is of another class.
    std::function<bool(TComponent& component)> set;
};

struct PublishedMethod {
    std::string_view name;
    TNotifyEvent handler;
};

struct FormBinding {
    std::string_view className;
    std::vector<PublishedField> fields;
    std::vector<PublishedMethod> methods;
};

template <class Member>
struct PublishedMember;

template <class Form, class Control>
struct PublishedMember<Control * Form::*> {
    using FormType = Form;
    using ControlType = Control;
};

// Sets a published field from a component; false if the component is not
// of the field's class.
template <auto member>
bool SetPublishedField(typename PublishedMember<decltype(member)>::FormType& form,
                       TComponent& component) {
    using Control = typename PublishedMember<decltype(member)>::ControlType;
    auto* control = dynamic_cast<Control*>(&component);
    if (!control) return false;
    form.*member = control;
    return true;
}

template <class Form>
struct PublishedTable {
    struct Field {
        std::string_view name;
        bool (*set)(Form&, TComponent&);
    };
    struct Method {
        std::string_view name;
        void (Form::*handler)(TObject* Sender);
    };

    std::string_view className;
    std::vector<Field> fields;
    std::vector<Method> methods;

    FormBinding Bind(Form& form) const {
        FormBinding binding{className, {}, {}};
        for (const Field& field : fields) {
            binding.fields.push_back(
                {field.name, [&form, set = field.set](TComponent& c) { return set(form, c); }});
        }
        for (const Method& method : methods) {
            binding.methods.push_back(
                {method.name,
                 [&form, handler = method.handler](TObject* sender) { (form.*handler)(sender); }});
        }
        return binding;
    }
};

// Reads a form definition into `form`: its own properties, then its
// controls in order, each bound to its field by name and its events to
// methods by name; then fits the layout to the screen's density and lets
// the controls size themselves. `source` names the definition in messages.
// Raises EReadError for anything it cannot read, naming the line.
void ReadFormDefinition(TCustomForm& form, std::string_view source, std::string_view text,
                        const FormBinding& binding);

// The text of an embedded resource; EReadError if there is none of that name.
std::string ResourceText(std::string_view name);
