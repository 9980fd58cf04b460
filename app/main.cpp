// kalmur: the calculator for the exponential distribution; the entry
// function on Linux.

#include "app/program.h"

int main() { return RunProgram(); }
