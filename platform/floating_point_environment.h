#pragma once
// The floating-point environment every calculation runs under: 64-bit
// significand for long double, rounding to nearest with ties to even, and
// every fault masked. Faults are found by testing for their conditions, not
// by traps, so the toolkit in the same process stays free to make infinities.

// Loads the environment and clears every pending fault flag. Called at
// start, after windows are made and after each caught fault.
void LoadFloatingPointEnvironment();

// Whether the environment now in force is the one above.
bool FloatingPointEnvironmentIsLoaded();
