#include "platform/widgets/application.h"

#include "platform/message_box.h"
#include "platform/widgets/web/native_window.h"
#include "platform/widgets/web/page.h"
#include "platform/widgets/window_procedure.h"

namespace {

// Every box is a modal dialog in the page; the program's stack waits for it.
int PresentInPage(const MessageBoxRequest& request) {
    return kalmur_page_message_box(request.caption.c_str(), request.text.c_str(), request.flags);
}

}  // namespace

struct TApplication::Toolkit {
    bool terminated = false;
    MessageBoxPresenter previousPresenter;
};

// The page is the toolkit: it exists already, and its manifest names the
// icon, so `iconResource` is not read here.
TApplication::TApplication(std::string title, std::string_view)
    : TComponent(nullptr), toolkit_(std::make_unique<Toolkit>()), title_(std::move(title)) {
    toolkit_->previousPresenter = InstallMessageBoxPresenter(PresentInPage);
    Application = this;
}

TApplication::~TApplication() {
    DestroyComponents();  // the forms' elements leave the page
    InstallMessageBoxPresenter(std::move(toolkit_->previousPresenter));
    Ended();
    // The loop ends only when the main window closes: an application that
    // ends otherwise ends a start that failed.
    kalmur_page_application_ended(toolkit_->terminated);
}

// The web app manifest ties the page to its installed app.
void TApplication::SetDesktopEntry(std::string_view) {}

HWND TApplication::Handle() const { return mainForm_ ? mainForm_->Handle() : nullptr; }

// The loop: the stack waits (through Asyncify) for the next click, which
// runs its button's handler here, on the program's one stack.
void TApplication::Run() {
    while (!toolkit_->terminated) {
        const int element = kalmur_page_next_click();
        try {
            if (NativeWindow* button = NativeWindowOfElement(element)) button->clicked();
        } catch (...) {
            HandleCaughtException();
        }
    }
}

void TApplication::Terminate() { toolkit_->terminated = true; }

// Nothing in the page captures the pointer.
void TApplication::CancelMouseCapture() {}
