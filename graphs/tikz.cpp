// SPDX-License-Identifier: MIT
#include "graphs/tikz.h"

#include "analysis/affine.h"
#include "analysis/equilibria.h"
#include "analysis/gameanalysis.h"
#include "graphs/diagrams.h"
#include "graphs/responsediagram.h"

#include <QColor>

#include <array>
#include <charconv>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

namespace nash2x2 {

namespace {

// The picture's measures, in points beside the unit square's side: the
// explorer's at its smallest text, a pixel being 3/4 of a point.
constexpr std::string_view SquareSide = "5.5cm";
constexpr std::string_view Tick = "4pt";
constexpr std::string_view SecondRow = "16pt"; // p*'s label, under 0 and 1
constexpr std::array<std::string_view, 3> LegendRows = {"40pt", "54pt", "68pt"};

// The colours' names in the document.
constexpr std::string_view PlayerOneName = "nashPlayerOne";
constexpr std::string_view PlayerTwoName = "nashPlayerTwo";
constexpr std::string_view EquilibriumName = "nashEquilibrium";
constexpr std::string_view FillName = "nashEquilibriumFill";
constexpr std::string_view TextName = "nashText";
constexpr std::string_view GuideName = "nashGuide";
constexpr QRgb GuideColor = 0xFFA0A0A0u;

std::string Hex(QRgb color)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const int part : {qRed(color), qGreen(color), qBlue(color)}) {
        out += digits[part / 16];
        out += digits[part % 16];
    }
    return out;
}

std::string ColourDefinitions()
{
    std::string out;
    const std::array<std::pair<std::string_view, QRgb>, 6> colours
        = {std::pair{PlayerOneName, PlayerOneColor}, std::pair{PlayerTwoName, PlayerTwoColor},
            std::pair{EquilibriumName, EquilibriumColor}, std::pair{FillName, EquilibriumFillColor},
            std::pair{TextName, DiagramTextColor}, std::pair{GuideName, GuideColor}};
    for (const auto& [name, colour] : colours)
        out += "\\definecolor{" + std::string(name) + "}{HTML}{" + Hex(colour) + "}\n";
    return out;
}

// A coordinate for TikZ, which reads decimals: four places are far finer
// than the picture shows, and never depend on the locale.
std::string Decimal(const Rational& value)
{
    std::array<char, 64> buffer{};
    const auto [end, error]
        = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value.get_d(), std::chars_format::fixed, 4);
    if (error != std::errc())
        return "0";
    std::string text(buffer.data(), end);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

std::string Point(const Rational& p, const Rational& q)
{
    return "(" + Decimal(p) + "," + Decimal(q) + ")";
}

// `pattern` with its literal text escaped and "%1" … "%9" replaced by the
// formulas given, which are LaTeX already.
std::string Fill(const std::string& pattern, std::initializer_list<std::string> formulas)
{
    const std::vector<std::string> values(formulas);
    std::string out;
    std::string literal;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < values.size()) {
                out += LatexText(literal);
                literal.clear();
                out += values[index];
                ++i;
                continue;
            }
        }
        literal += pattern[i];
    }
    return out + LatexText(literal);
}

std::string Math(const std::string& formula)
{
    return "$" + formula + "$";
}

// A range of n as a formula: "n<3", "-1/2\le n<3", "n>3", "n=3".
std::string RangeFormula(const NRange& range)
{
    if (!range.low && !range.high)
        return "-\\infty<n<+\\infty";
    if (range.low && range.high && *range.low == *range.high)
        return "n=" + LatexRational(*range.low);
    if (!range.high)
        return (range.lowClosed ? "n\\ge " : "n>") + LatexRational(*range.low);
    const std::string low = range.low ? LatexRational(*range.low) + (range.lowClosed ? "\\le " : "<") : "";
    return low + "n" + (range.highClosed ? "\\le " : "<") + LatexRational(*range.high);
}

// A rational as a built-up fraction, for the diagram's labels.
std::string LatexFraction(const Rational& value)
{
    if (value.get_den() == 1)
        return value.get_num().get_str();
    const mpz_class numerator = abs(value.get_num());
    return (value < 0 ? "-\\frac{" : "\\frac{") + numerator.get_str() + "}{" + value.get_den().get_str() + "}";
}

