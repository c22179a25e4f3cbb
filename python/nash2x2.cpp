// SPDX-License-Identifier: MIT
// The `nash2x2` Python module: the analysis the programs use, with exact
// numbers as Python's own fractions. Every value is computed by analysis/
// and every text and JSON object by the functions the command line writes
// them with, so a notebook and `nash2x2` always agree; this file only
// converts. It links no Qt.
#include "analysis/affine.h"
#include "analysis/conversions.h"
#include "analysis/errors.h"
#include "analysis/game.h"
#include "analysis/gameanalysis.h"
#include "analysis/gameatn.h"
#include "analysis/gametype.h"
#include "analysis/profilecheck.h"
#include "analysis/sevenpayoffs.h"
#include "analysis/texts.h"
#include "cli/check.h"
#include "cli/json.h"
#include "cli/options.h"
#include "cli/request.h"

#include <pybind11/pybind11.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace py = pybind11;

namespace nash2x2::python {

namespace {

// ---- Numbers ------------------------------------------------------------

// Looked up once and kept for the life of the process: a module-level
// object must not be released after the interpreter has gone.
py::handle FractionType()
{
    // The result of attr() is turned into an owning object first, because only that holds a
    // reference to release. release() then passes the reference to a plain handle, whose
    // destruction at exit drops nothing.
    static const py::handle type = py::object(py::module_::import("fractions").attr("Fraction")).release();
    return type;
}

// Kept the same way as FractionType(). An isinstance test against this abstract class accepts int,
// Fraction and other types registered as rational, but not float or Decimal, which is how
// ExactNumber() turns inexact input away.
py::handle RationalAbc()
{
    static const py::handle type = py::object(py::module_::import("numbers").attr("Rational")).release();
    return type;
}

// Through hexadecimal digits, which Python converts without its limit on
// the length of decimal ones: an integer of any size goes either way.
py::int_ IntFromMpz(const mpz_class& value)
{
    // The common small values skip the text altogether. PyLong_FromLong returns a new reference,
    // so the result is stolen, not borrowed; borrowing would add a second reference and leak the
    // integer.
    if (mpz_fits_slong_p(value.get_mpz_t()) != 0)
        return py::reinterpret_steal<py::int_>(PyLong_FromLong(mpz_get_si(value.get_mpz_t())));
    // get_str(16) writes a bare sign and digits with no "0x", which PyLong_FromString accepts when
    // told the base: -255 goes across as "-ff".
    const std::string digits = value.get_str(16);
    PyObject* integer = PyLong_FromString(digits.c_str(), nullptr, 16);
    if (integer == nullptr)
        throw py::error_already_set();
    return py::reinterpret_steal<py::int_>(integer);
}

// The reverse of IntFromMpz(). The argument must be a real Python int, so callers test with
// PyLong_Check first or pass the number through PyNumber_Index.
mpz_class MpzFromInt(py::handle integer)
{
    int overflow = 0;
    // A return of -1 has three meanings here: the number -1, a failure with a Python exception
    // pending, or a number too large, in which case overflow becomes nonzero and no exception is
    // set. So the exception is tested before overflow is looked at.
    const long long value = PyLong_AsLongLongAndOverflow(integer.ptr(), &overflow);
    if (value == -1 && PyErr_Occurred() != nullptr)
        throw py::error_already_set();
    if (overflow == 0)
        return FromInt64(value);
    // Only integers outside the range of long long get here. Python's own hex form is used, so the
    // digits come with a prefix and, for a negative number, a sign before it.
    PyObject* hex = PyNumber_ToBase(integer.ptr(), 16);
    if (hex == nullptr)
        throw py::error_already_set();
    std::string digits = py::reinterpret_steal<py::str>(hex);
    // The sign has to be read before the prefix is erased. For -2^64 the text is
    // "-0x10000000000000000": three characters go, the rest is read as 2^64, and the result is
    // negated at the end.
    const bool negative = digits.front() == '-';
    digits.erase(0, negative ? 3 : 2); // "-0x" or "0x"
    mpz_class result(digits, 16);
    return negative ? mpz_class(-result) : result;
}

// Calls Python's Fraction class with numerator and denominator as ints, so the caller gets an
// ordinary Fraction with no loss of precision, whatever the size of the two parts.
py::object FractionFrom(const Rational& value)
{
    return FractionType()(IntFromMpz(value.get_num()), IntFromMpz(value.get_den()));
}

// An empty value becomes None, which the properties use both for an infinite end of a range and
// for a q* or p* without a value.
py::object OptionalFraction(const std::optional<Rational>& value)
{
    return value ? FractionFrom(*value) : py::none();
}

// An int, a Fraction or any other numbers.Rational, exactly; nothing for
// anything else.
std::optional<Rational> ExactNumber(py::handle value)
{
    // PyLong_Check also accepts subclasses of int, so True is read as 1. Taking ints here first
    // spares them the slower abstract class test and the two attribute lookups below.
    if (PyLong_Check(value.ptr()))
        return Rational(MpzFromInt(value));
    if (!py::isinstance(value, RationalAbc()))
        return std::nullopt;
    // The parts of a foreign Rational need not be Python ints, only usable as an index.
    // PyNumber_Index turns each into a real int, as MpzFromInt() requires, and the temporary
    // object owns it until that call has returned.
    const auto integer = [](py::handle part) {
        PyObject* index = PyNumber_Index(part.ptr());
        if (index == nullptr)
            throw py::error_already_set();
        return MpzFromInt(py::reinterpret_steal<py::object>(index));
    };
    Rational result(integer(value.attr("numerator")), integer(value.attr("denominator")));
    // Building a GMP rational from two integers does not reduce it, while GMP's arithmetic and
    // comparison expect lowest terms with a positive denominator. A type that reports 2 and 4 has
    // to become 1/2 here.
    result.canonicalize();
    return result;
}

std::string TypeName(py::handle value)
{
    return py::str(py::type::handle_of(value).attr("__name__"));
}

// n as an int, a Fraction or a text as the command line reads --n.
Rational NFrom(py::handle value)
{
    // Text goes to the command line's parser, and its error is turned into a ValueError with the
    // message unchanged. Any other type has to be exact: a float such as 0.5 matches neither
    // branch and ends in the TypeError below.
    if (py::isinstance<py::str>(value)) {
        try {
            return ParseN(value.cast<std::string>());
        } catch (const NValueError& error) {
            throw py::value_error(error.Message());
        }
    }
    if (std::optional<Rational> exact = ExactNumber(value))
        return *std::move(exact);
    throw py::type_error("n must be an int, a Fraction or a text such as '7/3', not " + TypeName(value));
}

// A probability as --check reads one of "P,Q", or exactly as given.
Rational ProbabilityFrom(py::handle value)
{
    // Two things are carried to the end: the number, left empty when a text cannot be read, and
    // the text to quote. That way unreadable text and a number out of range share one message,
    // while a wrong type raises TypeError at once.
    std::optional<Rational> result;
    std::string text;
    if (py::isinstance<py::str>(value)) {
        text = value.cast<std::string>();
        try {
            result = ParseN(text);
        } catch (const NValueError&) {
        }
    } else {
        result = ExactNumber(value);
        if (!result)
            throw py::type_error(
                "a probability must be an int, a Fraction or a text such as '1/2', not " + TypeName(value));
        // The number is kept in Python's own spelling for the message, so Fraction(3, 2) is
        // reported as '3/2' is not a probability.
        text = py::str(value);
    }
    // Both 0 and 1 are allowed, since pure strategies are profiles too. The empty case must be
    // tested first, because the comparisons dereference the result.
    if (!result || *result < 0 || *result > 1)
        throw py::value_error("'" + text + "' is not a probability.");
    return *std::move(result);
}

// ---- Words --------------------------------------------------------------

// The command line's JSON words.
std::string TypeText(GameType type)
{
    return std::string(TypeKey(type));
}

// Returns a Python object and not a string, so that a missing name reaches Python as None. The
// HTML writers have to test for None before they cast it back to text.
py::object NameText(const std::optional<SymmetricName>& name)
{
    if (!name)
        return py::none();
    return py::str(std::string(NameKey(*name)));
}

// Appends to what is already in out and escapes only the new text. Range texts need this: 0<n<4
// becomes 0&lt;n&lt;4. Working character by character means the ampersand of an inserted entity is
// not escaped again.
void AppendHtml(std::string& out, std::string_view text)
{
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
}

// The cli functions append the members of an object without its braces, so these are added here.
// Parsing the finished text with Python's json module gives a dict that cannot differ from the
// JSON the same functions write.
py::object JsonObject(const std::string& members)
{
    return py::module_::import("json").attr("loads")("{" + members + "}");
}

// ---- The values Python holds --------------------------------------------

// A game as it came in (seven whole numbers or eight payoffs in n) and its
// analysis, shared by the ranges and games at n made from it.
using GamePointer = std::shared_ptr<const Game>;

// Holds its ratio by value and no pointer to the game, so a Ratio stays usable in Python after the
// Game it came from is gone.
struct PyRatio {
    Ratio ratio;
};

// An end of a piece: 0, 1, or the root, which is a ratio in n unless it is
// the same number at every n.
py::object EndObject(End end, const std::optional<Ratio>& root)
{
    // Zero and One do not look at root, so it may be empty for them. End::Root dereferences it
    // unchecked below: a piece that uses the root must come with the analysis that has one.
    switch (end) {
    case End::Zero:
        return FractionFrom(Rational(0));
    case End::One:
        return FractionFrom(Rational(1));
    case End::Root:
        break;
    }
    // With no n in the ratio, only the constant terms of numerator and denominator count. A root
    // of 1/2 has the terms 1 and 2 and is returned as Fraction(1, 2), where n/4 stays a Ratio.
    if (root->IsConstant())
        return FractionFrom(Rational(root->numerator.b / root->denominator.b));
    return py::cast(PyRatio{*root});
}

// One root serves both ends because an interval belongs to a single probability. The caller picks
// it: p* for an interval of p, q* for one of q.
py::tuple IntervalObject(const Interval& interval, const std::optional<Ratio>& root)
{
    return py::make_tuple(EndObject(interval.low, root), EndObject(interval.high, root));
}

py::tuple ExactObject(const ExactInterval& interval)
{
    return py::make_tuple(FractionFrom(interval.low), FractionFrom(interval.high));
}

// The piece only marks an end as 0, 1 or the root; the root's formula is in the game's analysis.
// That is why the set keeps the shared game beside its own copy of the piece.
struct PyEquilibriumSet {
    GamePointer game;
    Piece piece;

