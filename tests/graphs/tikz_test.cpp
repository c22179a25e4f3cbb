// SPDX-License-Identifier: MIT
// The LaTeX document read back as text: its blocks, the equilibria of each
// table and the lines of each picture, checked against the definition of
// equilibrium worked from the payoffs at the picture's n.
#include "graphs/tikz.h"

#include "analysis/affine.h"
#include "graphs/latexmath.h"
#include "tests/analysis/definition.h"
#include "tests/support/game.h"
#include "tests/support/randomgames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace nash2x2 {
namespace {

using testmodel::Q;
using testmodel::Values;

// Words that let the reader find the formulas again.
TikzWords PlainWords()
{
    TikzWords words;
    words.language = TikzLanguage::English;
    words.title = "Title";
    words.payoffs = "Payoffs";
    words.notation = "%1 plays %2, %3 plays %4.";
    words.range = "Range %1";
    words.rangeEquilibria = "Equilibria for every %1:";
    words.sample = "Sampled at one %1, %2:";
    words.atValue = "At %1 in range %2";
    words.playerOne = "one %1";
    words.playerTwo = "two %1";
    words.equilibria = "equilibria";
    words.equilibrium = "Equilibrium";
    words.payoffOne = "Payoff 1";
    words.payoffTwo = "Payoff 2";
    words.interval = "from %1 to %2";
    return words;
}

// A game with its payoffs at n worked out here, from its coefficients.
struct TestGame {
    std::string name;
    Game game;
    // Gives the eight payoffs at n without going through StudiedGame, so the checks do not lean on
    // the code under test.
    std::function<Values(const Q&)> values;
};

// Eight payoffs a n + b, as {a, b} pairs in the order A11 B11 A12 B12 A21 B21 A22 B22.
TestGame EightPayoffs(std::string name, const std::array<std::pair<Q, Q>, 8>& coefficients)
{
    AffinePayoffs payoffs;
    for (std::size_t i = 0; i < payoffs.size(); ++i)
        payoffs[i] = Affine{coefficients[i].first, coefficients[i].second};
    return {std::move(name), Game(payoffs), [coefficients](const Q& n) {
                Values v;
                for (std::size_t i = 0; i < v.size(); ++i)
                    v[i] = coefficients[i].first * n + coefficients[i].second;
                return v;
            }};
}

TestGame SevenPayoffGame(std::string name, const SevenPayoffs& state)
{
    return {std::move(name), Game(state), [state](const Q& n) {
                return Values{state.A11, state.B11, state.A12, state.B12, state.A21, state.B21, state.A22, n};
            }};
}

std::vector<TestGame> Games()
{
    std::vector<TestGame> games;
    const Q half(1, 2);
    games.push_back(
        EightPayoffs("HawkDove", {{{half, -2}, {half, -2}, {1, 0}, {0, 0}, {0, 0}, {1, 0}, {half, 0}, {half, 0}}}));
    games.push_back(
        EightPayoffs("PrisonersDilemma", {{{0, 3}, {0, 3}, {0, 0}, {0, 5}, {0, 5}, {0, 0}, {0, 1}, {0, 1}}}));
    games.push_back(EightPayoffs("Indifferent", {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}));
    games.push_back(
        EightPayoffs("PlayerOneIndifferent", {{{0, 2}, {1, 0}, {0, 2}, {0, 1}, {0, 2}, {-1, 3}, {0, 2}, {0, 0}}}));
    games.push_back(SevenPayoffGame("Pennies", testsupport::SevenPayoffsOf({1, -1, -1, 1, -1, 1, 1})));
    // Coefficients of 60 digits: every number the document writes is long.
    const Q big("123456789012345678901234567890123456789012345678901234567890");
    games.push_back(EightPayoffs(
        "SixtyDigits", {{{big, 1}, {-big, 7}, {3, -big}, {0, 0}, {0, 0}, {big, 0}, {half, 0}, {0, Q(big / 7)}}}));
    int index = 0;
    for (const SevenPayoffs& state : testsupport::RandomGames(20240611, {testsupport::Scale::Small}, 1))
        games.push_back(SevenPayoffGame("Random" + std::to_string(index++), state));
    return games;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The text of each "% begin" … "% end" block; fails on blocks out of order.
std::vector<std::string> Blocks(const std::string& document)
{
    std::vector<std::string> blocks;
    // Empty between blocks and a string, perhaps an empty one, inside a block. Lines outside the
    // blocks, such as the preamble, are dropped.
    std::optional<std::string> open;
    for (const std::string& line : Lines(document)) {
        if (line == "% begin") {
            EXPECT_FALSE(open) << "a block begins inside another";
            open = std::string();
        } else if (line == "% end") {
            EXPECT_TRUE(open) << "a block ends that never began";
            // A failed EXPECT does not stop the function, so the guard is needed before the
            // optional is read.
            if (open)
                blocks.push_back(*open);
            open.reset();
        } else if (open) {
            *open += line + '\n';
        }
    }
    EXPECT_FALSE(open) << "a block is not closed";
    return blocks;
}

// The formulas between dollar signs.
std::vector<std::string> Formulas(const std::string& text)
{
    std::vector<std::string> formulas;
    for (std::size_t start = text.find('$'); start != std::string::npos;) {
        const std::size_t end = text.find('$', start + 1);
        if (end == std::string::npos)
            break;
        formulas.push_back(text.substr(start + 1, end - start - 1));
        // The search resumes after the closing dollar; otherwise that dollar would open the next
        // formula and the text between formulas would be returned. A last dollar without a partner
        // is ignored.
        start = text.find('$', end + 1);
    }
    return formulas;
}

Q Exact(const std::string& text)
{
    // Base 10 is given because the digits from Decimal may start with 0, which GMP would read as
    // octal when left to detect the base. GMP does not reduce a fraction it parses, and
    // comparisons need it in lowest terms, hence canonicalize.
    Q value(text, 10);
    value.canonicalize();
    return value;
}

// `text` without every `part`.
std::string Without(std::string text, const std::string& part)
{
    for (std::size_t at; (at = text.find(part)) != std::string::npos;)
        text.erase(at, part.size());
    return text;
}

// A number as the document writes it in math: "3", "-\frac{3}{4}", digits
// in groups with breaks between them, or a long fraction on the line "a/b".
Q LatexNumber(const std::string& formula)
{
    std::string text = Without(Without(Without(formula, "\\allowbreak"), "\\,"), " ");
    bool negative = false;
    if (text.rfind("-\\frac", 0) == 0) {
        negative = true;
        text.erase(0, 1);
    }
    if (text.rfind("\\frac{", 0) == 0) {
        const std::size_t middle = text.find("}{");
        EXPECT_NE(middle, std::string::npos) << formula;
        EXPECT_EQ(text.back(), '}') << formula;
        text = text.substr(6, middle - 6) + "/" + text.substr(middle + 2, text.size() - middle - 3);
    }
    const Q value = Exact(text);
    return negative ? Q(-value) : value;
}

// A TikZ decimal ("0.3333", "-1", "1") as an exact rational.
Q Decimal(const std::string& text)
{
    const std::size_t point = text.find('.');
    if (point == std::string::npos)
        return Exact(text);
    // Drops the point and divides by a power of ten with one zero per decimal: "0.3333" becomes
    // 03333/10000. A leading minus stays in front of the digits.
    const std::string digits = text.substr(0, point) + text.substr(point + 1);
    return Exact(digits + "/1" + std::string(text.size() - point - 1, '0'));
}

// Every "(x,y)" of a line.
std::vector<std::pair<Q, Q>> Points(const std::string& line)
{
    std::vector<std::pair<Q, Q>> points;
    for (std::size_t open = line.find('('); open != std::string::npos; open = line.find('(', open + 1)) {
        const std::size_t comma = line.find(',', open);
        const std::size_t close = line.find(')', open);
        // Parentheses that hold no comma are not points, and the search goes on from the next
        // opening one.
        if (comma == std::string::npos || close == std::string::npos || comma > close)
            continue;
        points.emplace_back(
            Decimal(line.substr(open + 1, comma - open - 1)), Decimal(line.substr(comma + 1, close - comma - 1)));
    }
    return points;
}

// A closed rectangle of profiles. Equal bounds in one coordinate make it a segment, in both a
// single point.
struct Set {
    Q pLow, pHigh, qLow, qHigh;
    [[nodiscard]] bool IsPoint() const { return pLow == pHigh && qLow == qHigh; }
    [[nodiscard]] bool Holds(const Q& p, const Q& q) const
    {
        return pLow <= p && p <= pHigh && qLow <= q && q <= qHigh;
    }
};

// "p=3/4" or "p\in[0;\,1/2]".
std::pair<Q, Q> Coordinate(const std::string& formula, char letter)
{
    EXPECT_EQ(formula.front(), letter) << formula;
    if (formula.compare(1, 1, "=") == 0) {
        const Q value = LatexNumber(formula.substr(2));
        return {value, value};
    }
    const std::string open = "\\in[";
    const std::string separator = ";\\,";
    EXPECT_EQ(formula.compare(1, open.size(), open), 0) << formula;
    const std::size_t middle = formula.find(separator);
    return {LatexNumber(formula.substr(1 + open.size(), middle - 1 - open.size())),
        LatexNumber(formula.substr(middle + separator.size(), formula.size() - middle - separator.size() - 1))};
}

// Each payoff pair holds the lowest and the highest value that player gets over the set.
struct Row {
    Set set;
    std::pair<Q, Q> u1, u2;
};

std::pair<Q, Q> PayoffCell(const std::string& cell)
{
    const std::vector<std::string> formulas = Formulas(cell);
    EXPECT_TRUE(formulas.size() == 1 || formulas.size() == 2) << cell;
    return {LatexNumber(formulas.front()), LatexNumber(formulas.back())};
}

std::vector<Row> TableRows(const std::string& block)
{
    const std::vector<std::string> lines = Lines(block);
    const auto begin = std::find(lines.begin(), lines.end(), "\\begin{tabular}{lll}");
    EXPECT_NE(begin, lines.end());
    std::vector<Row> rows;
    // \hline, the header, \hline, then the rows up to the closing \hline.
    for (auto line = begin + 4; line < lines.end() && *line != "\\hline"; ++line) {
        std::vector<std::string> cells;
        std::size_t from = 0;
        for (std::size_t at; (at = line->find(" & ", from)) != std::string::npos; from = at + 3)
            cells.push_back(line->substr(from, at - from));
        // The last cell still carries the row's closing backslashes; they do no harm because
        // Formulas reads only what stands between dollars.
        cells.push_back(line->substr(from));
        EXPECT_EQ(cells.size(), 3u) << *line;
        // Skips a malformed row after reporting it, since the code below reads cells 0 to 2.
        if (cells.size() != 3)
            continue;
        const std::vector<std::string> profile = Formulas(cells[0]);
        EXPECT_EQ(profile.size(), 2u) << cells[0];
        const auto [pLow, pHigh] = Coordinate(profile.at(0), 'p');
        const auto [qLow, qHigh] = Coordinate(profile.at(1), 'q');
        rows.push_back({{pLow, pHigh, qLow, qHigh}, PayoffCell(cells[1]), PayoffCell(cells[2])});
    }
    return rows;
}

// The n a block's picture and table are taken at: from the line that marks
// them as a sample of their range, else from the heading.
Q HeadingN(const std::string& block)
{
    const std::vector<std::string> lines = Lines(block);
    const auto sample = std::find_if(lines.begin(), lines.end(),
        [](const std::string& line) { return line.find("Sampled at one") != std::string::npos; });
    const auto found
        = sample != lines.end() ? sample : std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
              return line.rfind("\\subsection*{", 0) == 0;
          });
    EXPECT_NE(found, lines.end()) << block;
    const std::string heading = found == lines.end() ? std::string() : *found;
    const std::vector<std::string> formulas = Formulas(heading);
    std::string formula = sample != lines.end() ? formulas.at(1) : formulas.at(0);
    EXPECT_EQ(formula.rfind("n=", 0), 0u) << heading;
    return LatexNumber(formula.substr(2));
}