std::string ValueFormula(const Rational& n)
{
    return "n=" + LatexRational(n);
}

// One coordinate of a piece: "p=3/4" or "p\in[0;\,1/2]".
std::string PieceCoordinate(std::string_view letter, const ExactInterval& interval)
{
    if (interval.low == interval.high)
        return std::string(letter) + "=" + LatexRational(interval.low);
    return std::string(letter) + "\\in[" + LatexRational(interval.low) + ";\\," + LatexRational(interval.high) + "]";
}

std::string PayoffCell(const ExactInterval& payoff, const TikzWords& words)
{
    if (payoff.low == payoff.high)
        return Math(LatexRational(payoff.low));
    return Fill(words.interval, {Math(LatexRational(payoff.low)), Math(LatexRational(payoff.high))});
}

std::string PayoffTable(const StudiedGame& game, const TikzWords& words)
{
    const AffinePayoffs& payoffs = game.Payoffs();
    const auto cell = [&payoffs](std::size_t first) {
        return Math("(" + AffineText(payoffs[first]) + ",\\ " + AffineText(payoffs[first + 1]) + ")");
    };
    std::string out = Fill(words.payoffs, {}) + "\n\n";
    out += "\\begin{center}\n\\begin{tabular}{c|cc}\n";
    out += " & $S_{21}$ & $S_{22}$ \\\\\n\\hline\n";
    out += "$S_{11}$ & " + cell(0) + " & " + cell(2) + " \\\\\n";
    out += "$S_{12}$ & " + cell(4) + " & " + cell(6) + " \\\\\n";
    out += "\\end{tabular}\n\\end{center}\n\n";
    out += Fill(words.notation, {Math("p"), Math("S_{11}"), Math("q"), Math("S_{21}")}) + "\n\n";
    return out;
}

std::optional<Rational> InsideOrNone(const std::optional<Rational>& value)
{
    if (value && *value > 0 && *value < 1)
        return value;
    return std::nullopt;
}

std::string Curve(
    const GameAtN& game, const std::vector<CurvePoint>& points, std::string_view colour, std::string_view width)
{
    std::string out = "\\draw[" + std::string(colour) + ", line width=" + std::string(width)
        + ", line cap=round, line join=round] ";
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0)
            out += " -- ";
        out += Point(EndValue(points[i].p, game.pStar), EndValue(points[i].q, game.qStar));
    }
    return out + ";\n";
}

enum class Shape { Point, Segment, Rectangle };

Shape ShapeOf(const ExactPiece& piece)
{
    const int points = piece.shape.p.IsPoint() + piece.shape.q.IsPoint();
    return points == 2 ? Shape::Point : (points == 1 ? Shape::Segment : Shape::Rectangle);
}

// Appends the parts in order.
void Append(std::string& out, std::initializer_list<std::string_view> parts)
{
    for (const std::string_view part : parts)
        out += part;
}

std::string Marks(const GameAtN& game, Shape shape)
{
    std::string out;
    for (const ExactPiece& piece : game.pieces) {
        if (ShapeOf(piece) != shape)
            continue;
        const std::string low = Point(piece.p.low, piece.q.low);
        const std::string high = Point(piece.p.high, piece.q.high);
        switch (shape) {
        case Shape::Rectangle:
            Append(out,
                {"\\filldraw[draw=", EquilibriumName, ", fill=", FillName, ", line width=1.5pt] ", low, " rectangle ",
                    high, ";\n"});
            break;
        case Shape::Segment:
            Append(out, {"\\draw[", EquilibriumName, ", line width=7pt, line cap=round] ", low, " -- ", high, ";\n"});
            break;
        case Shape::Point:
            Append(out,
                {"\\filldraw[draw=", TextName, ", fill=", EquilibriumName, ", line width=0.75pt] ", low,
                    " circle[radius=4pt];\n"});
            break;
        }
    }
    return out;
}

std::string Node(std::string_view place, std::string_view anchor, const std::string& text)
{
    std::string node = "\\node[text=";
    node += TextName;
    node += ", anchor=";
    node += anchor;
    node += "] at ";
    node += place;
    node += " {";
    node += text;
    node += "};\n";
    return node;
}