    [[nodiscard]] std::string Text() const
    {
        // A missing q* or p* becomes an empty text, so a piece can be written in a game that lacks
        // one of the roots. AppendPiece takes p* before q*, the reverse of the order used in the
        // HTML heading.
        const auto root = [](const std::optional<Ratio>& ratio) { return ratio ? RatioText(*ratio) : std::string(); };
        std::string text;
        AppendPiece(text, piece, root(game->Analysis().PStar()), root(game->Analysis().QStar()));
        return text;
    }
};

// A position in the game's list of ranges, not a copy of one. The type and name lookups need the
// index too. Range() returns a reference into the analysis, which lives as long as the pointer
// here, and index must be below Ranges().size().
struct PyRange {
    GamePointer game;
    std::size_t index = 0;

    [[nodiscard]] const NInterval& Range() const { return game->Analysis().Ranges()[index]; }
};

// Complete in itself: the ends are exact numbers, so no root has to be looked up in the game. The
// text is stored because the texts are made for all the pieces at n in one call.
struct PyExactSet {
    ExactPiece piece;
    std::string text;
};

// Keeps the game beside the result at n, because the range, the symmetric name, the JSON and the
// repr are all taken from the game again when asked for.
struct PyGameAt {
    GamePointer game;
    GameAtN at;
};

struct PyCheck {
    ProfileCheck check;
};

// The game is const and shared, so every Range, EquilibriumSet and GameAt made from it can outlive
// the Python Game object without copying the analysis.
struct PyGame {
    GamePointer game;
};

// The number of payoffs alone decides how they are read: seven are whole numbers, eight are
// expressions in n. Any other count is refused before a single payoff is looked at.
GamePointer MakeGame(const py::sequence& payoffs)
{
    const std::size_t count = payoffs.size();
    if (count != 7 && count != 8)
        throw py::value_error(cli::PayoffCountError(count));
    if (count == 7) {
        // Converted as the command line converts its arguments.
        std::vector<std::string> texts;
        // Ints are turned into decimal text so that 5 and '5' take the same path and meet the same
        // limits and messages. A Fraction is refused here even when its value is whole.
        for (const py::handle payoff : payoffs) {
            if (py::isinstance<py::str>(payoff))
                texts.push_back(payoff.cast<std::string>());
            else if (PyLong_Check(payoff.ptr()))
                texts.push_back(MpzFromInt(payoff).get_str());
            else
                throw py::type_error("seven payoffs are whole numbers (an int or its text), not " + TypeName(payoff));
        }
        // The views point into the strings in texts, so they are made only once that vector has
        // stopped growing: a reallocation would move the strings and leave earlier views dangling.
        // Both vectors have to live until the payoffs have been read.
        const std::vector<std::string_view> views(texts.begin(), texts.end());
        cli::Request request;
        try {
            cli::ReadRequestPayoffs(views, request);
        } catch (const ConversionError& error) {
            throw py::value_error(error.Message());
        }
        // Relies on ReadRequestPayoffs having filled request.state whenever it returns without
        // throwing.
        return std::make_shared<const Game>(*request.state);
    }
    AffinePayoffs affine;
    for (std::size_t i = 0; i < count; ++i) {
        const py::handle payoff = payoffs[i];
        if (py::isinstance<py::str>(payoff)) {
            try {
                // Expressions are parsed one at a time in payoff order, so with several unreadable
                // payoffs the ValueError is about the first of them.
                affine[i] = ParseAffine(payoff.cast<std::string>());
            } catch (const ExpressionError& error) {
                throw py::value_error(error.Message());
            }
        } else if (std::optional<Rational> number = ExactNumber(payoff)) {
            // A plain number is a payoff with coefficient 0 for n: Fraction(3, 2) is stored as
            // 0n+3/2, just as a constant expression would be.
            affine[i] = Affine{Rational(0), *std::move(number)};
        } else {
            throw py::type_error("a payoff is an expression in n, an int or a Fraction, not " + TypeName(payoff));
        }
    }
    return std::make_shared<const Game>(std::move(affine));
}

py::object RatioObject(const std::optional<Ratio>& ratio)
{
    return ratio ? py::cast(PyRatio{*ratio}) : py::none();
}

// Each entry shares the game and adds its index. The list is new on every call, so changing it in
// Python does not touch the game.
py::list RangesOf(const GamePointer& game)
{
    py::list ranges;
    for (std::size_t i = 0; i < game->Analysis().Ranges().size(); ++i)
        ranges.append(PyRange{game, i});
    return ranges;
}

py::list EquilibriaOf(const PyRange& range)
{
    py::list sets;
    for (const Piece& piece : range.Range().pieces)
        sets.append(PyEquilibriumSet{range.game, piece});
    return sets;
}

// Writes the game in the form it was given, so the text can be pasted back as a constructor call:
// seven bare integers, or eight quoted expressions in canonical form.
std::string ReprOf(const Game& game)
{
    std::string text = "Game([";
    if (game.Seven()) {
        for (std::size_t i = 0; i < PayoffFields.size(); ++i) {
            if (i != 0)
                text += ", ";
            // The unary star binds tighter than the member pointer operator, so this reads as
            // (*game.Seven()).*PayoffFields[i]: first the seven payoffs, then the field.
            text += std::to_string(*game.Seven().*PayoffFields[i]);
        }
    } else {
        bool first = true;
        for (const Affine& payoff : game.Payoffs()) {
            // The opening quote is written together with the separator and the closing quote
            // follows the payoff, so the first entry needs no comma and no trailing one has to be
            // removed.
            text += first ? "'" : ", '";
            first = false;
            text += AffineText(payoff);
            text += '\'';
        }
    }
    return text + "])";
}

// A seven-payoff game is listed from its integers by an overload of its own, any other from its
// analysis. Line breaks go between lines only, so the result has none at the end, unlike the
// command line's output.
std::string ListingOf(const Game& game)
{
    const std::vector<std::string> lines
        = game.Seven() ? ListingLines(*game.Seven(), ".") : ListingLines(game.Analysis());
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty())
            text += '\n';
        text += line;
    }
    return text;
}

