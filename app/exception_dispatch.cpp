/*
 * Rethrows the exception in flight to sort it, so it must be called inside a catch block.
 */
#include "app/exception_dispatch.h"

#include "app/error_box.h"
#include "platform/exceptions.h"
#include "platform/widgets/application.h"

void DispatchException() {
    if (Application) Application->CancelMouseCapture();
    try {
        throw;
    } catch (const EAbort&) {
        // A silent failure: nothing to show.
    } catch (...) {
        ShowCaughtException();
    }
}