// The square's open sides and the guides at q* and p*, dashed and light,
// the axes with their ticks and labels.
std::string Axes(const GameAtN& game)
{
    const std::optional<Rational> qStar = InsideOrNone(game.qStar);
    const std::optional<Rational> pStar = InsideOrNone(game.pStar);
    const std::string tick(Tick);
    const std::string guide = "\\draw[" + std::string(GuideName) + ", dashed, line width=0.6pt] ";
    std::string out = guide + "(0,1) -- (1,1) -- (1,0);\n";
    if (qStar)
        out += guide + Point(0, *qStar) + " -- ([xshift=" + tick + "]" + Point(1, *qStar).substr(1) + ";\n";
    if (pStar)
        out += guide + Point(*pStar, 1) + " -- ([yshift=-" + std::string(SecondRow) + "]" + Point(*pStar, 0).substr(1)
            + ";\n";
    const std::string axis = "\\draw[" + std::string(TextName) + ", line width=1.1pt] ";
    out += axis + "(1,0) -- (0,0) -- (0,1);\n";
    out += axis + "(0,1) -- ++(-" + tick + ",0);\n";
    out += axis + "(1,0) -- ++(0,-" + tick + ");\n";
    const std::string below = "[yshift=-" + tick + "]";
    out += Node("(" + below + "0,0)", "north", "$0$");
    out += Node("(" + below + "1,0)", "north", "$1$");
    out += Node("([xshift=10pt, yshift=-" + tick + "]1,0)", "north west", "$p$");
    out += Node("([xshift=-6pt]0,0)", "east", "$0$");
    out += Node("([xshift=-6pt]0,1)", "east", "$1$");
    out += Node("([yshift=2pt]0,1)", "south", "$q$");
    if (qStar)
        out += Node("([xshift=6pt]" + Point(1, *qStar).substr(1), "west", Math("q^*=" + LatexFraction(*qStar)));
    if (pStar)
        out += Node("([yshift=-" + std::string(SecondRow) + "]" + Point(*pStar, 0).substr(1), "north",
            Math("p^*=" + LatexFraction(*pStar)));
    return out;
}

std::string Legend(const TikzWords& words)
{
    const std::array<std::tuple<std::string_view, std::string_view, const std::string*>, 3> entries
        = {std::tuple{PlayerOneName, std::string_view("2.4pt"), &words.playerOne},
            std::tuple{PlayerTwoName, std::string_view("1.5pt"), &words.playerTwo},
            std::tuple{EquilibriumName, std::string_view("6pt"), &words.equilibria}};
    const std::array<std::string, 3> formulas = {"p(q)", "q(p)", ""};
    std::string out;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& [colour, width, label] = entries[i];
        out += "\\draw[" + std::string(colour) + ", line width=" + std::string(width)
            + ", line cap=round] ([xshift=" + (i == 2 ? "6pt" : "0pt") + ", yshift=-" + std::string(LegendRows[i])
            + "]0,0) -- ++(" + (i == 2 ? "0.6cm" : "0.8cm") + ",0) node[right, xshift=" + (i == 2 ? "10pt" : "4pt")
            + ", text=" + std::string(TextName) + "] {" + Fill(*label, {Math(formulas[i])}) + "};\n";
    }
    return out;
}

std::string Picture(const GameAtN& game, const TikzWords& words)
{
    const std::string side(SquareSide);
    std::string out = "\\begin{tikzpicture}[x=" + side + ", y=" + side + ", font=\\small]\n";
    out += Axes(game);
    out += Marks(game, Shape::Rectangle);
    out += Marks(game, Shape::Segment);
    const DifferencesAtN& d = game.differences;
    out += Curve(game, PlayerOneCurve(sgn(d.a), sgn(d.c)), PlayerOneName, "2.4pt");
    out += Curve(game, PlayerTwoCurve(sgn(d.e), sgn(d.d)), PlayerTwoName, "1.5pt");
    out += Marks(game, Shape::Point);
    out += Legend(words);
    return out + "\\end{tikzpicture}\n";
}

