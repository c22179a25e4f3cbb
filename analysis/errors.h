// SPDX-License-Identifier: MIT
// The one failure of the calculation: a payoff text that is not a whole
// number. It carries the exact text the user is shown.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace nash2x2 {

class ConversionError : public std::runtime_error {
public:
    // The error display adds the closing full stop, so the text has none.
    explicit ConversionError(const std::string& text)
        : std::runtime_error("'" + text + "' is not a valid integer value")
        , message_("'" + text + "' is not a valid integer value")
    {
    }

    // The whole text; what() stops at the first NUL a typed text may hold.
    [[nodiscard]] const std::string& Message() const { return message_; }

    // Which payoff field failed (an index into PayoffFields), when known.
    static constexpr std::size_t NoField = static_cast<std::size_t>(-1);
    [[nodiscard]] std::size_t Field() const { return field_; }
    void SetField(std::size_t field) { field_ = field; }

private:
    std::string message_;
    std::size_t field_ = NoField;
};

// A value of n that is not a whole number, a decimal or a fraction of at
// most MaxExpressionLength characters, or a fraction over zero.
class NValueError : public std::runtime_error {
public:
    enum class Kind {
        Invalid,
        DividesByZero, // "1/0", as a payoff that divides by zero is named
    };

    explicit NValueError(const std::string& text, Kind kind = Kind::Invalid)
        : std::runtime_error(MessageOf(text, kind))
        , kind_(kind)
        , message_(MessageOf(text, kind))
    {
    }

    [[nodiscard]] Kind Reason() const { return kind_; }
    // The error display adds the closing full stop, so the text has none.
    [[nodiscard]] const std::string& Message() const { return message_; }

private:
    static std::string MessageOf(const std::string& text, Kind kind)
    {
        return "'" + text + (kind == Kind::DividesByZero ? "' divides by zero" : "' is not a valid value of n");
    }

    Kind kind_;
    std::string message_;
};

} // namespace nash2x2
