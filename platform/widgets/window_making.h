#pragma once
// Inside the layer only: how each backend makes a native window. Making
// one may load code into the process (the toolkit's platform plugin, an
// input method, a theme, the accessibility bridge) that changes the
// floating-point environment, so the environment is loaded again once the
// window is made; the calculation that a later event runs relies on it.

#include "platform/floating_point_environment.h"

// Runs `make`, which makes the window and whatever it needs at once, then
// loads the floating-point environment. When `make` throws, the window was
// not made and nothing is loaded.
template <class Make>
void MakeNativeWindow(Make make) {
    make();
    LoadFloatingPointEnvironment();
}
