// SPDX-License-Identifier: MIT
// The failures of reading what the user typed: a payoff that is not a whole
// number (ConversionError), an expression that is not affine in n
// (ExpressionError, in affine.h) and a value of n that is none
// (NValueError). Each carries the exact sentence the user is shown.
#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <utility>

namespace nash2x2 {

// A text that does not read. Its message is one sentence quoting the whole
// text, which may hold any bytes, and ends with its full stop; it is kept
// once, and callers show it as it is.
class InputError : public std::exception {
public:
    [[nodiscard]] const std::string& Message() const { return message_; }
    // The message up to the first NUL a typed text may hold.
    [[nodiscard]] const char* what() const noexcept override { return message_.c_str(); }

protected:
    // `sentence` without its full stop, which is added here.
    explicit InputError(std::string sentence)
        : message_(std::move(sentence) + '.')
    {
    }

private:
    std::string message_;
};

class ConversionError : public InputError {
public:
    explicit ConversionError(const std::string& text)
        : InputError("'" + text + "' is not a valid integer value")
    {
    }

    // Which payoff field failed (an index into PayoffFields), when known.
    static constexpr std::size_t NoField = static_cast<std::size_t>(-1);
    [[nodiscard]] std::size_t Field() const { return field_; }
    void SetField(std::size_t field) { field_ = field; }

private:
    std::size_t field_ = NoField;
};

// A value of n that is not a whole number, a decimal or a fraction of at
// most MaxExpressionLength characters, or a fraction over zero.
class NValueError : public InputError {
public:
    enum class Kind {
        Invalid,
        DividesByZero, // "1/0", as a payoff that divides by zero is named
    };

    explicit NValueError(const std::string& text, Kind kind = Kind::Invalid)
        : InputError("'" + text + (kind == Kind::DividesByZero ? "' divides by zero" : "' is not a valid value of n"))
        , kind_(kind)
    {
    }

    [[nodiscard]] Kind Reason() const { return kind_; }

private:
    Kind kind_;
};

} // namespace nash2x2
