// SPDX-License-Identifier: MIT
// A strict JSON checker for what the command line writes: RFC 8259's grammar
// with nothing extra (no trailing commas, no leading zeros, no raw control
// characters in strings), and valid UTF-8 throughout.
#pragma once

#include <cstddef>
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

    // One UTF-8 sequence as Unicode's table of well-formed byte sequences
    // allows it.
    bool Utf8()
    {
        const unsigned char lead = Peek();
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        ++at_;
        for (int i = 1; i < length; ++i, ++at_) {
            if (AtEnd())
                return false;
            const unsigned char c = Peek();
            if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF))
                return false;
        }
        return true;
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
