// SPDX-License-Identifier: MIT
// Failures of the calculation; each carries the exact text the user is shown.
#pragma once

#include <stdexcept>
#include <string>

namespace nash2x2 {

// Base of every failure the calculation reports. The error display adds the
// closing full stop, so the texts here have none.
class AnalysisError : public std::runtime_error {
public:
    explicit AnalysisError(const std::string& message)
        : std::runtime_error(message)
        , message_(message)
    {
    }

    // The whole text; what() stops at the first NUL a typed text may hold.
    [[nodiscard]] const std::string& Message() const { return message_; }

private:
    std::string message_;
};

class ConversionError : public AnalysisError {
public:
    explicit ConversionError(const std::string& text)
        : AnalysisError("'" + text + "' is not a valid integer value")
    {
    }
};

class DivisionByZeroError : public AnalysisError {
public:
    DivisionByZeroError()
        : AnalysisError("Floating point division by zero")
    {
    }
};

class InvalidOperationError : public AnalysisError {
public:
    InvalidOperationError()
        : AnalysisError("Invalid floating point operation")
    {
    }
};

} // namespace nash2x2
