#include "platform/widgets/qt/caption_announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QTimer>

namespace {

// A notification whose name is the announced line. Its own interface rather
// than setAccessibleName: a name change would be one more event to read out.
class AnnouncementAccessible : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(CaptionAnnouncer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
        return static_cast<const CaptionAnnouncer*>(object())->Line();
    }
};

QAccessibleInterface* AnnouncementFactory(const QString&, QObject* object) {
    auto* announcer = dynamic_cast<CaptionAnnouncer*>(object);
    return announcer ? new AnnouncementAccessible(announcer) : nullptr;
}

}  // namespace

CaptionAnnouncer::CaptionAnnouncer(QWidget* label) : QWidget(label) {
    static const bool installed = (QAccessible::installFactory(AnnouncementFactory), true);
    (void)installed;
    // Nothing on the screen: no size, no focus, no mouse.
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void CaptionAnnouncer::Announce(const QString& line) {
    line_ = line;
    if (isActiveWindow()) {
        ShowAnew();
    } else if (!pending_) {
        pending_ = true;
        window()->installEventFilter(this);
    }
}

bool CaptionAnnouncer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowActivate && pending_) {
        pending_ = false;
        watched->removeEventFilter(this);
        // Queued: the focus is given back only after the window's
        // activation events, and that is to be said first.
        QTimer::singleShot(0, this, [this] { ShowAnew(); });
    }
    return false;
}

void CaptionAnnouncer::ShowAnew() {
    // Qt tells assistive technology of the hiding and the showing itself;
    // a screen reader reads a notification out as it is shown.
    hide();
    show();
}