Q Abs(const Q& value)
{
    // The explicit Q is needed because negating a GMP number yields an expression object, and both
    // branches must have one type.
    return value < 0 ? Q(-value) : value;
}

// An affine expression with whole coefficients as the document writes it in
// math ("n", "-3n+2", "12\,345n-1"), at n.
Q AffineAt(const std::string& formula, const Q& n)
{
    const std::string text = Without(Without(Without(formula, "\\allowbreak"), "\\,"), " ");
    Q sum = 0;
    for (std::size_t at = 0; at < text.size();) {
        int sign = 1;
        if (text[at] == '+' || text[at] == '-')
            sign = text[at++] == '-' ? -1 : 1;
        std::size_t end = at;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            ++end;
        Q term = end > at ? Exact(text.substr(at, end - at)) : Q(1);
        if (end < text.size() && text[end] == 'n') {
            term *= n;
            ++end;
        }
        EXPECT_GT(end, at) << formula;
        if (end == at)
            break;
        sum += sign * term;
        at = end;
    }
    return sum;
}

// An end of a piece in n ("0", "\frac{n}{4}", "-\frac{n}{3n+2}", or a long
// "(…)/(…)" on the line) at n.
Q EndAt(const std::string& formula, const Q& n)
{
    std::string text = Without(Without(formula, "\\allowbreak"), " ");
    Q sign = 1;
    if (text.rfind("-\\frac", 0) == 0) {
        sign = -1;
        text.erase(0, 1);
    }
    std::string top = text;
    std::string bottom = "1";
    if (text.rfind("\\frac{", 0) == 0) {
        const std::size_t middle = text.find("}{");
        top = text.substr(6, middle - 6);
        bottom = text.substr(middle + 2, text.size() - middle - 3);
    } else if (const std::size_t slash = text.find(")/("); slash != std::string::npos) {
        top = text.substr(1, slash - 1);
        bottom = text.substr(slash + 3, text.size() - slash - 4);
    } else if (const std::size_t over = text.find('/'); over != std::string::npos) {
        top = Without(Without(text.substr(0, over), "("), ")");
        bottom = Without(Without(text.substr(over + 1), "("), ")");
    }
    return sign * AffineAt(top, n) / AffineAt(bottom, n);
}

