#pragma once
// What happens to an exception that leaves an event handler or a pass of
// the loop: the window procedure hands it here, still in flight.

// Ends any mouse capture, drops an EAbort silently, and shows anything
// else in the error box (with no text when it is not an Exception). The
// caller then carries on.
void DispatchException();