// Builds one paragraph with the game, q* and p*, then a table with a row for each range. The texts
// come from the same functions as the properties and pass through AppendHtml(), since ranges
// contain < and >.
std::string HtmlOf(const GamePointer& game)
{
    const GameAnalysis& analysis = game->Analysis();
    const auto ratio = [](const std::optional<Ratio>& value) { return value ? RatioText(*value) : "none"; };
    std::string html = "<p><code>";
    AppendHtml(html, ReprOf(*game));
    html += "</code>: q* = ";
    AppendHtml(html, ratio(analysis.QStar()));
    html += ", p* = ";
    AppendHtml(html, ratio(analysis.PStar()));
    html += "</p>\n<table>\n<thead><tr><th>n</th><th>equilibria</th><th>type</th><th>name</th></tr></thead>\n<tbody>\n";
    // One entry per range in the same order, so the index i below selects a range and its type
    // together.
    const std::vector<RangeType> types = RangeTypesOf(analysis);
    for (std::size_t i = 0; i < analysis.Ranges().size(); ++i) {
        const NInterval& range = analysis.Ranges()[i];
        html += "<tr><td>";
        AppendHtml(html, NIntervalText(range));
        html += "</td><td>";
        bool first = true;
        for (const Piece& piece : range.pieces) {
            if (!first)
                html += "<br>";
            first = false;
            // A temporary set is made just to reuse Text(), which keeps the table's wording equal
            // to the set's text property.
            AppendHtml(html, PyEquilibriumSet{game, piece}.Text());
        }
        html += "</td><td>";
        html += TypeText(types[i].type);
        html += "</td><td>";
        const py::object name = NameText(types[i].name);
        html += name.is_none() ? std::string() : name.cast<std::string>();
        html += "</td></tr>\n";
    }
    return html + "</tbody>\n</table>";
}

