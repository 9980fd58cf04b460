#include "platform/widgets/window_procedure.h"

#include <cstdio>
#include <exception>

#include "platform/floating_point_environment.h"

namespace {

void WriteToStandardError() {
    try {
        throw;
    } catch (const std::exception& exception) {
        std::fprintf(stderr, "unhandled exception: %s\n", exception.what());
    } catch (...) {
        std::fprintf(stderr, "unhandled exception\n");
    }
}

ExceptionDispatch installedDispatch = WriteToStandardError;

}  // namespace

void InstallExceptionDispatch(ExceptionDispatch dispatch) {
    installedDispatch = dispatch ? dispatch : WriteToStandardError;
}

bool CallEventHandler(const std::function<void()>& handler) noexcept {
    try {
        handler();
        return true;
    } catch (...) {
        HandleCaughtException();
        return false;
    }
}

void HandleCaughtException() noexcept {
    LoadFloatingPointEnvironment();
    try {
        installedDispatch();
    } catch (...) {
        // The report itself failed (no memory for the box, say); the loop
        // must still go on, so the fault can only be named on stderr.
        std::fprintf(stderr, "an error could not be reported\n");
    }
}
