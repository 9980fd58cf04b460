#include "platform/widgets/label.h"

// What a label does with a new caption whatever toolkit draws it.

void TLabel::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    if (!ShowCaption() || Loading()) return;
    AdjustBounds();
    if (announcesCaption_) AnnounceCaption();
}
