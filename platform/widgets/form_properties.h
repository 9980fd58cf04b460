#pragma once
// Inside the layer only: the classes a form definition may name, and what
// each of their stored properties does.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/control.h"
#include "platform/widgets/form.h"
#include "platform/widgets/form_definition.h"
#include "platform/widgets/label.h"

// A value a property cannot take, or a name that means nothing; the reader
// adds where it stands.
class BadValue : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What setting a property may need beyond the object: the form's methods,
// and references to controls that may come later in the definition.
struct PropertyContext {
    TCustomForm& form;
    std::function<TNotifyEvent(std::string_view method)> findMethod;
    struct Reference {
        TLabel* label;
        std::string controlName;
        int line;
    };
    std::vector<Reference> focusControls;
    int line = 0;
};

struct ControlClass {
    std::string_view name;
    TControl* (*make)(TComponent* owner);
    // Sets one stored property; false if the class has no such property.
    bool (*setProperty)(TControl& control, const PropertyDefinition& property,
                        PropertyContext& context);
};

// The class of that name, or null.
const ControlClass* FindControlClass(std::string_view name);

// Sets one stored property of the window itself; false if there is none
// of that name.
bool SetFormProperty(TCustomForm& form, const PropertyDefinition& property,
                     PropertyContext& context);
