#include "platform/widgets/application.h"

#include "platform/widgets/window_procedure.h"

// What the application object does with its forms whatever toolkit runs
// them.

TApplication* Application = nullptr;

void TApplication::ComponentRemoved(TComponent* component) {
    if (component == mainForm_) mainForm_ = nullptr;
    for (const FormReference& reference : formReferences_) {
        if (reference.form == component) reference.forget();
    }
    std::erase_if(formReferences_, [component](const FormReference& reference) {
        return reference.form == component;
    });
}

void TApplication::FormCreated(TCustomForm& form) {
    if (!mainForm_) mainForm_ = &form;
    form.Handle();  // its window exists from now on, still hidden
}

void TApplication::Ended() {
    if (Application != this) return;
    Application = nullptr;
    InstallExceptionDispatch(nullptr);
}
