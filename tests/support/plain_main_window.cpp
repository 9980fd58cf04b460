// Linked into a test program in place of the shell's entry function
// (app/win_main.cpp): the main window is a plain form, which asks for its
// window only once it is the main window, not in its constructor as TForm1
// does. Where the window system refuses that window, the error box then
// asks for it again to own the box.

#include "app/win_main.h"
#include "platform/widgets/form.h"

namespace {

class TPlainForm : public TForm {
public:
    using TForm::TForm;
};

TPlainForm* plainForm = nullptr;

}  // namespace

int WinMain(int showCommand) { return RunApplication(plainForm, showCommand); }
