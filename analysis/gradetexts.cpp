// SPDX-License-Identifier: MIT
#include "analysis/gradetexts.h"

#include "analysis/profilecheck.h"

#include <string_view>

namespace nash2x2 {

namespace {

// The command line's core has no Qt, so no Qt translation: its few words
// of grading come in both languages here, Russian first as everywhere.
std::string Say(bool english, std::string_view russian, std::string_view inEnglish)
{
    // Both texts are built by the caller before one is chosen, so an argument put together with +
    // costs its work in either language. The result is a copy that owns its characters.
    return std::string(english ? inEnglish : russian);
}

std::string Quoted(bool english, std::string_view text)
{
    return english ? "'" + std::string(text) + "'" : "«" + std::string(text) + "»";
}

// Words the error without its place; AnswerErrorText and ReasonText put the line or column in
// front. The switch has no default, so a compiler can warn when a new kind is added, and
// ExpectedEnd leaves it for the last return so that every path yields a text.
std::string ErrorKindText(const AnswerError& error, bool english)
{
    using Kind = AnswerError::Kind;
    switch (error.kind) {
    case Kind::ExpectedSet:
        return Say(english, "ожидается «(» или диапазон n", "expected '(' or the range of n");
    case Kind::ExpectedPlayer1:
        return Say(english, "ожидается s11, s12 или p*s11+(1-p)*s12", "expected s11, s12 or p*s11+(1-p)*s12");
    case Kind::ExpectedSeparator:
        return Say(english, "ожидается «;»", "expected ';'");
    case Kind::ExpectedPlayer2:
        return Say(english, "ожидается s21, s22 или q*s21+(1-q)*s22", "expected s21, s22 or q*s21+(1-q)*s22");
    case Kind::ExpectedClose:
        return Say(english, "ожидается «)»", "expected ')'");
    case Kind::ExpectedInterval:
        return Say(english, "ожидается p=…, p[…;…], q=… или q[…;…]", "expected p=…, p[…;…], q=… or q[…;…]");
    case Kind::ExpectedBracket:
        return Say(english, "ожидается «]»", "expected ']'");
    case Kind::IntervalOfPure:
        return Say(english, "стратегия этого игрока чистая, интервал ей не нужен",
            "this player's strategy is pure and takes no interval");
    case Kind::IntervalTwice:
        return Say(english, "интервал этого игрока уже указан", "this player's interval is given twice");
    case Kind::NotAValue:
        // The kinds that complain about a value quote what was typed, taken from error.found; the
        // others say only what was expected.
        return Quoted(english, error.found)
            + Say(english, " — не число и не дробь от n", " is not a number or a ratio in n");
    case Kind::NotANumber:
        return Quoted(english, error.found) + Say(english, " — не число", " is not a number");
    case Kind::ExpectedRange:
        return Say(english, "ожидается диапазон n, например 0<n<4", "expected a range of n such as 0<n<4");
    case Kind::EmptyRange:
        return Say(english, "в диапазоне нет ни одного n", "the range holds no n");
    case Kind::ExpectedComma:
        return Say(english, "ожидается «,» между множествами", "expected ',' between the sets");
    case Kind::ExpectedEnd:
        break;
    }
    return Say(english, "после диапазона ожидается конец строки", "expected the end of the line after the range");
}

std::string Number(std::size_t value)
{
    return std::to_string(value);
}

// " for 0<n<4" where the reason names a range.
std::string Where(const GradeReason& reason, bool english)
{
    // The text brings its own leading space, so callers append it straight after a word, and an
    // empty range adds nothing at all.
    return reason.range.empty() ? std::string() : Say(english, " при ", " for ") + reason.range;
}

// "player 2 gains 1/3 by playing s22", for each player who gains, joined
// by "; " as --check joins them; without the amount for a range of n.
std::string Deviation(const GradeReason& reason, bool english)
{
    std::string text;
    for (const GradeReason::Gain& gain : reason.gains) {
        if (!text.empty())
            text += "; ";
        text += Say(english, "игрок ", "player ") + Number(static_cast<std::size_t>(gain.player));
        const std::string strategy(StrategyText(gain.deviation));
        // A reason with a range had its gain measured at one sample value of n, so the amount
        // would mislead for the rest of the range and only the better strategy is named.
        if (reason.range.empty())
            text += Say(english, " выигрывает " + RationalText(gain.amount) + ", перейдя на " + strategy,
                " gains " + RationalText(gain.amount) + " by playing " + strategy);
        else
            text += Say(english, " выигрывает, перейдя на " + strategy, " gains by playing " + strategy);
    }
    return text;
}

// Writes one end of a range as a condition on n: a closed start at 4 gives "n>=4", an open end at
// 4 gives "n<4".
std::string BoundText(bool start, const Rational& value, bool closed)
{
    return std::string(start ? (closed ? "n>=" : "n>") : (closed ? "n<=" : "n<")) + RationalText(value);
}

std::string RangeEndText(const GradeReason& reason, bool english)
{
    const bool start = reason.kind == GradeReason::Kind::RangeStart;
    // When the claimed end has the right value, only its being open or closed can be at fault, so
    // the sentence speaks of that one n instead of setting "n>4" against "n>=4".
    if (reason.found && *reason.found == reason.expected)
        return "n=" + RationalText(reason.expected)
            + Say(english, " не входит в этот диапазон", " does not belong to this range");
    std::string text = start ? Say(english, "диапазон должен начинаться с ", "the range should begin with ")
                             : Say(english, "диапазон должен кончаться на ", "the range should end with ");
    text += BoundText(start, reason.expected, reason.expectedClosed);
    // A range without a bound on this side has no found value, and the sentence then stops after
    // the expected end.
    if (reason.found) {
        text += start ? Say(english, ", а не с ", ", not ") : Say(english, ", а не на ", ", not ");
        text += BoundText(start, *reason.found, reason.foundClosed);
    }
    return text;
}

} // namespace

std::string AnswerErrorText(std::size_t line, const AnswerError& error, bool english)
{
    // The line number comes from the caller and the column from the error. ReasonText words the
    // same error with the column only, for use where the line is already known.
    return Say(english, "строка ", "line ") + Number(line) + Say(english, ", столбец ", ", column ")
        + Number(error.column) + ": " + ErrorKindText(error, english);
}

// Each kind reads only the fields that grading fills for it, so a new kind needs its fields set in
// grading.cpp and its words here. `n` matters to WrongN alone.
std::string ReasonText(const GradeReason& reason, bool english, const std::optional<Rational>& n)
{
    using Kind = GradeReason::Kind;
    const std::string& set = reason.set;
    switch (reason.kind) {
    case Kind::None:
        return {};
    case Kind::Unread:
        return Say(english, "столбец ", "column ") + Number(reason.error.column) + ": "
            + ErrorKindText(reason.error, english);
    case Kind::NotEquilibrium: {
        // A single profile is itself the one that fails, so the gains follow at once. For a larger
        // set the sentence first names the corner (p, q) where the gains were found, because its
        // other profiles may well be equilibria.
        if (reason.point)
            return set + Say(english, " — не равновесие", " is not an equilibrium") + Where(reason, english) + ": "
                + Deviation(reason, english);
        const std::string corner = "p=" + RationalText(reason.p) + ", q=" + RationalText(reason.q);
        return set + Say(english, " — не только равновесия", " holds profiles that are not equilibria")
            + Where(reason, english) + Say(english, ": в ", ": at ") + corner + " " + Deviation(reason, english);
    }
    case Kind::PartOfSet:
        // Without a truth no single set of the game holds the claimed one, so there is none to
        // name as the set it is part of.
        if (reason.truth.empty())
            return set
                + Say(english, " — равновесия, но не целое множество", " holds only equilibria, but is not a whole set")
                + Where(reason, english);
        return set + Say(english, " — равновесие, но часть множества ", " is an equilibrium, but part of the set ")
            + reason.truth + Where(reason, english);
    case Kind::WrongEnds:
        // Russian puts a preposition before the set where English starts with the set itself. The
        // true set is added only when grading disclosed it, which for wrong ends takes
        // Disclosure::Full.
        return Say(english, "у ", "") + set + Say(english, " неверные концы", " has wrong ends")
            + Where(reason, english)
            + (reason.truth.empty() ? std::string() : Say(english, ": множество — ", ": the set is ") + reason.truth);
    case Kind::OutsideSquare:
        return set + Say(english, ": p и q — вероятности, от 0 до 1", ": p and q are probabilities, from 0 to 1");
    case Kind::Undefined:
        return Say(english, "у ", "") + set + Say(english, " есть конец без значения", " has an end without a value")
            + Where(reason, english);
    case Kind::SetTwice:
        return set + Say(english, " указано дважды", " is given twice") + Where(reason, english);
    case Kind::SetMissing: {
        // A truth is present only under full disclosure; otherwise the sentences below give just
        // the number of missing sets.
        if (!reason.truth.empty()) {
            std::string text = Say(english, "не хватает множества ", "the set ") + reason.truth
                + Say(english, "", " is missing") + Where(reason, english);
            // The count includes the set just named: with 3 missing, one is named and the text
            // adds "and 2 more".
            if (reason.count > 1)
                text += Say(english, " (и ещё " + Number(reason.count - 1) + ")",
                    " (and " + Number(reason.count - 1) + " more)");
            return text;
        }
        if (reason.count == 1)
            return Say(english, "не хватает одного множества", "one set is missing") + Where(reason, english);
        // One set was handled above, so the English plural holds here.
        if (english)
            return Number(reason.count) + " sets are missing" + Where(reason, english);
        // Russian puts the number last, after a colon, so that the noun need not change its form
        // with it; the range therefore moves to the front instead of going through Where.
        return (reason.range.empty() ? std::string() : "при " + reason.range + " ")
            + "не хватает множеств: " + Number(reason.count);
    }
    case Kind::CoveredTwice:
        // Here the range is the part of n covered again, and otherLine is the number of the
        // earlier line that keeps it.
        return reason.range + Say(english, " уже есть в строке ", " is covered by line ") + Number(reason.otherLine)
            + Say(english, "", " as well");
    case Kind::RangeStart:
    case Kind::RangeEnd:
        return RangeEndText(reason, english);
    case Kind::WrongN:
        // The range here is the line's own, as typed, not a part of n that was graded.
        return Say(english, "строка — для ", "the line is for ") + reason.range
            + Say(english, ", а не для n=", ", not for n=") + (n ? RationalText(*n) : std::string());
    case Kind::NoRange:
        break;
    }
    return Say(english, "не указан диапазон n", "the range of n is missing");
}

} // namespace nash2x2
