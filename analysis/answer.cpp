// SPDX-License-Identifier: MIT
#include "analysis/answer.h"

#include <array>
#include <tuple>
#include <utility>

namespace nash2x2 {

namespace {

// The line with its blanks left out, its capitals made small and its
// Unicode signs made ASCII ("≤" is "<=", "∈" is "@", "ℝ" is "r"), and for
// each byte left the column and the byte offset it came from.
struct Compact {
    // All three stay in step: entry i of each describes the same byte, and the extra last entry of
    // the other two lets a position equal to text.size() still be looked up when something is
    // found missing at the end.
    std::string text;
    std::vector<std::size_t> columns; // one more than text: the end's
    std::vector<std::size_t> offsets; // likewise
};

// A `to` of several characters gives each of them the column and offset of the one sign it
// replaces.
struct Replacement {
    std::string_view from;
    std::string_view to; // empty: a blank
};

// No `from` is the beginning of another, so at most one entry matches at a position and their
// order does not matter.
constexpr std::array replacements = {
    Replacement{"\xC2\xA0", ""}, // no-break space
    Replacement{"\xE2\x80\xAF", ""}, // narrow no-break space
    Replacement{"\xE2\x80\x89", ""}, // thin space
    Replacement{"\xEF\xBB\xBF", ""}, // a byte-order mark
    Replacement{"\xE2\x88\x92", "-"}, // minus sign
    Replacement{"\xE2\x80\x93", "-"}, // en dash
    Replacement{"\xE2\x89\xA4", "<="}, Replacement{"\xE2\x89\xA5", ">="},
    Replacement{"\xE2\x88\x88", "@"}, // element of
    Replacement{"\xE2\x84\x9D", "r"}, // the real numbers
    Replacement{"\xC2\xB7", "*"}, // middle dot
    Replacement{"\xE2\x8B\x85", "*"}, // dot operator
};

// One pass over the bytes, counting columns in characters from 1 and offsets in bytes from 0. In
// "p ≤ 1" the sign is at column 3, offset 2, and both characters of its "<=" carry that pair; the
// 1 is at column 5, offset 6, and the end at column 6, offset 7. Blanks go even inside a token, so
// "s 11" reads as "s11".
Compact MakeCompact(std::string_view line)
{
    Compact compact;
    compact.text.reserve(line.size());
    compact.columns.reserve(line.size() + 1);
    compact.offsets.reserve(line.size() + 1);
    std::size_t column = 0;
    std::size_t continuing = 0; // continuation bytes the character still has
    std::size_t i = 0;
    while (i < line.size()) {
        const auto byte = static_cast<unsigned char>(line[i]);
        // A character per lead byte, and per byte that is not UTF-8.
        if ((byte & 0xC0U) == 0x80U && continuing > 0) {
            --continuing;
        } else {
            ++column;
            continuing
                = (byte & 0xE0U) == 0xC0U ? 1 : ((byte & 0xF0U) == 0xE0U ? 2 : ((byte & 0xF8U) == 0xF0U ? 3 : 0));
        }
        bool replaced = false;
        for (const Replacement& r : replacements) {
            // Signs are matched before single bytes are copied, or their bytes would go into the
            // text one by one.
            if (line.substr(i).starts_with(r.from)) {
                for (const char c : r.to) {
                    compact.text += c;
                    compact.columns.push_back(column);
                    compact.offsets.push_back(i);
                }
                i += r.from.size();
                replaced = true;
                break;
            }
        }
        if (replaced)
            continue;
        // A byte with no rule here is kept as it is, so an unknown sign is still in the text and
        // the parser refuses it at its own column.
        if (byte != ' ' && byte != '\t' && byte != '\r') {
            compact.text += byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : line[i];
            compact.columns.push_back(column);
            compact.offsets.push_back(i);
        }
        ++i;
    }
    // A comma or a full stop that ends the line ends nothing else.
    while (!compact.text.empty()
        && (compact.text.back() == ',' || compact.text.back() == ';' || compact.text.back() == '.')) {
        // The three must shrink together to keep their indices aligned.
        compact.text.pop_back();
        compact.columns.pop_back();
        compact.offsets.pop_back();
    }
    // The end is that of the written line, trimmed characters included: "n<1," leaves "n<1" with
    // columns 1, 2, 3 and then 5.
    compact.columns.push_back(column + 1);
    compact.offsets.push_back(line.size());
    return compact;
}

// MakeRatio gives none only for a denominator that is identically 0, which the 1 here is not, so
// the result may be dereferenced. 3/4 becomes {3, 4}.
Ratio Constant(const Rational& value)
{
    return *MakeRatio(Affine{0, value}, Affine{0, 1});
}

// A number or a ratio of two expressions affine in n.
std::optional<Ratio> ParseRatio(std::string_view text)
{
    try {
        return MakeRatio(ParseAffine(text), Affine{0, 1});
    } catch (const ExpressionError& error) {
        // ParseAffine reports NotLinear only for a text that parses as a whole; one that is
        // malformed or divides by zero cannot be rescued by splitting it.
        if (error.Reason() != ExpressionError::Kind::NotLinear)
            return std::nullopt;
    }
    // A division by an expression in n: split at a "/" outside parentheses,
    // the last one first, as "/" groups to the left.
    int depth = 0;
    // The scan runs from right to left, so ")" opens a level and "(" closes it. In "(n-1)/(2n+3)"
    // the depth is back at 0 when the "/" is reached, which gives n-1 over 2n+3.
    for (std::size_t j = text.size(); j-- > 0;) {
        const char c = text[j];
        if (c == ')')
            ++depth;
        else if (c == '(')
            --depth;
        else if (c == '/' && depth == 0) {
            try {
                std::optional<Ratio> ratio = MakeRatio(ParseAffine(text.substr(0, j)), ParseAffine(text.substr(j + 1)));
                if (ratio)
                    return ratio;
            } catch (const ExpressionError&) {
            }
        }
    }
    return std::nullopt;
}

// Thrown by Reader::Fail from any depth of the parse and turned into a return value by
// ReadAnswerLine, so the reading methods need not pass errors up.
struct Failure {
    AnswerError error;
};

// A recursive descent over the compact text, with i_ as the one cursor that the methods share and
// advance. The written line is kept only to quote from, and since it is a view, its characters
// must outlive the reader.
class Reader {
public:
    explicit Reader(std::string_view line)
        : line_(line)
        , compact_(MakeCompact(line))
        , s_(compact_.text)
    {
    }