std::string EquilibriumTable(const GameAtN& game, const TikzWords& words)
{
    std::string out = "\\begin{tabular}{lll}\n\\hline\n";
    out += LatexText(words.equilibrium) + " & " + LatexText(words.payoffOne) + " & " + LatexText(words.payoffTwo)
        + " \\\\\n\\hline\n";
    for (const ExactPiece& piece : game.pieces) {
        out += Math(PieceCoordinate("p", piece.p)) + ", " + Math(PieceCoordinate("q", piece.q)) + " & "
            + PayoffCell(piece.u1, words) + " & " + PayoffCell(piece.u2, words) + " \\\\\n";
    }
    return out + "\\hline\n\\end{tabular}\n";
}

// One picture with its table and heading, ready to be pasted.
std::string Block(const std::string& heading, const GameAtN& game, const TikzWords& words)
{
    std::string out = "% begin\n";
    out += ColourDefinitions();
    out += "\\subsection*{" + heading + "}\n";
    out += "\\begin{center}\n" + Picture(game, words) + "\\end{center}\n";
    out += "\\begin{center}\n" + EquilibriumTable(game, words) + "\\end{center}\n";
    return out + "% end\n\n";
}

} // namespace

std::string LatexText(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\textbackslash{}";
            break;
        case '{':
        case '}':
        case '$':
        case '&':
        case '#':
        case '%':
        case '_':
            out += '\\';
            out += c;
            break;
        case '^':
            out += "\\textasciicircum{}";
            break;
        case '~':
            out += "\\textasciitilde{}";
            break;
        case '<':
            out += "\\textless{}";
            break;
        case '>':
            out += "\\textgreater{}";
            break;
        case '|':
            out += "\\textbar{}";
            break;
        case '"': // an active character under babel's Russian
            out += "{\\ttfamily\\char34}";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                out += ' ';
            else
                out += c;
        }
    }
    return out;
}

std::string LatexRational(const Rational& value)
{
    return RationalText(value);
}

std::string TikzDocument(const StudiedGame& game, const std::optional<Rational>& n, const TikzWords& words)
{
    std::string out = TikzPreamble(words);
    out += "\\section*{" + LatexText(words.title) + "}\n\n";
    out += PayoffTable(game, words);

    const GameAnalysis& analysis = game.Analysis();
    const std::vector<NRange>& ranges = analysis.Ranges();
    if (n) {
        const GameAtN atN = game.At(*n);
        out += Block(
            Fill(words.atValue, {Math(ValueFormula(*n)), Math(RangeFormula(ranges[atN.rangeIndex]))}), atN, words);
    } else {
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            const NRange& range = ranges[i];
            const Rational point = analysis.PointIn(i);
            const bool single = range.low && range.high && *range.low == *range.high;
            const std::string heading = single
                ? Fill(words.rangePoint, {Math(RangeFormula(range))})
                : Fill(words.rangeAt, {Math(RangeFormula(range)), Math(ValueFormula(point))});
            out += Block(heading, game.At(point), words);
        }
    }
    return out + "\\end{document}\n";
}

std::string TikzPreamble(const TikzWords& words, std::string_view classOptions)
{
    const bool russian = words.language == TikzLanguage::Russian;
    std::string out = "\\documentclass";
    if (!classOptions.empty())
        Append(out, {"[", classOptions, "]"});
    out += "{article}\n";
    if (russian)
        out += "\\usepackage[T2A]{fontenc}\n";
    out += "\\usepackage[utf8]{inputenc}\n";
    out += russian ? "\\usepackage[russian]{babel}\n" : "\\usepackage[english]{babel}\n";
    out += "\\usepackage{xcolor}\n\\usepackage{tikz}\n";
    return out + "\\begin{document}\n\n";
}

std::string TikzColours()
{
    return ColourDefinitions();
}

std::string TikzPayoffTable(const StudiedGame& game, const TikzWords& words)
{
    return PayoffTable(game, words);
}

std::string TikzPicture(const GameAtN& game, const TikzWords& words)
{
    return Picture(game, words);
}

std::string TikzRangeFormula(const NRange& range)
{
    return RangeFormula(range);
}

std::string TikzFill(const std::string& pattern, std::initializer_list<std::string> formulas)
{
    return Fill(pattern, formulas);
}

} // namespace nash2x2
