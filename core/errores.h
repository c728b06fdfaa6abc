// The program's errors. Every error a handler can meet is an Exception; the
// window layer shows its message in the error box. The floating-point errors
// carry fixed English messages, as the error box shows them.
#pragma once

#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(std::string mensaje) : mensaje_(std::move(mensaje)) {}
    const char* what() const noexcept override { return mensaje_.c_str(); }
    const std::string& Message() const noexcept { return mensaje_; }

private:
    std::string mensaje_; // 8-bit Latin-1 text
};

class EMathError : public Exception {
public:
    using Exception::Exception;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

// Never raised: underflow passes silently. Kept so that the family is whole.
class EUnderflow : public EMathError {
public:
    EUnderflow() : EMathError("Floating point underflow") {}
};
