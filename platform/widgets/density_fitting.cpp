/*
 * Fits a form's layout in two passes, and their order matters. The form's own font is scaled for
 * the screen's density first, because the line height then measured from it gives the ratio
 * measured/stored. That ratio moves the controls' edges and resizes the fonts that controls have
 * of their own.
 */
#include "platform/widgets/density_fitting.h"

#include <cstdint>
#include <cstdlib>

#include "platform/widgets/backend.h"
#include "platform/widgets/font_pixels.h"
#include "platform/widgets/form.h"

namespace {

constexpr int kPointsPerInch = 72;

// `number` * `numerator` / `denominator` in exact integers, rounded half
// away from zero.
std::int64_t Ratio(std::int64_t number, std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t product = number * numerator;
    // Half the denominator is added before the truncating division: 7 * 3 / 2 gives (42 + 2) / 4 =
    // 11 for 10.5, and -7 gives -11. The denominator must be positive.
    const std::int64_t magnitude = (2 * std::abs(product) + denominator) / (2 * denominator);
    return product < 0 ? -magnitude : magnitude;
}

void ScaleEdges(TControl& control, int measured, int stored) {
    const int left = MulDiv(control.Left(), measured, stored);
    const int top = MulDiv(control.Top(), measured, stored);
    // Right and bottom are scaled as edges and the size is their difference, so controls that
    // touch still touch. At 15/12, left 10 and width 10 become 13 and 12, ending at 25, where a
    // neighbour at 20 also lands; a width scaled by itself would be 13 and overlap it.
    const int right = MulDiv(control.Left() + control.Width(), measured, stored);
    const int bottom = MulDiv(control.Top() + control.Height(), measured, stored);
    control.SetBounds(left, top, right - left, bottom - top);
}

// A font's height in pixels at `designDensity` becomes a point size, which
// is scaled and rounded, and then pixels again at the screen's density.
void ScaleOwnFont(TControl& control, int measured, int stored, int designDensity) {
    TFont font = control.Font();
    const int pixels = FontPixels(font.Height);
    // Rounding to whole points can shift the result: 14 pixels at 96 with 15/12 is 13.125, so 13
    // points, and 17 pixels on a 96 screen, where direct scaling would give 18.
    const auto points = Ratio(std::int64_t{pixels} * kPointsPerInch * measured, 1,
                              std::int64_t{designDensity} * stored);
    const int scaled = static_cast<int>(Ratio(points, ScreenPixelsPerInch(), kPointsPerInch));
    font.Height = font.Height < 0 ? -scaled : scaled;
    control.SetFont(font);
}

void FitFontToScreen(TCustomForm& form) {
    const int screen = ScreenPixelsPerInch();
    if (screen == form.PixelsPerInch()) return;
    TFont font = form.Font();
    font.Height = MulDiv(font.Height, screen, form.PixelsPerInch());
    form.SetFont(font);
}

}  // namespace

int MulDiv(int number, int numerator, int denominator) {
    return static_cast<int>(Ratio(number, numerator, denominator));
}

void FitToScreenDensity(TCustomForm& form) {
    FitFontToScreen(form);
    const int stored = form.TextHeight();
    const int measured = TextHeight(form.Font());
    // A form that sets no TextHeight has 0, which cannot serve as a divisor, so its controls stay
    // as they are.
    if (stored == 0 || measured == stored) return;
    for (TControl* control : form.Controls()) {
        ScaleEdges(*control, measured, stored);
        if (!control->ParentFont()) ScaleOwnFont(*control, measured, stored, form.PixelsPerInch());
    }
}