// An interval whose ends are equal is a single number and is written without brackets: 1/2 to 1/2
// gives 1/2, while 0 to 1 gives [0; 1].
std::string IntervalText(const ExactInterval& interval)
{
    if (interval.low == interval.high)
        return RationalText(interval.low);
    return "[" + RationalText(interval.low) + "; " + RationalText(interval.high) + "]";
}

// The table for one value of n. The type and the name are worked out at n itself, not taken from
// the range, in the same way as the GameAt properties do it.
std::string HtmlOf(const PyGameAt& game)
{
    const std::vector<std::string> texts = PieceTextsAtN(game.at);
    std::string html = "<p>n = ";
    AppendHtml(html, RationalText(game.at.n));
    html += ", ";
    AppendHtml(html, NIntervalText(game.game->Analysis().Ranges()[game.at.rangeIndex]));
    html += ", ";
    html += TypeText(TypeOf(game.at.differences));
    const py::object name = NameText(SymmetricNameAt(game.game->Analysis().Payoffs(), game.at.n));
    if (!name.is_none())
        html += ", " + name.cast<std::string>();
    html += "</p>\n<table>\n<thead><tr><th>equilibria</th><th>p</th><th>q</th><th>u1</th><th>u2</th></tr></thead>\n"
            "<tbody>\n";
    for (std::size_t i = 0; i < game.at.pieces.size(); ++i) {
        const ExactPiece& piece = game.at.pieces[i];
        html += "<tr><td>";
        AppendHtml(html, texts[i]);
        // The order has to match the heading's columns p, q, u1 and u2. Pointers are listed
        // because a braced list of the intervals themselves would copy their exact numbers for
        // every row.
        for (const ExactInterval* interval : {&piece.p, &piece.q, &piece.u1, &piece.u2}) {
            html += "</td><td>";
            AppendHtml(html, IntervalText(*interval));
        }
        html += "</td></tr>\n";
    }
    return html + "</tbody>\n</table>";
}

