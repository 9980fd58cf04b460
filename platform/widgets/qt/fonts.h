#pragma once
// Inside the layer only: faces asked for by name that this system may not
// have, and what stands in for them.

// Registers, for each face the window asks for, the installed faces with
// the same metrics that Qt takes in its place, in order of preference.
void InstallFontSubstitutes();
