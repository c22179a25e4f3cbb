// SPDX-License-Identifier: MIT
// Text <-> number conversions. None of them depends on the C locale: the
// window switches it to the user's, after which printf and strtod misbehave.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nash2x2 {

// Strict integer conversion: leading blanks (spaces only), an optional sign,
// then decimal digits that fit a signed 32-bit value, or a "$", "x", "X",
// "0x" or "0X" prefix and hexadecimal digits that fit 32 bits (leading zeros
// not counted), taken as a bit pattern. Nothing may follow. Throws
// ConversionError quoting the text.
std::int32_t StrToInt(std::string_view text);

// Decimal, "-" for negatives, nothing else.
std::string IntToStr(std::int64_t value);

} // namespace nash2x2