// "p=…" or "p\in[…;\,…]" in n, at n.
std::pair<Q, Q> CoordinateAt(const std::string& formula, char letter, const Q& n)
{
    EXPECT_EQ(formula.front(), letter) << formula;
    if (formula.compare(1, 1, "=") == 0) {
        const Q value = EndAt(formula.substr(2), n);
        return {value, value};
    }
    const std::string open = "\\in[";
    const std::size_t middle = formula.find(";\\,");
    return {EndAt(formula.substr(1 + open.size(), middle - 1 - open.size()), n),
        EndAt(formula.substr(middle + 3, formula.size() - middle - 4), n)};
}

// The items of a block's list of its range's equilibria in n.
std::vector<std::pair<std::string, std::string>> EquilibriaInN(const std::string& block)
{
    std::vector<std::pair<std::string, std::string>> items;
    for (const std::string& line : Lines(block)) {
        if (line.rfind("\\item ", 0) != 0)
            continue;
        const std::vector<std::string> formulas = Formulas(line);
        EXPECT_EQ(formulas.size(), 2u) << line;
        if (formulas.size() == 2)
            items.emplace_back(formulas[0], formulas[1]);
    }
    return items;
}

// Values of n inside a range, its ends left out: near each end and far out
// where it is unbounded.
std::vector<Q> PointsInside(const NInterval& range)
{
    if (range.low && range.high) {
        const Q width = *range.high - *range.low;
        if (width == 0)
            return {*range.low};
        return {Q(*range.low + width / 1000), Q(*range.low + width / 3), Q(*range.high - width / 1000)};
    }
    if (!range.low && !range.high)
        return {-1000, Q(-1, 3), 0, 7, 1000};
    const Q end = range.low ? *range.low : *range.high;
    const Q away = range.low ? 1 : -1;
    return {Q(end + away / 1000), Q(end + away), Q(end + away * 1000000)};
}