    AnswerLine Read()
    {
        AnswerLine answer;
        // The prefix is optional, so the result is not looked at; a capital E was made small
        // already.
        Eat("e=");
        // A "(" starts an equilibrium set and anything else the range of n, which must come last.
        // An empty text gives an answer with neither.
        while (i_ < s_.size()) {
            if (s_[i_] != '(') {
                ReadRange(answer);
                if (i_ < s_.size())
                    Fail(AnswerError::Kind::ExpectedEnd, i_);
                break;
            }
            answer.sets.push_back(ReadSet());
            if (i_ == s_.size())
                break;
            if (s_[i_] != ',' && s_[i_] != ';')
                Fail(AnswerError::Kind::ExpectedComma, i_);
            ++i_;
        }
        return answer;
    }

private:
    // `at` is a compact position and may be the end of the text. With `end` left at 0 nothing is
    // quoted. Being noreturn, it may stand as the last statement of a method that returns a value.
    [[noreturn]] void Fail(AnswerError::Kind kind, std::size_t at, std::size_t end = 0) const
    {
        Failure failure{{kind, compact_.columns[at], {}}};
        if (end > at)
            failure.error.found = std::string(Original(at, end));
        throw failure;
    }

    // The written text from compact position `from` up to `to`.
    [[nodiscard]] std::string_view Original(std::size_t from, std::size_t to) const
    {
        // Also keeps `to - 1` below from wrapping round when `to` is 0.
        if (to <= from)
            return {};
        // Through the last character taken, without the blanks after it.
        std::size_t end = compact_.offsets[to - 1] + 1;
        // An offset points at the first byte of a character, so the rest of a multi-byte one is
        // added here: for "n∈ℝ" the last offset is 4, and the end moves from 5 to 7.
        while (end < line_.size() && (static_cast<unsigned char>(line_[end]) & 0xC0U) == 0x80U)
            ++end;
        return line_.substr(compact_.offsets[from], end - compact_.offsets[from]);
    }

