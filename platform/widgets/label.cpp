#include "platform/widgets/label.h"

#include "platform/widgets/caption_lines.h"

// What a label does with a new caption whatever toolkit draws it.

void TLabel::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    if (!ShowCaption() || Loading()) return;
    AdjustBounds();
    if (announcesCaption_) AnnounceCaption(WithoutClosingLineFeed(std::string_view(caption_)));
}