// Player 1's gain from S11 over S12 against q, and player 2's from S21 over
// S22 against p.
Q GainOne(const Values& v, const Q& q)
{
    return testmodel::PurePayoff(v, 1, true, 0, q) - testmodel::PurePayoff(v, 1, false, 0, q);
}

Q GainTwo(const Values& v, const Q& p)
{
    return testmodel::PurePayoff(v, 2, true, p, 0) - testmodel::PurePayoff(v, 2, false, p, 0);
}

// Whether `mixed` (p for player 1, q for player 2) is a best response for a
// player whose first strategy gains `gain`, within `tolerance` for the
// picture's rounding.
bool BestResponse(const Q& mixed, const Q& gain, const Q& tolerance)
{
    // Playing the first strategy for certain is fine as long as it does not lose, never playing it
    // as long as it does not win, and anything in between needs the two strategies to pay the
    // same.
    if (mixed == 1)
        return gain >= -tolerance;
    if (mixed == 0)
        return gain <= tolerance;
    return Abs(gain) <= tolerance;
}

// Checks one block's table and picture against the definition at n.
void CheckBlock(const std::string& block, const Values& v)
{
    const std::vector<Row> rows = TableRows(block);
    ASSERT_FALSE(rows.empty()) << "a finite game always has an equilibrium";

    // Each row is a set of equilibria, corners and middle, with its payoffs.
    for (const Row& row : rows) {
        const Set& s = row.set;
        std::vector<Q> u1, u2;
        for (const Q& p : {s.pLow, s.pHigh, Q((s.pLow + s.pHigh) / 2)}) {
            for (const Q& q : {s.qLow, s.qHigh, Q((s.qLow + s.qHigh) / 2)}) {
                EXPECT_TRUE(testmodel::IsEquilibrium(v, p, q)) << p << ", " << q;
                u1.push_back(testmodel::Payoff(v, 1, p, q));
                u2.push_back(testmodel::Payoff(v, 2, p, q));
            }
        }
        EXPECT_EQ(row.u1.first, *std::min_element(u1.begin(), u1.end()));
        EXPECT_EQ(row.u1.second, *std::max_element(u1.begin(), u1.end()));
        EXPECT_EQ(row.u2.first, *std::min_element(u2.begin(), u2.end()));
        EXPECT_EQ(row.u2.second, *std::max_element(u2.begin(), u2.end()));
    }
    // Every equilibrium the enumeration finds is in some row.
    for (const auto& [p, q] : testmodel::GridEquilibria(v)) {
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const Row& row) { return row.set.Holds(p, q); }))
            << "missing (" << p << ", " << q << ")";
    }

    // Each curve is a best response at every point along it and spans the
    // other player's whole range.
    const Q toleranceOne = (Abs(v[0] - v[4]) + Abs(v[2] - v[6])) / 10000;
    const Q toleranceTwo = (Abs(v[1] - v[3]) + Abs(v[5] - v[7])) / 10000;
    int curves[2] = {0, 0};
    std::vector<std::pair<Q, Q>> dots;
    for (const std::string& line : Lines(block)) {
        const bool one = line.rfind("\\draw[nashPlayerOne", 0) == 0;
        const bool two = line.rfind("\\draw[nashPlayerTwo", 0) == 0;
        if (line.find(" circle[") != std::string::npos)
            dots.push_back(Points(line).at(0));
        if ((!one && !two) || line.find("++") != std::string::npos) // the legend's swatches
            continue;
        ++curves[one ? 0 : 1];
        const std::vector<std::pair<Q, Q>> points = Points(line);
        ASSERT_GE(points.size(), 2u) << line;
        Q least = 1, most = 0;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            for (const Q& t : {Q(0), Q(1, 4), Q(1, 2), Q(3, 4), Q(1)}) {
                const Q p = points[i].first + t * (points[i + 1].first - points[i].first);
                const Q q = points[i].second + t * (points[i + 1].second - points[i].second);
                if (one)
                    EXPECT_TRUE(BestResponse(p, GainOne(v, q), toleranceOne)) << line << " at " << p << ", " << q;
                else
                    EXPECT_TRUE(BestResponse(q, GainTwo(v, p), toleranceTwo)) << line << " at " << p << ", " << q;
                const Q& along = one ? q : p;
                least = std::min(least, along);
                most = std::max(most, along);
            }
        }
        EXPECT_EQ(least, 0) << line;
        EXPECT_EQ(most, 1) << line;
    }
    EXPECT_EQ(curves[0], 1);
    EXPECT_EQ(curves[1], 1);

    // A dot on each single equilibrium, and nowhere else.
    std::size_t singles = 0;
    for (const Row& row : rows) {
        if (!row.set.IsPoint())
            continue;
        ++singles;
        EXPECT_TRUE(std::any_of(dots.begin(), dots.end(),
            [&](const std::pair<Q, Q>& dot) {
                return Abs(dot.first - row.set.pLow) <= Q(1, 10000) && Abs(dot.second - row.set.qLow) <= Q(1, 10000);
            }))
            << "no dot at (" << row.set.pLow << ", " << row.set.qLow << ")";
    }
    EXPECT_EQ(dots.size(), singles);

    // q* and p* written on the axes where they lie inside.
    const auto inside = [](const std::optional<Q>& x) { return x && *x > 0 && *x < 1; };
    const std::optional<Q> qStar = testmodel::QIndifference(v);
    const std::optional<Q> pStar = testmodel::PIndifference(v);
    for (const auto& [name, star] : {std::pair{std::string("$q^*="), qStar}, std::pair{std::string("$p^*="), pStar}}) {
        const std::size_t at = block.find(name);
        EXPECT_EQ(at != std::string::npos, inside(star)) << name;
        if (at != std::string::npos && inside(star)) {
            const std::size_t end = block.find('$', at + 1);
            EXPECT_EQ(LatexNumber(block.substr(at + name.size(), end - at - name.size())), *star) << name;
        }
    }
}

