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
    using std::runtime_error::runtime_error;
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
