#pragma once
// The application object: starts the toolkit, owns the forms, runs the
// event loop. There is one, made before the entry function runs and
// reachable as `Application`.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/component.h"
#include "platform/widgets/form.h"
#include "platform/window_handle.h"

class TApplication : public TComponent {
public:
    // Starts the toolkit. On Qt the display is tried first: when there is
    // none, EOSError says so (Qt itself would abort the process); then Qt's
    // texts follow the system's language, the form's face is substituted
    // where missing, message boxes are shown as Qt's dialogs, and every
    // window takes the SVG icon in the resource `iconResource`. On Windows
    // the application window is made (hidden, the title its text, the icon
    // `iconResource` its own) and boxes are the system's; EOSError when it
    // cannot be made. In the browser boxes are the page's dialogs, and the
    // page's manifest names the icon.
    TApplication(std::string title, std::string_view iconResource);
    ~TApplication() override;

    // The application title: the caption of the error box.
    const std::string& Title() const { return title_; }

    // The id of the desktop entry that starts the program (its file name
    // without ".desktop"), so that a desktop can match the program's
    // windows to their menu entry, its name and its icon. Set before any
    // window is made.
    void SetDesktopEntry(std::string_view id);

    // The window that owns the error box: the main window's. Before there
    // is one, the application window on Windows; null on Qt and in the
    // browser, which have no application window.
    HWND Handle() const;

    // The first form created through CreateForm, or null.
    TCustomForm* MainForm() const { return mainForm_; }

    // Makes a form owned by the application into `reference`, which is
    // null until the form is made, stays null if its constructor throws,
    // and is made null again when the form goes (at the latest with the
    // application), so it never names a destroyed form; it must outlive
    // the form. The first form made becomes the main window.
    template <class Form>
    void CreateForm(Form*& reference) {
        reference = nullptr;
        reference = new Form(this);
        formReferences_.push_back({reference, [&reference] { reference = nullptr; }});
        FormCreated(*reference);
    }

    // The event loop, until Terminate.
    void Run();
    // Ends the event loop (the main window has closed).
    void Terminate();

    // Ends a mouse capture that some window holds.
    void CancelMouseCapture();

protected:
    void ComponentRemoved(TComponent* component) override;

private:
    struct FormReference {
        const TComponent* form;
        std::function<void()> forget;
    };

    void FormCreated(TCustomForm& form);
    // The application's end, once its forms are gone: `Application` and
    // the program's exception dispatch (which shows boxes through it) are
    // reset together, so that nothing reaches the application afterwards.
    void Ended();

    struct Toolkit;
    std::unique_ptr<Toolkit> toolkit_;
    std::string title_;
    TCustomForm* mainForm_ = nullptr;
    std::vector<FormReference> formReferences_;
};

extern TApplication* Application;