void PrintTo(const TestGame& game, std::ostream* out)
{
    *out << game.name;
}

class TikzGameTest : public ::testing::TestWithParam<TestGame> { };

TEST_P(TikzGameTest, OneBlockPerRangeEachTrueToTheDefinition)
{
    const TestGame& c = GetParam();
    // Without an n the document has a block for each range; OneBlockAtN passes an n and expects a
    // single block.
    const std::string document = TikzDocument(c.game, std::nullopt, PlainWords());
    EXPECT_EQ(document.rfind("\\documentclass{article}\n", 0), 0u);
    EXPECT_TRUE(document.ends_with("\\end{document}\n"));
    const std::vector<std::string> blocks = Blocks(document);
    ASSERT_EQ(blocks.size(), c.game.Analysis().Ranges().size());
    std::optional<Q> previous;
    for (const std::string& block : blocks) {
        const Q n = HeadingN(block);
        SCOPED_TRACE("n = " + n.get_str());
        if (previous) {
            // Strict growth also rules out two blocks taken at the same n.
            EXPECT_GT(n, *previous) << "the ranges go up";
        }
        previous = n;
        CheckBlock(block, c.values(n));
    }
}

// Each range's equilibria, written in n, are at every n of the range the
// game's equilibria by the definition, all of them and nothing else.
TEST_P(TikzGameTest, EquilibriaInNHoldThroughTheirRange)
{
    const TestGame& c = GetParam();
    const std::vector<std::string> blocks = Blocks(TikzDocument(c.game, std::nullopt, PlainWords()));
    const std::vector<NInterval>& ranges = c.game.Analysis().Ranges();
    ASSERT_EQ(blocks.size(), ranges.size());
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto items = EquilibriaInN(blocks[i]);
        const bool single = ranges[i].low && ranges[i].high && *ranges[i].low == *ranges[i].high;
        EXPECT_EQ(items.empty(), single) << "a range of more than one n lists its equilibria in n";
        for (const Q& n : PointsInside(ranges[i])) {
            if (single)
                break;
            SCOPED_TRACE("n = " + n.get_str());
            const Values v = c.values(n);
            std::vector<Set> sets;
            for (const auto& [p, q] : items) {
                const auto [pLow, pHigh] = CoordinateAt(p, 'p', n);
                const auto [qLow, qHigh] = CoordinateAt(q, 'q', n);
                sets.push_back({pLow, pHigh, qLow, qHigh});
                EXPECT_LE(pLow, pHigh) << p;
                EXPECT_LE(qLow, qHigh) << q;
                for (const Q& x : {pLow, pHigh, Q((pLow + pHigh) / 2)})
                    for (const Q& y : {qLow, qHigh, Q((qLow + qHigh) / 2)})
                        EXPECT_TRUE(testmodel::IsEquilibrium(v, x, y)) << p << ", " << q << " at " << x << ", " << y;
            }
            for (const auto& [p, q] : testmodel::GridEquilibria(v)) {
                EXPECT_TRUE(std::any_of(sets.begin(), sets.end(), [&](const Set& set) { return set.Holds(p, q); }))
                    << "(" << p << ", " << q << ") is not listed";
            }
        }
    }
}