    // Moves the cursor only on a match, so alternatives can be tried in turn; where one token
    // begins another, the longer must be tried first. At the end of the text every non-empty token
    // fails.
    bool Eat(std::string_view token)
    {
        if (s_.compare(i_, token.size(), token) != 0)
            return false;
        i_ += token.size();
        return true;
    }

    [[nodiscard]] char Next() const { return i_ < s_.size() ? s_[i_] : '\0'; }

    // "p*s11+(1-p)*s12" (the stars optional) for name 'p'.
    bool EatMixed(char name, std::string_view first, std::string_view second)
    {
        const std::size_t start = i_;
        const std::string weight{name};
        const std::string rest = std::string("(1-") + name + ")";
        // The comma operator drops the result of eating a star, which makes it optional, while &&
        // stops at the first part that is missing.
        const bool read = Eat(weight) && (Eat("*"), Eat(first)) && Eat("+") && Eat(rest) && (Eat("*"), Eat(second));
        // Back to the start, so that the caller reports the error where the side begins and not
        // somewhere inside it.
        if (!read)
            i_ = start;
        return read;
    }

    // A side's pure strategy as the point 1 or 0; none for a mixed side.
    std::optional<int> ReadSide(char name, std::string_view first, std::string_view second, AnswerError::Kind failure)
    {
        // The point is the weight on the side's first strategy: 1 for `first`, 0 for `second`.
        if (Eat(first))
            return 1;
        if (Eat(second))
            return 0;
        if (!EatMixed(name, first, second))
            Fail(failure, i_);
        return std::nullopt;
    }

    // An end up to ",", ";", "]" or an unmatched ")".
    Ratio ReadValue()
    {
        // Separators count only outside parentheses. In "p=(n-1)/(2n+3))" the value ends before
        // the last ")", which is left for ReadSet to close the set with. An empty value is refused
        // by ParseRatio.
        const std::size_t start = i_;
        int depth = 0;
        for (; i_ < s_.size(); ++i_) {
            const char c = s_[i_];
            if (c == '(')
                ++depth;
            else if (c == ')') {
                if (depth == 0)
                    break;
                --depth;
            } else if (depth == 0 && (c == ',' || c == ';' || c == ']'))
                break;
        }
        const std::optional<Ratio> value = ParseRatio(std::string_view(s_).substr(start, i_ - start));
        if (!value)
            Fail(AnswerError::Kind::NotAValue, start, i_);
        return *value;
    }

    // "p=v", "p[low;high]", "p∈[low;high]" (or with "," between the ends).
    void ReadInterval(std::array<std::optional<std::pair<Ratio, Ratio>>, 2>& intervals, const std::array<bool, 2>& pure)
    {
        const std::size_t at = i_;
        const char name = Next();
        if (name != 'p' && name != 'q')
            Fail(AnswerError::Kind::ExpectedInterval, at);
        ++i_;
        const std::size_t side = name == 'p' ? 0 : 1;
        // Default ends have a zero denominator and are no values; each path below fills both or
        // fails.
        std::pair<Ratio, Ratio> ends;
        // "=" may also be followed by a bracket, so "p=[0;1]" is read like "p∈[0;1]"; without a
        // bracket it gives one value for both ends.
        const bool equals = Eat("=");
        const bool element = !equals && Eat("@");
        if (Eat("[")) {
            ends.first = ReadValue();
            if (!Eat(";") && !Eat(","))
                Fail(AnswerError::Kind::ExpectedSeparator, i_);
            ends.second = ReadValue();
            if (!Eat("]"))
                Fail(AnswerError::Kind::ExpectedBracket, i_);
        } else if (equals) {
            ends.first = ReadValue();
            ends.second = ends.first;
        } else {
            // After "∈" the fault is the missing bracket, so the cursor is reported; otherwise it
            // is the whole interval, reported at its name.
            Fail(AnswerError::Kind::ExpectedInterval, element ? i_ : at);
        }
        // Checked after the interval has been read, so a malformed one is reported for its form
        // first.
        if (pure[side])
            Fail(AnswerError::Kind::IntervalOfPure, at);
        if (intervals[side])
            Fail(AnswerError::Kind::IntervalTwice, at);
        intervals[side] = std::move(ends);
    }

