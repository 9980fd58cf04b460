#pragma once
// Inside the layer only: fitting a form's layout to the screen it is shown
// on, when the screen's density or the form's font differs from those the
// layout was made for.

class TCustomForm;

// `number` * `numerator` / `denominator`, rounded half away from zero.
int MulDiv(int number, int numerator, int denominator);

// Two steps. If the screen's density differs from the form's
// PixelsPerInch, the form's font height is scaled by their ratio. Then, if
// the height of "0" in the form's font differs from the form's TextHeight,
// the four edges of every control are scaled by measured/stored, and so is
// the point size of every font of a control's own. The window's own place
// and size stay.
void FitToScreenDensity(TCustomForm& form);