TEST(TikzDocument, HawkDoveMixesAtAQuarterOfN)
{
    const TestGame hawkDove = Games().front();
    const std::vector<std::string> blocks = Blocks(TikzDocument(hawkDove.game, std::nullopt, PlainWords()));
    ASSERT_EQ(blocks.size(), 5u); // n<0, n=0, 0<n<4, n=4, n>4
    const auto items = EquilibriaInN(blocks[2]);
    ASSERT_EQ(items.size(), 3u);
    // By the definition, each player mixes where the other is indifferent:
    // q (n/2 - 2) + (1 - q) n = q 0 + (1 - q) n/2, so q = n/4, and so p.
    for (const Q& n : {Q(1, 7), Q(2), Q(39, 10)}) {
        EXPECT_EQ(CoordinateAt(items[2].first, 'p', n), std::pair(Q(n / 4), Q(n / 4)));
        EXPECT_EQ(CoordinateAt(items[2].second, 'q', n), std::pair(Q(n / 4), Q(n / 4)));
    }
}

TEST_P(TikzGameTest, OneBlockAtN)
{
    const TestGame& c = GetParam();
    // Covers a negative, a whole and a fractional n, and one just above 0, where HawkDove's mixed
    // equilibrium p = q = n/4 is only 1/4000 and sits almost on the corner.
    for (const Q& n : {Q(-7), Q(3), Q(7, 3), Q(1, 1000)}) {
        SCOPED_TRACE("n = " + n.get_str());
        const std::vector<std::string> blocks = Blocks(TikzDocument(c.game, n, PlainWords()));
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_EQ(HeadingN(blocks[0]), n);
        CheckBlock(blocks[0], c.values(n));
    }
}

