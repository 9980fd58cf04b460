#pragma once
// A push button. A click by mouse or keyboard calls its click handler
// through the window procedure.

#include <string>

#include "platform/widgets/control.h"

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

    // The click handler; an empty one does nothing.
    void SetOnClick(TNotifyEvent handler);

    // What a click does: the click handler runs through the window
    // procedure, with this button as Sender.
    void Click();

private:
    std::string caption_;
    TNotifyEvent onClick_ = [](TObject*) {};
};
