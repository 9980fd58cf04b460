#include "platform/widgets/application.h"

#include <QApplication>
#include <QTranslator>
#include <QWidget>

#include <vector>

#include "platform/exceptions.h"
#include "platform/message_box.h"
#include "platform/module_file.h"
#include "platform/widgets/qt/display_connection.h"
#include "platform/widgets/qt/fonts.h"
#include "platform/widgets/qt/native_window.h"
#include "platform/widgets/qt/qt_message_box.h"
#include "platform/widgets/qt/resources.h"
#include "platform/widgets/qt/toolkit_translations.h"
#include "platform/widgets/window_making.h"
#include "platform/widgets/window_procedure.h"

namespace {

// The loop's last catch-all: an exception that some event's handling let
// out is handled as the window procedure handles one, and the loop goes on.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            HandleCaughtException();
            return false;
        }
    }
};

}  // namespace

struct TApplication::Toolkit {
    // Qt keeps references to the argument count and vector for its lifetime.
    std::string programName = std::string(FileNameWithoutDirectory(GetModuleFileNameA()));
    std::vector<char*> arguments{programName.data(), nullptr};
    int argumentCount = 1;
    GuardedApplication application{argumentCount, arguments.data()};
    QTranslator translator;
    MessageBoxPresenter previousPresenter;
};

namespace {

// Where no display can be used, the toolkit must not be started at all.
void RequireDisplay() {
    const std::string problem = PrepareDisplay();
    if (!problem.empty()) throw EOSError(problem);
}

}  // namespace

TApplication::TApplication(std::string title, std::string_view iconResource)
    : TComponent(nullptr), title_(std::move(title)) {
    RequireDisplay();
    // The toolkit makes a window of its own as it starts.
    MakeNativeWindow([this] {
        const PlatformStartGuard startingThePlatform;
        toolkit_ = std::make_unique<Toolkit>();
    });
    // The loop ends when the main window closes (Terminate), not when Qt
    // sees no window left, as after an error box at a failed start.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutes();
    LoadToolkitTranslations(toolkit_->translator);
    QApplication::setWindowIcon(IconFromResource(iconResource));
    toolkit_->previousPresenter = InstallMessageBoxPresenter(PresentWithQMessageBox);
    Application = this;
}

TApplication::~TApplication() {
    DestroyComponents();  // the forms go while the toolkit still runs
    InstallMessageBoxPresenter(std::move(toolkit_->previousPresenter));
    Ended();
}

void TApplication::SetDesktopEntry(std::string_view id) {
    QGuiApplication::setDesktopFileName(ToQString(id));
}

HWND TApplication::Handle() const { return mainForm_ ? mainForm_->Handle() : nullptr; }

void TApplication::Run() { QApplication::exec(); }

void TApplication::Terminate() { QApplication::exit(0); }

void TApplication::CancelMouseCapture() {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
}
