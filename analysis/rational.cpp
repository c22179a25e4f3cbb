// SPDX-License-Identifier: MIT
#include "analysis/rational.h"

#include "analysis/errors.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace nash2x2 {

// Reads exact fractions from text, steps them by whole numbers, writes them back and carries
// 64-bit integers into and out of GMP. ParseN walks the text with one cursor, `at`, shared by its
// lambdas, and throws NValueError unless the whole text is consumed. StepN adds through FromInt64
// and asks IsAcceptedN, which measures what RationalText writes, so typed and stepped values
// answer to the same length limit.
Rational ParseN(std::string_view text, char decimalSeparator)
{
    const auto refuse = [text]() { return NValueError(std::string(text)); };
    if (text.size() > MaxExpressionLength)
        throw refuse();
    std::size_t at = 0;
    const auto skipBlanks = [&] {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
            ++at;
    };
    const auto digits = [&] {
        const std::size_t start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        // At least one digit is required at each place, so ".5", "1." and "1/" are all refused.
        if (at == start)
            throw refuse();
        return std::string(text.substr(start, at - start));
    };

    skipBlanks();
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
        skipBlanks();
    }
    Rational value;
    // GMP reads plain digits the same way in every locale.
    std::string whole = digits();
    if (at < text.size() && (text[at] == '.' || text[at] == decimalSeparator)) {
        ++at;
        const std::string part = digits();
        // "2.50" becomes 250 over 10^2, reduced to 5/2 by canonicalize below. A '/' after a
        // decimal is left unread, so "1.5/2" fails the end check.
        value.get_num().set_str(whole + part, 10);
        mpz_ui_pow_ui(value.get_den().get_mpz_t(), 10, part.size());
    } else {
        value.get_num().set_str(whole, 10);
        skipBlanks();
        if (at < text.size() && text[at] == '/') {
            ++at;
            skipBlanks();
            value.get_den().set_str(digits(), 10);
        }
    }
    skipBlanks();
    if (at != text.size())
        throw refuse();
    // Must come before canonicalize, which divides by zero on a zero denominator.
    if (value.get_den() == 0)
        throw NValueError(std::string(text), NValueError::Kind::DividesByZero);
    value.canonicalize();
    if (negative)
        value = -value;
    return value;
}

bool IsAcceptedN(const Rational& n)
{
    return RationalText(n).size() <= MaxExpressionLength;
}

Rational StepN(const Rational& n, std::int64_t step)
{
    Rational moved = n + Rational(FromInt64(step));
    // A step whose result would be too long to write leaves n unchanged.
    return IsAcceptedN(moved) ? moved : n;
}

std::string RationalText(const Rational& value)
{
    // Digits straight into the text: GMP's get_str allocates a buffer of its
    // own each time, and the batch writes dozens of numbers a line.
    std::string text;
    const auto append = [&text](const mpz_class& integer) {
        if (integer.fits_slong_p()) {
            char digits[24];
            const auto end = std::to_chars(digits, digits + sizeof digits, integer.get_si()).ptr;
            text.append(digits, end);
            return;
        }
        const std::size_t start = text.size();
        // mpz_sizeinbase may count one digit too many in base 10, so the text is cut at the NUL
        // afterwards.
        text.resize(start + mpz_sizeinbase(integer.get_mpz_t(), 10) + 2); // a sign and the NUL
        mpz_get_str(text.data() + start, 10, integer.get_mpz_t());
        text.resize(start + std::char_traits<char>::length(text.data() + start));
    };
    append(value.get_num());
    // Relies on canonical form: only then does a whole number have denominator 1.
    if (value.get_den() != 1) {
        text += '/';
        append(value.get_den());
    }
    return text;
}

mpz_class FromInt64(std::int64_t value)
{
    if constexpr (sizeof(long) >= sizeof(std::int64_t)) {
        return mpz_class(static_cast<long>(value));
    } else {
        const bool negative = value < 0;
        // Negated as unsigned, since the lowest int64 has no positive counterpart.
        const std::uint64_t magnitude
            = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
        mpz_class result(static_cast<unsigned long>(magnitude >> 32));
        result <<= 32;
        result += static_cast<unsigned long>(magnitude & 0xFFFFFFFFu);
        return negative ? mpz_class(-result) : result;
    }
}

// The value must fit in 64 bits; get_si keeps only the low bits of a larger one.
std::int64_t ToInt64(const mpz_class& value)
{
    if constexpr (sizeof(long) >= sizeof(std::int64_t)) {
        return static_cast<std::int64_t>(value.get_si());
    } else {
        // The high half rounded down, so the low half is 0 to 2^32 - 1.
        const mpz_class high = value >> 32;
        const mpz_class low = value - (high << 32);
        // For -1, high is -1 and low is 2^32 - 1, which join to all ones, again -1.
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(high.get_si()) << 32 | low.get_ui());
    }
}

} // namespace nash2x2