PyGameAt GameAt(const PyGame& game, const py::object& n)
{
    const Rational value = NFrom(n);
    return PyGameAt{game.game, game.game->At(value)};
}

// The arguments are read in the order p, q, n, so when several are wrong the error is about the
// earliest. Whether n may be missing is decided only after that, from the payoffs.
PyCheck Check(const PyGame& game, const py::object& p, const py::object& q, const py::object& n)
{
    const Rational pValue = ProbabilityFrom(p);
    const Rational qValue = ProbabilityFrom(q);
    const Game& data = *game.game;
    std::optional<Rational> nValue;
    if (!n.is_none())
        nValue = NFrom(n);
    // A seven-payoff game has n as its B22, so it depends on n without a look at its payoffs. With
    // eight payoffs, one that is not constant is enough.
    const bool holdsN = data.Seven()
        || std::any_of(
            data.Payoffs().begin(), data.Payoffs().end(), [](const Affine& payoff) { return !payoff.IsConstant(); });
    if (holdsN && !nValue)
        throw py::value_error("check() needs n: the payoffs depend on n.");
    // The 0 stands in only when no payoff depends on n; the game is then the same at every n, so
    // the verdict on the profile does not change with the choice. An n that was given is used even
    // then.
    return PyCheck{CheckProfile(data.Analysis(), nValue.value_or(Rational(0)), pValue, qValue)};
}

std::string RangeRepr(const PyRange& range)
{
    return "<nash2x2.Range " + NIntervalText(range.Range()) + ">";
}

} // namespace

} // namespace nash2x2::python

using namespace nash2x2;
using namespace nash2x2::python;