INSTANTIATE_TEST_SUITE_P(Games, TikzGameTest, ::testing::ValuesIn(Games()),
    [](const ::testing::TestParamInfo<TestGame>& info) { return info.param.name; });

TEST(TikzDocument, HawkDoveAtThreeHasItsMixedEquilibrium)
{
    const TestGame hawkDove = Games().front();
    const std::vector<std::string> blocks = Blocks(TikzDocument(hawkDove.game, Q(3), PlainWords()));
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_NE(
        blocks[0].find("$p=\\frac{3}{4}$, $q=\\frac{3}{4}$ & $\\frac{3}{8}$ & $\\frac{3}{8}$ \\\\"), std::string::npos)
        << blocks[0];
    EXPECT_NE(blocks[0].find("in range $0<n<4$"), std::string::npos) << blocks[0];
}

// The forms a teacher writes, and long numbers in groups that may break.
TEST(LatexMath, WritesValuesAsATeacherDoes)
{
    const Q half(1, 2);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {LatexRational(Q(-3, 4)), "-\\frac{3}{4}"},
        {LatexRational(Q(7)), "7"},
        {LatexRational(Q(12345)), "12345"},
        {LatexRational(Q(-1234567)), "-1\\allowbreak\\,234\\allowbreak\\,567"},
        {LatexRational(Q("1234567890123/7")),
            "1\\allowbreak\\,234\\allowbreak\\,567\\allowbreak\\,890\\allowbreak\\,123/\\allowbreak 7"},
        {LatexAffine({half, -2}), "\\frac{n}{2}-2"},
        {LatexAffine({Q(-3, 2), half}), "-\\frac{3n}{2}+\\frac{1}{2}"},
        {LatexAffine({-1, 0}), "-n"},
        {LatexAffine({0, 0}), "0"},
        {LatexRatio(*MakeRatio({1, 0}, {0, 4})), "\\frac{n}{4}"},
        {LatexRatio(*MakeRatio({0, 2}, {3, 2})), "\\frac{2}{3n+2}"},
        {LatexRatio(*MakeRatio({-1, 0}, {3, 2})), "-\\frac{n}{3n+2}"},
        {LatexRatio(*MakeRatio({-1, 3}, {2, 1})), "\\frac{-n+3}{2n+1}"},
        {LatexRatio(*MakeRatio({0, 3}, {0, -4})), "-\\frac{3}{4}"},
        {LatexRatio(*MakeRatio({1, -1}, {0, 1})), "n-1"},
    };
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written, expected);
}

