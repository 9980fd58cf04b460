#pragma once
// The window procedure: the one place where the layer calls the program's
// event handlers. An exception must never travel on into the toolkit's
// event loop, so whatever a handler throws is caught here: the
// floating-point environment is loaded again and the program's exception
// dispatch runs, with the exception still in flight.

#include <functional>

// The program's exception dispatch. It runs inside a catch block, so
// `throw;` inside it reaches the exception being handled.
using ExceptionDispatch = void (*)();

// Installs the dispatch for every later fault; until then a caught
// exception is written to stderr.
void InstallExceptionDispatch(ExceptionDispatch dispatch);

// Runs `handler`; returns false if it was left by an exception, which has
// then been dispatched.
bool CallEventHandler(const std::function<void()>& handler) noexcept;

// For the layer's last catch-all around the event loop: handles the
// exception in flight as the window procedure does.
void HandleCaughtException() noexcept;