// Runs once, at import, and registers the classes that py::cast needs before it can hand the
// structs above to Python. Only Game has a constructor; objects of the other classes come from its
// methods and properties, so they are tied to a game already analysed.
PYBIND11_MODULE(nash2x2, module)
{
    module.doc() = R"(Nash equilibria of two-player 2x2 games whose payoffs are affine in a parameter n.

The analysis is exact and symbolic: for every range of n it gives the sets of
equilibria in mixed strategies, with q* and p* as ratios of affine functions
of n, and at any rational n every end and payoff as a fractions.Fraction. It
is the same analysis, listing and JSON as the nash2x2 command line's.

p is the probability that player 1 plays s11, q that player 2 plays s21.

>>> import nash2x2
>>> g = nash2x2.Game(['(n-4)/2', '(n-4)/2', 'n', '0', '0', 'n', 'n/2', 'n/2'])
>>> g.q_star
Ratio('n/4')
>>> g.ranges[2].text, g.ranges[2].type, g.ranges[2].name
('0<n<4', 'anti-coordination', 'chicken')
>>> g.at(2).equilibria[2].p
(Fraction(1, 2), Fraction(1, 2)))";
    module.attr("__version__") = NASH2X2_VERSION;

    py::class_<PyRatio>(module, "Ratio",
        R"(A ratio of two affine functions of n in lowest integer terms, such as q* = c/(a+c).

str() gives its canonical text ('(n-1)/(2n+3)'); calling it at a rational n
gives its exact value as a Fraction.)")
        .def_property_readonly(
            "numerator", [](const PyRatio& self) { return NumeratorText(self.ratio); },
            "The numerator's text, with integer coefficients: 'n-1'.")
        .def_property_readonly(
            "denominator", [](const PyRatio& self) { return DenominatorText(self.ratio); },
            "The denominator's text, with integer coefficients: '2n+3'.")
        .def(
            "__call__",
            [](const PyRatio& self, const py::object& n) {
                const Rational value = NFrom(n);
                // At() returns nothing where the denominator is 0. For (n-1)/(2n+3) that is
                // n=-3/2, since 2*(-3/2)+3 is 0.
                const std::optional<Rational> result = self.ratio.At(value);
                if (!result) {
                    const std::string message = RatioText(self.ratio) + " has no value at n=" + RationalText(value)
                        + ": its denominator is 0.";
                    // The Python error is set by hand, and error_already_set then picks up the
                    // pending exception and carries it through the C++ frames, so Python sees a
                    // true ZeroDivisionError.
                    PyErr_SetString(PyExc_ZeroDivisionError, message.c_str());
                    throw py::error_already_set();
                }
                return FractionFrom(*result);
            },
            py::arg("n"),
            "The value at n (an int, a Fraction or a text such as '7/3') as a Fraction; ZeroDivisionError where "
            "the denominator is 0.")
        .def("__str__", [](const PyRatio& self) { return RatioText(self.ratio); })
        .def("__repr__", [](const PyRatio& self) { return "Ratio('" + RatioText(self.ratio) + "')"; })
        .def("__eq__",
            [](const PyRatio& self, const py::object& other) {
                // The type is tested before the cast, so comparison with some other object gives
                // False and not a cast error. The hash below is taken from the canonical text, so
                // that equal ratios also hash equally and can serve as dict keys or set members.
                return py::isinstance<PyRatio>(other) && other.cast<const PyRatio&>().ratio == self.ratio;
            })
        .def("__hash__", [](const PyRatio& self) { return py::hash(py::str(RatioText(self.ratio))); });

    // The root passed for each property must fit the probability: p takes PStar() and q takes
    // QStar(). Exchanging them would still compile and give plausible but wrong ends.
    py::class_<PyEquilibriumSet>(module, "EquilibriumSet",
        R"(One set of equilibria in a range of n: every profile (p, q) with p in [p[0], p[1]] and q in [q[0], q[1]].

Each end is a Fraction (0, 1, or a root that is the same at every n) or a
Ratio in n (p* for p, q* for q).)")
        .def_property_readonly(
            "p",
            [](const PyEquilibriumSet& self) { return IntervalObject(self.piece.p, self.game->Analysis().PStar()); },
            "The (low, high) ends of p, the probability of s11.")
        .def_property_readonly(
            "q",
            [](const PyEquilibriumSet& self) { return IntervalObject(self.piece.q, self.game->Analysis().QStar()); },
            "The (low, high) ends of q, the probability of s21.")
        .def_property_readonly(
            "text", &PyEquilibriumSet::Text, "The set as the listing writes it: '(p*s11+(1-p)*s12;s21, p[0;1])'.")
        .def("__str__", &PyEquilibriumSet::Text)
        .def("__repr__", [](const PyEquilibriumSet& self) { return "<nash2x2.EquilibriumSet " + self.Text() + ">"; });

    // Everything is read through the game on each access; nothing is cached in the Python object.
    // Membership reads n as at() does, so '7/3' in a range works, and a float raises TypeError
    // instead of answering False.
    py::class_<PyRange>(module, "Range",
        R"(A range of n (an interval, or a single value), with the equilibria that hold all through it.)")
        .def_property_readonly(
            "low", [](const PyRange& self) { return OptionalFraction(self.Range().low); },
            "The lower end as a Fraction, or None for -infinity.")
        .def_property_readonly(
            "high", [](const PyRange& self) { return OptionalFraction(self.Range().high); },
            "The upper end as a Fraction, or None for +infinity.")
        .def_property_readonly(
            "low_closed", [](const PyRange& self) { return self.Range().lowClosed; },
            "Whether the lower end belongs to the range.")
        .def_property_readonly(
            "high_closed", [](const PyRange& self) { return self.Range().highClosed; },
            "Whether the upper end belongs to the range.")
        .def_property_readonly(
            "text", [](const PyRange& self) { return NIntervalText(self.Range()); },
            "The range as the listing writes it: '0<n<4', 'n=4', 'n>4'.")
        .def_property_readonly("equilibria", &EquilibriaOf, "The sets of equilibria, in listing order.")
        .def_property_readonly(
            "type", [](const PyRange& self) { return TypeText(TypeOfRange(self.game->Analysis(), self.index)); },
            "The kind of game in the range: 'dominance', 'coordination', 'anti-coordination', 'cyclic' or "
            "'degenerate' (a range that is one value is degenerate).")
        .def_property_readonly(
            "name", [](const PyRange& self) { return NameText(RangeTypeOf(self.game->Analysis(), self.index).name); },
            "The name of a strict symmetric game all through the range, as the JSON gives it: "
            "'prisoners-dilemma', 'chicken', 'stag-hunt', 'deadlock', 'harmony', or None.")
        .def(
            "__contains__", [](const PyRange& self, const py::object& n) { return self.Range().Contains(NFrom(n)); },
            "Whether n lies in the range.")
        .def("__str__", [](const PyRange& self) { return NIntervalText(self.Range()); })
        .def("__repr__", &RangeRepr);

    py::class_<PyExactSet>(module, "ExactEquilibriumSet",
        R"(One set of equilibria at a given n, every end an exact Fraction, with both players' expected payoffs over it.)")
        .def_property_readonly(
            "p", [](const PyExactSet& self) { return ExactObject(self.piece.p); }, "The (low, high) ends of p.")
        .def_property_readonly(
            "q", [](const PyExactSet& self) { return ExactObject(self.piece.q); }, "The (low, high) ends of q.")
        .def_property_readonly(
            "u1", [](const PyExactSet& self) { return ExactObject(self.piece.u1); },
            "Player 1's expected payoff over the set: (least, greatest).")
        .def_property_readonly(
            "u2", [](const PyExactSet& self) { return ExactObject(self.piece.u2); },
            "Player 2's expected payoff over the set: (least, greatest).")
        .def_property_readonly(
            "text", [](const PyExactSet& self) { return self.text; },
            "The set as the listing writes it at n: '(p*s11+(1-p)*s12;s21, p[3/13;1])'.")
        .def("__str__", [](const PyExactSet& self) { return self.text; })
        .def("__repr__", [](const PyExactSet& self) { return "<nash2x2.ExactEquilibriumSet " + self.text + ">"; });

    py::class_<PyGameAt>(module, "GameAt", R"(The game at a given n: its range and its equilibria with exact ends.)")
        .def_property_readonly(
            "n", [](const PyGameAt& self) { return FractionFrom(self.at.n); }, "n as a Fraction.")
        .def_property_readonly(
            "range",
            [](const PyGameAt& self) {
                // A new Range each time, built from the index found when n was placed. Two reads
                // give equal contents but not the same Python object.
                return PyRange{self.game, self.at.rangeIndex};
            },
            "The Range of the game that holds n.")
        .def_property_readonly(
            "q_star", [](const PyGameAt& self) { return OptionalFraction(self.at.qStar); },
            "q* at n as a Fraction, or None where it has no value.")
        .def_property_readonly(
            "p_star", [](const PyGameAt& self) { return OptionalFraction(self.at.pStar); },
            "p* at n as a Fraction, or None where it has no value.")
        .def_property_readonly(
            "type", [](const PyGameAt& self) { return TypeText(TypeOf(self.at.differences)); },
            "The kind of game at n, as Range.type.")
        .def_property_readonly(
            "name",
            [](const PyGameAt& self) { return NameText(SymmetricNameAt(self.game->Analysis().Payoffs(), self.at.n)); },
            "The name of the game at n when it is strict and symmetric, as Range.name.")
        .def_property_readonly(
            "equilibria",
            [](const PyGameAt& self) {
                // The texts are made together from the whole result, one per piece in the same
                // order, so piece i and text i belong to each other.
                const std::vector<std::string> texts = PieceTextsAtN(self.at);
                py::list sets;
                for (std::size_t i = 0; i < self.at.pieces.size(); ++i)
                    sets.append(PyExactSet{self.at.pieces[i], texts[i]});
                return sets;
            },
            "The sets of equilibria (ExactEquilibriumSet), in listing order.")
        .def(
            "line", [](const PyGameAt& self) { return LineAtN(self.at); },
            "The line the command line writes with --n: 'E=  (s11;s22),  ...,  n=3'.")
        .def(
            "to_json",
            [](const PyGameAt& self) {
                std::string members;
                cli::AppendGameAtNMembers(members, *self.game, self.at);
                return JsonObject(members);
            },
            "The object the command line writes with --json --n, as a dict.")
        .def("_repr_html_", [](const PyGameAt& self) { return HtmlOf(self); })
        .def("__str__", [](const PyGameAt& self) { return LineAtN(self.at); })
        .def("__repr__", [](const PyGameAt& self) {
            // Numerator and denominator are written separately so that the text is an exact Python
            // expression: 7/3 ends in .at(Fraction(7, 3)) and a whole 2 in .at(Fraction(2, 1)).
            const Rational& n = self.at.n;
            return ReprOf(*self.game) + ".at(Fraction(" + n.get_num().get_str() + ", " + n.get_den().get_str() + "))";
        });

    py::class_<PyCheck>(
        module, "Check", R"(The verdict on a profile (p, q) at n: is it an equilibrium, and who gains by deviating.

bool() is whether it is an equilibrium; str() is the verdict as --check writes it.)")
        .def_property_readonly(
            "equilibrium", [](const PyCheck& self) { return self.check.equilibrium; },
            "Whether neither player gains by deviating.")
        .def_property_readonly(
            "u1", [](const PyCheck& self) { return FractionFrom(self.check.players[0].payoff); },
            "Player 1's expected payoff at the profile.")
        .def_property_readonly(
            "u2", [](const PyCheck& self) { return FractionFrom(self.check.players[1].payoff); },
            "Player 2's expected payoff at the profile.")
        .def_property_readonly(
            "deviations",
            [](const PyCheck& self) {
                py::list deviations;
                // Players count from 1 in the result but from 0 in the array. A player without a
                // profitable deviation is left out, so when only player 2 gains the list holds one
                // tuple that starts with 2.
                for (std::size_t i = 0; i < self.check.players.size(); ++i) {
                    const PlayerCheck& player = self.check.players[i];
                    if (player.deviation)
                        deviations.append(py::make_tuple(
                            i + 1, std::string(StrategyText(*player.deviation)), FractionFrom(player.gain)));
                }
                return deviations;
            },
            "For each player who gains, in player order, (player, strategy, gain): (2, 's22', Fraction(2, 3)).")
        .def_property_readonly(
            "set_index",
            [](const PyCheck& self) { return self.check.piece ? py::cast(*self.check.piece) : py::none(); },
            "For an equilibrium, the index into at(n).equilibria of the first set that holds it; else None.")
        .def(
            "to_json",
            [](const PyCheck& self) {
                std::string members;
                cli::AppendCheckMembers(members, self.check);
                return JsonObject(members);
            },
            "The object the command line writes with --check --json, as a dict.")
        .def("__bool__", [](const PyCheck& self) { return self.check.equilibrium; })
        .def("__str__", [](const PyCheck& self) { return cli::VerdictText(self.check); })
        .def("__repr__", [](const PyCheck& self) { return "<nash2x2.Check " + cli::VerdictText(self.check) + ">"; });

    py::class_<PyGame>(module, "Game", R"(A 2x2 game whose payoffs are affine in n, analysed for every n.

Game(payoffs) takes, in the order A11 B11 A12 B12 A21 B21 A22 [B22]:
- seven whole numbers (ints or their texts): the game with B22 = n, listed as
  the command line lists seven payoffs;
- or eight payoffs, each an expression in n ('(n-4)/2', '3/2n+1'), an int or
  a Fraction.
A payoff that cannot be read raises ValueError with the command line's
message, e.g. "'n*n' is not linear in n.".)")
        .def(py::init([](const py::sequence& payoffs) {
            // A str is a sequence in Python too, so without this test Game('1234567') would be
            // taken as seven one-digit payoffs.
            if (py::isinstance<py::str>(payoffs))
                throw py::type_error("Game() takes a list of payoffs, not one text");
            return PyGame{MakeGame(payoffs)};
        }),
            py::arg("payoffs"))
        .def_property_readonly(
            "payoffs",
            [](const PyGame& self) {
                // Taken from the analysis, which has all eight payoffs in either form of game,
                // whereas the seven property gives back only the integers that came in.
                py::list texts;
                for (const Affine& payoff : self.game->Analysis().Payoffs())
                    texts.append(AffineText(payoff));
                return texts;
            },
            "The eight payoffs in canonical form ('(1/2)n-2'); B22 is 'n' for a seven-payoff game.")
        .def_property_readonly(
            "seven",
            [](const PyGame& self) {
                // Starts as None and is replaced only for a seven-payoff game. The integers are
                // copied to a fresh list in PayoffFields order, the order the repr uses, so
                // editing the list leaves the game as it was.
                py::object result = py::none();
                if (self.game->Seven()) {
                    py::list values;
                    for (const auto field : PayoffFields)
                        values.append(*self.game->Seven().*field);
                    result = values;
                }
                return result;
            },
            "The seven whole numbers of a seven-payoff game, else None.")
        .def_property_readonly(
            "q_star", [](const PyGame& self) { return RatioObject(self.game->Analysis().QStar()); },
            "q* = c/(a+c), where player 1 is indifferent, as a Ratio in n; None where a+c is 0 at every n.")
        .def_property_readonly(
            "p_star", [](const PyGame& self) { return RatioObject(self.game->Analysis().PStar()); },
            "p* = e/(e-d), where player 2 is indifferent, as a Ratio in n; None where e-d is 0 at every n.")
        .def_property_readonly(
            "breakpoints",
            [](const PyGame& self) {
                // The exact values are converted anew at each access, in the order the analysis
                // keeps them.
                py::list values;
                for (const Rational& value : self.game->Analysis().Breakpoints())
                    values.append(FractionFrom(value));
                return values;
            },
            "The values of n where the equilibria may change, ascending, as Fractions.")
        .def_property_readonly(
            "ranges", [](const PyGame& self) { return RangesOf(self.game); },
            "The ranges of n from -infinity up (Range), neighbours with the same equilibria joined.")
        .def("at", &GameAt, py::arg("n"),
            "The game at n (an int, a Fraction or a text such as '7/3'): a GameAt with exact equilibria and payoffs.")
        .def("check", &Check, py::arg("p"), py::arg("q"), py::arg("n") = py::none(),
            "Whether the profile p = P(s11), q = P(s21) is an equilibrium at n, and who gains by deviating: a "
            "Check. n may be left out when no payoff depends on n.")
        .def(
            "listing", [](const PyGame& self) { return ListingOf(*self.game); },
            "The listing, one line per range, the command line's lines byte for byte (joined by newlines, no "
            "newline at the end).")
        .def(
            "to_json",
            [](const PyGame& self) {
                std::string members;
                cli::AppendGameMembers(members, *self.game);
                return JsonObject(members);
            },
            "The object the command line writes with --json, as a dict.")
        .def(
            "_repr_html_", [](const PyGame& self) { return HtmlOf(self.game); },
            "A table of the ranges with their equilibria, type and name, for Jupyter.")
        .def("__repr__", [](const PyGame& self) { return ReprOf(*self.game); })
        .def("__str__", [](const PyGame& self) { return ListingOf(*self.game); });
}
