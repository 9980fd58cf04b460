#pragma once
// A label: a caption drawn on the window, sized to its text. It never takes
// the focus and lies under every windowed control.

#include <string>
#include <string_view>

#include "platform/widgets/control.h"

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner);

    const std::string& Caption() const { return caption_; }
    // Replaces the caption whole; the label measures itself again (unless
    // it is loading) and is repainted, and assistive technology hears of
    // the new text.
    void SetCaption(std::string caption);

    // Makes every caption set from now on news: assistive technology
    // announces it as it is set, once, also when it is the same as before
    // (a result computed again). Labels are not news unless made so.
    void SetAnnouncesCaption(bool announces) { announcesCaption_ = announces; }

    // The control this label is the caption of: assistive technology reads
    // the label's text as that control's name.
    void SetFocusControl(TWinControl* control);

    // Gives the label a context menu of one entry, named `entry`, that puts
    // the caption on the clipboard without its closing line feed (disabled
    // while the caption is empty). Labels have none until given one; the
    // label still never takes the focus.
    void SetCopyMenu(std::string_view entry);

    // Sizes the box to the caption in the label's font: a line feed starts a
    // line, tabs are expanded, nothing wraps, and an empty caption counts as
    // one blank. The left and top edges stay where they are.
    void AdjustBounds();

protected:
    void FontChanged() override;
    void AutoSize() override { AdjustBounds(); }

private:
    // Each backend's: hands the caption to the widget (false while there is
    // no widget to draw it yet), and has assistive technology announce
    // `line`, the caption without its closing line feed.
    bool ShowCaption();
    void AnnounceCaption(std::string_view line);

    std::string caption_;
    bool announcesCaption_ = false;
};