    AnswerSet ReadSet()
    {
        const std::size_t start = i_;
        ++i_; // "("
        const std::optional<int> p = ReadSide('p', "s11", "s12", AnswerError::Kind::ExpectedPlayer1);
        if (!Eat(";") && !Eat(","))
            Fail(AnswerError::Kind::ExpectedSeparator, i_);
        const std::optional<int> q = ReadSide('q', "s21", "s22", AnswerError::Kind::ExpectedPlayer2);
        std::array<std::optional<std::pair<Ratio, Ratio>>, 2> intervals;
        // Same index as `intervals`: 0 for p, 1 for q.
        const std::array<bool, 2> pure = {p.has_value(), q.has_value()};
        // A separator then p or q: an interval; anything else wants the ")".
        while ((Next() == ',' || Next() == ';') && i_ + 1 < s_.size() && (s_[i_ + 1] == 'p' || s_[i_ + 1] == 'q')) {
            ++i_;
            ReadInterval(intervals, pure);
        }
        if (!Eat(")"))
            Fail(AnswerError::Kind::ExpectedClose, i_);
        // A pure side is a point, a mixed one has the interval given for it, or all of [0, 1] when
        // none was. "(s11;q*s21+(1-q)*s22;q=1/3)" gives p from 1 to 1 and q from 1/3 to 1/3;
        // without "q=1/3", q runs from 0 to 1.
        const auto ends = [](const std::optional<int>& point, std::optional<std::pair<Ratio, Ratio>>& interval) {
            if (point)
                return std::pair(Constant(*point), Constant(*point));
            if (interval)
                return std::move(*interval);
            return std::pair(Constant(0), Constant(1));
        };
        AnswerSet set;
        std::tie(set.pLow, set.pHigh) = ends(p, intervals[0]);
        std::tie(set.qLow, set.qHigh) = ends(q, intervals[1]);
        // The cursor is past the ")", so the quoted text covers the set with both its parentheses.
        set.text = std::string(Original(start, i_));
        set.column = compact_.columns[start];
        return set;
    }

    // A number up to the end or to `stop`.
    Rational ReadNumber(char stop)
    {
        const std::size_t start = i_;
        while (i_ < s_.size() && s_[i_] != stop)
            ++i_;
        try {
            // Any expression that comes out constant will do, "1/2" or "n-n+1" alike; one that
            // still depends on n falls through to the same error as one that does not parse.
            const Affine value = ParseAffine(std::string_view(s_).substr(start, i_ - start));
            if (value.IsConstant())
                return value.b;
        } catch (const ExpressionError&) {
        }
        Fail(AnswerError::Kind::NotANumber, start, i_);
    }

    // "<" or "<=": whether closed.
    bool ReadLess()
    {
        // "<=" first: "<" would match it too and leave the "=" to spoil what follows.
        if (Eat("<="))
            return true;
        if (Eat("<"))
            return false;
        Fail(AnswerError::Kind::ExpectedRange, i_);
    }

