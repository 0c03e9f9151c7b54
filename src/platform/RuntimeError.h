#pragma once

#include <stdexcept>
#include <string>

// Errors that abort the running handler, numbered like the original program's
// run-time errors so that callers can tell a STOP from a failed computation.
class RuntimeError : public std::runtime_error
{
public:
    enum Number {
        Overflow = 6,
        DivisionByZero = 11,
        TypeMismatch = 13,
        Stopped = 101,
    };

    explicit RuntimeError(int number)
        : std::runtime_error("run-time error " + std::to_string(number)), m_number(number)
    {
    }

    int number() const { return m_number; }

private:
    int m_number;
};
