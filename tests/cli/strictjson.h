// SPDX-License-Identifier: MIT
// A strict JSON checker for what the command line writes: RFC 8259's grammar
// with nothing extra (no trailing commas, no leading zeros, no raw control
// characters in strings), and valid UTF-8 throughout, checked by decoding
// each character, independently of how the writer produces it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace nash2x2::testsupport {

class StrictJson {
public:
    // Whether `text` is exactly one JSON value, with optional white space
    // around it.
    static bool IsValid(std::string_view text)
    {
        StrictJson parser(text);
        parser.SkipSpace();
        if (!parser.Value(0))
            return false;
        parser.SkipSpace();
        return parser.at_ == text.size();
    }

    // Whether `text` is one JSON object.
    static bool IsObject(std::string_view text)
    {
        const std::size_t first = text.find_first_not_of(" \t\r\n");
        return first != std::string_view::npos && text[first] == '{' && IsValid(text);
    }

private:
    explicit StrictJson(std::string_view text)
        : text_(text)
    {
    }

    [[nodiscard]] bool AtEnd() const { return at_ >= text_.size(); }
    [[nodiscard]] unsigned char Peek() const { return static_cast<unsigned char>(text_[at_]); }

    void SkipSpace()
    {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r'))
            ++at_;
    }

    bool Take(char c)
    {
        if (AtEnd() || text_[at_] != c)
            return false;
        ++at_;
        return true;
    }

    bool Word(std::string_view word)
    {
        if (text_.substr(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }

    bool Value(int depth)
    {
        if (AtEnd() || depth > 64)
            return false;
        switch (text_[at_]) {
        case '{':
            return Object(depth);
        case '[':
            return Array(depth);
        case '"':
            return String();
        case 't':
            return Word("true");
        case 'f':
            return Word("false");
        case 'n':
            return Word("null");
        default:
            return Number();
        }
    }

    bool Object(int depth)
    {
        ++at_;
        SkipSpace();
        if (Take('}'))
            return true;
        for (;;) {
            SkipSpace();
            if (!String())
                return false;
            SkipSpace();
            if (!Take(':'))
                return false;
            SkipSpace();
            if (!Value(depth + 1))
                return false;
            SkipSpace();
            if (Take('}'))
                return true;
            if (!Take(','))
                return false;
        }
    }

    bool Array(int depth)
    {
        ++at_;
        SkipSpace();
        if (Take(']'))
            return true;
        for (;;) {
            SkipSpace();
            if (!Value(depth + 1))
                return false;
            SkipSpace();
            if (Take(']'))
                return true;
            if (!Take(','))
                return false;
        }
    }

    bool Digits()
    {
        const std::size_t start = at_;
        while (!AtEnd() && Peek() >= '0' && Peek() <= '9')
            ++at_;
        return at_ > start;
    }

    bool Number()
    {
        Take('-');
        if (Take('0')) {
            if (!AtEnd() && Peek() >= '0' && Peek() <= '9')
                return false;
        } else if (!Digits()) {
            return false;
        }
        if (Take('.') && !Digits())
            return false;
        if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
            ++at_;
            if (!Take('+'))
                Take('-');
            return Digits();
        }
        return true;
    }

    static bool IsHex(unsigned char c)
    {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    }

    // One UTF-8 sequence, decoded to its code point and judged by what it
    // encodes rather than by a table of bytes: the lead byte says how many
    // continuation bytes follow (10xxxxxx each); the code point must need
    // that many bytes (no overlong form), lie within Unicode and not be a
    // surrogate.
    bool Utf8()
    {
        const unsigned char lead = Peek();
        int continuations = 0;
        std::uint32_t point = 0;
        std::uint32_t least = 0; // the smallest code point that needs this length
        if ((lead & 0xE0) == 0xC0) {
            continuations = 1;
            point = lead & 0x1F;
            least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            continuations = 2;
            point = lead & 0x0F;
            least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            continuations = 3;
            point = lead & 0x07;
            least = 0x10000;
        } else {
            return false; // ASCII is handled by the caller; 10xxxxxx and 11111xxx never lead
        }
        ++at_;
        for (int i = 0; i < continuations; ++i, ++at_) {
            if (AtEnd() || (Peek() & 0xC0) != 0x80)
                return false;
            point = (point << 6) | (Peek() & 0x3F);
        }
        const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
        return point >= least && point <= 0x10FFFF && !surrogate;
    }

    bool String()
    {
        if (!Take('"'))
            return false;
        while (!AtEnd()) {
            const unsigned char c = Peek();
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c < 0x20)
                return false;
            if (c == '\\') {
                ++at_;
                if (AtEnd())
                    return false;
                const char escaped = text_[at_++];
                if (escaped == 'u') {
                    for (int i = 0; i < 4; ++i, ++at_) {
                        if (AtEnd() || !IsHex(Peek()))
                            return false;
                    }
                } else if (std::string_view("\"\\/bfnrt").find(escaped) == std::string_view::npos) {
                    return false;
                }
            } else if (c < 0x80) {
                ++at_;
            } else if (!Utf8()) {
                return false;
            }
        }
        return false;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace nash2x2::testsupport