    // "n<b", "n<=b", "n=b", "n>=b", "n>b", "a<n<b" (each "<" perhaps "<="),
    // "n∈ℝ", or "n∈(a;b)" with "[" and "]" for closed ends.
    void ReadRange(AnswerLine& answer)
    {
        const std::size_t start = i_;
        AnswerRange range;
        if (Eat("n")) {
            if (Eat("@")) {
                // For "n∈ℝ" both ends stay unset, which Contains takes as no bound.
                if (!Eat("r")) {
                    if (!Eat("(") && !(range.lowClosed = Eat("[")))
                        Fail(AnswerError::Kind::ExpectedRange, i_);
                    range.low = ReadNumberUntilSeparator();
                    if (!Eat(";") && !Eat(","))
                        Fail(AnswerError::Kind::ExpectedSeparator, i_);
                    range.high = ReadNumberUntilClose();
                    if (!Eat(")") && !(range.highClosed = Eat("]")))
                        Fail(AnswerError::Kind::ExpectedBracket, i_);
                }
            } else if (Eat("<=") || Eat("<")) {
                // The last character eaten tells which of the two signs it was.
                range.highClosed = s_[i_ - 1] == '=';
                range.high = ReadNumber('\0');
            } else if (Eat(">=") || Eat(">")) {
                range.lowClosed = s_[i_ - 1] == '=';
                range.low = ReadNumber('\0');
            } else if (Eat("=")) {
                range.low = ReadNumber('\0');
                range.high = range.low;
                range.lowClosed = range.highClosed = true;
            } else {
                Fail(AnswerError::Kind::ExpectedRange, i_);
            }
        } else {
            // With no "<" ahead this cannot be "a<n<b". Before any set has been read, the line
            // more likely lacks its set than its range, so the error says that.
            if (s_.find('<', i_) == std::string::npos)
                Fail(answer.sets.empty() ? AnswerError::Kind::ExpectedSet : AnswerError::Kind::ExpectedRange, i_);
            range.low = ReadNumber('<');
            range.lowClosed = ReadLess();
            if (!Eat("n"))
                Fail(AnswerError::Kind::ExpectedRange, i_);
            range.highClosed = ReadLess();
            range.high = ReadNumber('\0');
        }
        // Equal ends leave a single point only if both are closed: "1<=n<=1" is the point 1,
        // "1<=n<1" holds nothing.
        if (range.low && range.high
            && (*range.low > *range.high || (*range.low == *range.high && !(range.lowClosed && range.highClosed))))
            Fail(AnswerError::Kind::EmptyRange, start);
        answer.rangeText = std::string(Original(start, i_));
        answer.range = std::move(range);
    }

    Rational ReadNumberUntilSeparator()
    {
        const std::size_t start = i_;
        while (i_ < s_.size() && s_[i_] != ';' && s_[i_] != ',')
            ++i_;
        const std::size_t end = i_;
        // ReadNumberTo takes its start from the cursor, so the search for the separator is undone
        // first.
        i_ = start;
        return ReadNumberTo(end);
    }

    Rational ReadNumberUntilClose()
    {
        std::size_t end = s_.size();
        // Only the last bracket is set aside, for the caller to eat; any before it belong to the
        // number, as in "n∈(0;(1+2)/3)". If there is none, the caller reports it missing.
        if (end > i_ && (s_[end - 1] == ')' || s_[end - 1] == ']'))
            --end;
        return ReadNumberTo(end);
    }

    Rational ReadNumberTo(std::size_t end)
    {
        const std::size_t start = i_;
        i_ = end;
        try {
            const Affine value = ParseAffine(std::string_view(s_).substr(start, end - start));
            if (value.IsConstant())
                return value.b;
        } catch (const ExpressionError&) {
        }
        Fail(AnswerError::Kind::NotANumber, start, end);
    }

    std::string_view line_;
    Compact compact_;
    // Refers into compact_, which must therefore be declared, and so initialised, before it.
    const std::string& s_;
    std::size_t i_ = 0;
};

} // namespace

bool AnswerRange::Contains(const Rational& n) const
{
    // An end that is not set bounds nothing; n equal to an end counts only if that end is closed.
    if (low && (n < *low || (n == *low && !lowClosed)))
        return false;
    return !(high && (n > *high || (n == *high && !highClosed)));
}

// Gives either the parsed line or the first error met; only Failure is caught, so other exceptions
// pass through.
AnswerReading ReadAnswerLine(std::string_view line)
{
    try {
        return Reader(line).Read();
    } catch (const Failure& failure) {
        return failure.error;
    }
}

// Judged on the compact text, so a line of nothing but no-break spaces, or of commas and full
// stops, is blank too.
bool IsBlankLine(std::string_view line)
{
    return MakeCompact(line).text.empty();
}

} // namespace nash2x2
