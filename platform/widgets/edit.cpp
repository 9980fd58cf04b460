#include "platform/widgets/edit.h"

namespace {

// Around its line of text the box has eight border heights.
constexpr int kBordersPerBox = 8;

}  // namespace

void TEdit::AdjustHeight() {
    SetBounds(Left(), Top(), Width(), TextLineHeight() + kBordersPerBox * BorderHeight());
}
