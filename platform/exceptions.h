#pragma once
// The exception family every failure of the program travels in. Only the
// window procedure, the message loop and the entry function catch these;
// whatever they catch ends in the error box (an EAbort is dropped silently,
// except by the entry function).

#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A silent failure: it ends the work in hand without an error box.
class EAbort : public Exception {
    using Exception::Exception;
};

// Failures that began as a hardware or operating-system fault.
class EExternal : public Exception {
    using Exception::Exception;
};
class EExternalException : public EExternal {
    using EExternal::EExternal;
};

class EMathError : public EExternal {
    using EExternal::EExternal;
};
class EZeroDivide : public EMathError {
    using EMathError::EMathError;
};
class EOverflow : public EMathError {
    using EMathError::EMathError;
};
class EInvalidOp : public EMathError {
    using EMathError::EMathError;
};
class EUnderflow : public EMathError {
    using EMathError::EMathError;
};

// A call into the windowing system failed (a window could not be made).
class EOSError : public Exception {
    using Exception::Exception;
};

// EOSError's message when the system names no cause for the failure.
inline constexpr const char* kUnexplainedOSErrorMessage = "OS 機能呼び出しの失敗";

// A form definition could not be read: it names something unknown, holds a
// bad value or is cut short.
class EReadError : public Exception {
    using Exception::Exception;
};
