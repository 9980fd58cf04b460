#pragma once
// Inside the layer only: how a label's new caption reaches a screen reader
// on Qt. Screen readers do not read out a label whose text changes (Orca
// drops name changes of labels altogether), but they do read a
// notification as it appears. So the label keeps a notification of its own,
// never drawn and never focused, whose name is the caption's text, and
// shows it anew for each caption that is news.

#include <QString>
#include <QWidget>

class CaptionAnnouncer : public QWidget {
public:
    explicit CaptionAnnouncer(QWidget* label);

    // Makes `line` the notification's name and shows the notification
    // afresh, so it is read out once, also when the line is the same as
    // before. While the window is not the
    // active one (a message box was just closed over it), that waits until
    // it is again and the screen reader has said where the focus is: what
    // it says then would cut the news short.
    void Announce(const QString& line);

    const QString& Line() const { return line_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowAnew();

    QString line_;
    bool pending_ = false;
};