TEST(LatexText, EscapesWhatLatexReads)
{
    // The backslash case shows that the braces of an inserted command are not escaped again. Those
    // braces also keep the letters that follow from joining the command's name.
    const std::pair<const char*, const char*> cases[] = {
        {"plain words, 1-2", "plain words, 1-2"},
        {"100% & $5 #1", "100\\% \\& \\$5 \\#1"},
        {"a_b {c}", "a\\_b \\{c\\}"},
        {"\\par ~ ^", "\\textbackslash{}par \\textasciitilde{} \\textasciicircum{}"},
        {"<a> | \"q\"", "\\textless{}a\\textgreater{} \\textbar{} {\\ttfamily\\char34}q{\\ttfamily\\char34}"},
        {"line\nbreak\ttab", "line break tab"},
        {"Равновесие «ёж» — №1", "Равновесие «ёж» — №1"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(LatexText(text), expected) << text;
}

// Counts a character where it is not escaped by a backslash.
std::size_t Unescaped(const std::string& line, char c)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Skips the backslash together with the character after it. In "\\&" the two backslashes
        // pair up and the ampersand counts, which a look at only the previous character would get
        // wrong.
        if (line[i] == '\\') {
            ++i;
            continue;
        }
        count += line[i] == c;
    }
    return count;
}

TEST(TikzDocument, WordsCannotBreakTheDocument)
{
    const std::string hostile = "x%y&z$w#v_u{t}s~r^q\\p<o>n|m\"l";
    TikzWords words = PlainWords();
    for (std::string* word : {&words.title, &words.payoffs, &words.notation, &words.range, &words.rangeEquilibria,
             &words.sample, &words.atValue, &words.playerOne, &words.playerTwo, &words.equilibria, &words.equilibrium,
             &words.payoffOne, &words.payoffTwo, &words.interval})
        *word += " " + hostile + "}{";
    for (const TestGame& c : {Games()[0], Games()[2], Games()[4]}) {
        for (const std::optional<Q>& n : {std::optional<Q>(), std::optional<Q>(Q(3))}) {
            const std::string document = TikzDocument(c.game, n, words);
            EXPECT_EQ(document.find(hostile), std::string::npos);
            EXPECT_NE(document.find(LatexText(hostile)), std::string::npos);
            int depth = 0;
            for (const std::string& line : Lines(document)) {
                if (line == "% begin" || line == "% end")
                    continue;
                EXPECT_EQ(Unescaped(line, '%'), 0u) << line;
                EXPECT_EQ(Unescaped(line, '#'), 0u) << line;
                EXPECT_EQ(Unescaped(line, '$') % 2, 0u) << line;
                const std::size_t ampersands = Unescaped(line, '&');
                EXPECT_TRUE(ampersands == 0 || ampersands == 2) << line; // a row of a three-column table
                for (std::size_t i = 0; i < line.size(); ++i) {
                    if (line[i] == '\\')
                        ++i;
                    else if (line[i] == '{')
                        ++depth;
                    else if (line[i] == '}' && --depth < 0)
                        ADD_FAILURE() << "unbalanced: " << line;
                }
            }
            EXPECT_EQ(depth, 0);
        }
    }
}

TEST(TikzDocument, RussianLoadsCyrillicFonts)
{
    TikzWords words = PlainWords();
    words.language = TikzLanguage::Russian;
    const std::string russian = TikzDocument(Games().front().game, Q(3), words);
    EXPECT_NE(russian.find("\\usepackage[T2A]{fontenc}"), std::string::npos);
    EXPECT_NE(russian.find("\\usepackage[russian]{babel}"), std::string::npos);
    const std::string english = TikzDocument(Games().front().game, Q(3), PlainWords());
    // English must not ask for the Cyrillic encoding or the Russian babel option.
    EXPECT_EQ(english.find("T2A"), std::string::npos);
    EXPECT_EQ(english.find("russian"), std::string::npos);
}

} // namespace
} // namespace nash2x2
