#include "platform/widgets/application.h"

// What the application object does with its forms whatever toolkit runs
// them.

TApplication* Application = nullptr;

void TApplication::ComponentRemoved(TComponent* component) {
    if (component == mainForm_) mainForm_ = nullptr;
}

void TApplication::FormCreated(TCustomForm& form) {
    if (!mainForm_) mainForm_ = &form;
    form.Handle();  // its window exists from now on, still hidden
}
