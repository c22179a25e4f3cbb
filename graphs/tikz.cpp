// SPDX-License-Identifier: MIT
#include "graphs/tikz.h"

#include "analysis/affine.h"
#include "analysis/equilibria.h"
#include "analysis/gameanalysis.h"
#include "graphs/diagrams.h"
#include "graphs/latexmath.h"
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
// Also the gap between the p axis and the labels under it, and how far the guide at q* runs past
// the right side.
constexpr std::string_view Tick = "4pt";
constexpr std::string_view SecondRow = "16pt"; // p*'s label, under 0 and 1
// Depths below the p axis, one for each entry of Legend and 14pt apart. The first lies 24pt under
// SecondRow, which leaves room for p*'s label.
constexpr std::array<std::string_view, 3> LegendRows = {"40pt", "54pt", "68pt"};

// The colours' names in the document.
constexpr std::string_view PlayerOneName = "nashPlayerOne";
constexpr std::string_view PlayerTwoName = "nashPlayerTwo";
constexpr std::string_view EquilibriumName = "nashEquilibrium";
constexpr std::string_view FillName = "nashEquilibriumFill";
constexpr std::string_view TextName = "nashText";
constexpr std::string_view GuideName = "nashGuide";
constexpr QRgb GuideColor = 0xFFA0A0A0u;

// Six upper-case digits in the order red, green, blue, as xcolor's HTML model reads them. Alpha is
// dropped: 0xFFA0A0A0 gives "A0A0A0".
std::string Hex(QRgb color)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    // Each part is 0 to 255, so both digit indices stay within 0 to 15.
    for (const int part : {qRed(color), qGreen(color), qBlue(color)}) {
        out += digits[part / 16];
        out += digits[part % 16];
    }
    return out;
}

// The drawing functions refer to these six names without defining them, so this text has to come
// before any picture in the document.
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
    // The only failure is a number too long for the buffer; a coordinate between 0 and 1 needs
    // just six characters.
    if (error != std::errc())
        return "0";
    std::string text(buffer.data(), end);
    // Fixed notation with four places has a point, and the loop stops there at the latest, so
    // zeros of the whole part stay: "0.5000" becomes "0.5", and "10.0000" becomes "10." and then
    // "10".
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    // A tiny negative value rounds to "-0.0000", which the trimming leaves as "-0".
    return text == "-0" ? "0" : text;
}

// p is the horizontal coordinate and q the vertical one: 1/2 and 1/4 give "(0.5,0.25)". Axes cuts
// off the first character to put a shift inside the parenthesis, so the text has to begin with
// exactly one "(".
std::string Point(const Rational& p, const Rational& q)
{
    return "(" + Decimal(p) + "," + Decimal(q) + ")";
}

// `pattern` with its literal text escaped and "%1" … "%9" replaced by the
// formulas given, which are LaTeX already.
std::string Fill(const std::string& pattern, std::initializer_list<std::string> formulas)
{
    // An initializer_list has no indexing, hence the copy.
    const std::vector<std::string> values(formulas);
    std::string out;
    std::string literal;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Just one digit is read, so "%10" is formula 1 followed by a literal 0. Formulas may be
        // used in any order and more than once.
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            // A number beyond the formulas given is no placeholder: its "%" falls through to the
            // literal text and is escaped there.
            if (index < values.size()) {
                // The text collected so far is escaped and written before the formula, which keeps
                // the order and keeps the formula's own backslashes out of LatexText.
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
std::string RangeFormula(const NInterval& range)
{
    // The order of the tests matters: once this one has failed at least one end exists, so the
    // branch without an upper end may read the lower, and the last lines may read the upper.
    if (!range.low && !range.high)
        return "-\\infty<n<+\\infty";
    // Equal ends are a single n, which would otherwise be written as a range from 3 to 3 instead
    // of "n=3".
    if (range.low && range.high && *range.low == *range.high)
        return "n=" + LatexRational(*range.low);
    if (!range.high)
        return (range.lowClosed ? "n\\ge " : "n>") + LatexRational(*range.low);
    const std::string low = range.low ? LatexRational(*range.low) + (range.lowClosed ? "\\le " : "<") : "";
    return low + "n" + (range.highClosed ? "\\le " : "<") + LatexRational(*range.high);
}

// Cells longer than this many characters (LatexSpan) make a table whose
// cells wrap, each in a box of a share of the line's width.
constexpr std::size_t PayoffCellSpan = 26;
// Compared with the three cells of a row taken together, not with each one.
constexpr std::size_t EquilibriumRowSpan = 40;
constexpr std::size_t HeaderSpan = 60; // words are narrower than formulas
// A label of q* or p* longer than this stands under the picture instead of
// at its axis, where it would push the picture out of the text block.
constexpr std::size_t LabelSpan = 12;

// `text` in a box `share` of the line wide, its lines ragged right.
std::string Wrapped(const std::string& text, std::string_view share)
{
    // The option [t] lines up the boxes of one table row by their first lines.
    return "\\parbox[t]{" + std::string(share) + "\\linewidth}{\\raggedright " + text + "}";
}

std::string ValueFormula(const Rational& n)
{
    return "n=" + LatexRational(n);
}

// One coordinate of a piece, its ends written already: "p=\frac{3}{4}" or
// "p\in[0;\,\frac{1}{2}]".
std::string PieceCoordinate(std::string_view letter, const std::string& low, const std::string& high)
{
    // The written texts are compared, so this also works for ends that are formulas in n: two ends
    // at the same root give one value, "p=...", instead of an interval.
    if (low == high)
        return std::string(letter) + "=" + low;
    return std::string(letter) + "\\in[" + low + ";\\," + high + "]";
}

std::string PieceCoordinate(std::string_view letter, const ExactInterval& interval)
{
    return PieceCoordinate(letter, LatexRational(interval.low), LatexRational(interval.high));
}

std::string PayoffCell(const ExactInterval& payoff, const TikzWords& words)
{
    // A constant payoff is one formula. A varying one goes through the user's words, so the cell
    // is text with formulas in it and each end brings its own dollar signs.
    if (payoff.low == payoff.high)
        return Math(LatexRational(payoff.low));
    return Fill(words.interval, {Math(LatexRational(payoff.low)), Math(LatexRational(payoff.high))});
}

std::string PayoffTable(const Game& game, const TikzWords& words)
{
    const AffinePayoffs& payoffs = game.Payoffs();
    std::array<std::string, 4> cells;
    bool wrap = false;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The eight payoffs lie in pairs, one pair a cell: cell 3 takes entries 6 and 7. The cells
        // go row by row, S11 against S21 and S22, then S12 against the same two.
        cells[i] = "(" + LatexAffine(payoffs[2 * i]) + ",\\ " + LatexAffine(payoffs[2 * i + 1]) + ")";
        // One long cell makes all four wrap, so that the columns keep equal widths.
        wrap = wrap || LatexSpan(cells[i]) > PayoffCellSpan;
    }
    // Takes the index of the cell's first payoff, not of the cell: 4 stands for cells[2], the
    // start of the second row.
    const auto cell = [&](std::size_t first) {
        const std::string formula = Math(cells[first / 2]);
        return wrap ? Wrapped(formula, "0.4") : formula;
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

// Strictly inside: at 0 or 1 a guide would fall on a side of the square and its label beside the
// axis's own 0 or 1. Axes and LongLabels both filter through this, so they agree on which values
// exist.
std::optional<Rational> InsideOrNone(const std::optional<Rational>& value)
{
    if (value && *value > 0 && *value < 1)
        return value;
    return std::nullopt;
}

// The points come as symbolic ends; EndValue turns them into numbers with this game's p* for the
// first coordinate and q* for the second. The result is one path, so the round joins close its
// corners.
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
    // Counts the coordinates that are single points: two make a point, one a segment, none a
    // rectangle.
    const int points = piece.shape.p.IsPoint() + piece.shape.q.IsPoint();
    return points == 2 ? Shape::Point : (points == 1 ? Shape::Segment : Shape::Rectangle);
}

// Appends the parts in order.
void Append(std::string& out, std::initializer_list<std::string_view> parts)
{
    for (const std::string_view part : parts)
        out += part;
}

// Writes the pieces of one shape only, so that Picture can put the shapes on different layers.
// Without such a piece the result is empty.
std::string Marks(const GameAtN& game, Shape shape)
{
    std::string out;
    for (const ExactPiece& piece : game.pieces) {
        if (ShapeOf(piece) != shape)
            continue;
        // Opposite corners of the piece. For a segment one coordinate is the same in both, so the
        // line runs parallel to an axis; for a point both coincide and only the low one is used.
        const std::string low = Point(piece.p.low, piece.q.low);
        const std::string high = Point(piece.p.high, piece.q.high);
        switch (shape) {
        case Shape::Rectangle:
            Append(out,
                {"\\filldraw[draw=", EquilibriumName, ", fill=", FillName, ", line width=1.5pt] ", low, " rectangle ",
                    high, ";\n"});
            break;
        case Shape::Segment:
            // Much wider than the curves drawn over it later, so the set stays visible on both
            // sides of them.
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

// `place` is a whole coordinate with its parentheses and `text` is LaTeX already; neither is
// escaped. The anchor names the side of the text that touches the place, so "north" hangs it
// below.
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

// q* or p* as its label writes it, and whether that is too long to stand
// at its axis.
std::string StarLabel(std::string_view star, const Rational& value)
{
    return std::string(star) + "=" + LatexRational(value);
}

// Measures the label without its dollar signs. Axes and LongLabels both ask here, so a value left
// out at the axis is the one written under the picture. A span of exactly LabelSpan still fits.
bool LabelTooLong(const std::string& label)
{
    return LatexSpan(label) > LabelSpan;
}

// The square's open sides and the guides at q* and p*, dashed and light,
// the axes with their ticks and labels: q* and p* with their values when
// those are short, else only their names.
std::string Axes(const GameAtN& game)
{
    const std::optional<Rational> qStar = InsideOrNone(game.qStar);
    const std::optional<Rational> pStar = InsideOrNone(game.pStar);
    const std::string tick(Tick);
    const std::string guide = "\\draw[" + std::string(GuideName) + ", dashed, line width=0.6pt] ";
    // Only the top and right sides; the left and bottom ones are the axes, drawn solid further
    // down.
    std::string out = guide + "(0,1) -- (1,1) -- (1,0);\n";
    // The shift has to stand inside the parenthesis, so Point's own "(" is cut off and written
    // anew before it: q*=1/2 ends the guide at "([xshift=4pt]1,0.5)".
    if (qStar)
        out += guide + Point(0, *qStar) + " -- ([xshift=" + tick + "]" + Point(1, *qStar).substr(1) + ";\n";
    // Runs from the top side down past the p axis to the second row, where p*'s label hangs, clear
    // of the 0 and 1.
    if (pStar)
        out += guide + Point(*pStar, 1) + " -- ([yshift=-" + std::string(SecondRow) + "]" + Point(*pStar, 0).substr(1)
            + ";\n";
    const std::string axis = "\\draw[" + std::string(TextName) + ", line width=1.1pt] ";
    // One path through the origin, so that the two axes join in a clean corner.
    out += axis + "(1,0) -- (0,0) -- (0,1);\n";
    out += axis + "(0,1) -- ++(-" + tick + ",0);\n";
    out += axis + "(1,0) -- ++(0,-" + tick + ");\n";
    // Only the option, without parentheses: each node below supplies its own.
    const std::string below = "[yshift=-" + tick + "]";
    out += Node("(" + below + "0,0)", "north", "$0$");
    out += Node("(" + below + "1,0)", "north", "$1$");
    out += Node("([xshift=10pt, yshift=-" + tick + "]1,0)", "north west", "$p$");
    out += Node("([xshift=-6pt]0,0)", "east", "$0$");
    out += Node("([xshift=-6pt]0,1)", "east", "$1$");
    out += Node("([yshift=2pt]0,1)", "south", "$q$");
    // The label stands right of the square, away from the 0 and 1 at the left axis. A long one
    // shrinks to the bare name, and LongLabels gives its value.
    if (qStar) {
        const std::string label = StarLabel("q^*", *qStar);
        out += Node("([xshift=6pt]" + Point(1, *qStar).substr(1), "west", Math(LabelTooLong(label) ? "q^*" : label));
    }
    if (pStar) {
        const std::string label = StarLabel("p^*", *pStar);
        out += Node("([yshift=-" + std::string(SecondRow) + "]" + Point(*pStar, 0).substr(1), "north",
            Math(LabelTooLong(label) ? "p^*" : label));
    }
    return out;
}

// The labels too long for the picture, as a paragraph under it; empty
// when there are none.
std::string LongLabels(const GameAtN& game)
{
    std::string out;
    for (const auto& [star, value] : {std::pair{std::string_view("q^*"), InsideOrNone(game.qStar)},
             std::pair{std::string_view("p^*"), InsideOrNone(game.pStar)}}) {
        if (!value)
            continue;
        const std::string label = StarLabel(star, *value);
        // The separator depends on what is already written, so a single long label gets no comma.
        if (LabelTooLong(label))
            out += (out.empty() ? "" : ", ") + Math(label);
    }
    // Really empty when there is nothing to say, so that Block adds no stray paragraph.
    return out.empty() ? out : "\\noindent " + out + "\n\n";
}

// The samples are placed from the origin downwards, below the axis labels. The first two widths
// repeat those Picture passes to Curve; change them together.
std::string Legend(const TikzWords& words)
{
    const std::array<std::tuple<std::string_view, std::string_view, const std::string*>, 3> entries
        = {std::tuple{PlayerOneName, std::string_view("2.4pt"), &words.playerOne},
            std::tuple{PlayerTwoName, std::string_view("1.5pt"), &words.playerTwo},
            std::tuple{EquilibriumName, std::string_view("6pt"), &words.equilibria}};
    // The third entry has no formula, so its text is expected to hold no "%1": an empty formula
    // would be written as "$$".
    const std::array<std::string, 3> formulas = {"p(q)", "q(p)", ""};
    std::string out;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& [colour, width, label] = entries[i];
        // The third line is 6pt wide and its round caps reach 3pt beyond each end, so it starts
        // further right, is shorter and keeps its text at a greater distance.
        out += "\\draw[" + std::string(colour) + ", line width=" + std::string(width)
            + ", line cap=round] ([xshift=" + (i == 2 ? "6pt" : "0pt") + ", yshift=-" + std::string(LegendRows[i])
            + "]0,0) -- ++(" + (i == 2 ? "0.6cm" : "0.8cm") + ",0) node[right, xshift=" + (i == 2 ? "10pt" : "4pt")
            + ", text=" + std::string(TextName) + "] {" + Fill(*label, {Math(formulas[i])}) + "};\n";
    }
    return out;
}

// One unit of x and y is the square's side, so p and q serve directly as coordinates. The order of
// the calls is the stacking order: areas and segments lie under the curves, single equilibria on
// top of them.
std::string Picture(const GameAtN& game, const TikzWords& words)
{
    const std::string side(SquareSide);
    std::string out = "\\begin{tikzpicture}[x=" + side + ", y=" + side + ", font=\\small]\n";
    out += Axes(game);
    out += Marks(game, Shape::Rectangle);
    out += Marks(game, Shape::Segment);
    const DifferencesAtN& d = game.differences;
    // Player 1's curve goes first because it is the wider: where the two coincide, 2.4pt under
    // 1.5pt leaves 0.45pt of it showing on each side.
    out += Curve(game, PlayerOneCurve(sgn(d.a), sgn(d.c)), PlayerOneName, "2.4pt");
    // The signs go in as e, then d. They choose the curve's course; the position of its steps
    // comes from p* and q* in Curve.
    out += Curve(game, PlayerTwoCurve(sgn(d.e), sgn(d.d)), PlayerTwoName, "1.5pt");
    out += Marks(game, Shape::Point);
    out += Legend(words);
    return out + "\\end{tikzpicture}\n";
}

std::string EquilibriumTable(const GameAtN& game, const TikzWords& words)
{
    std::vector<std::array<std::string, 3>> rows;
    bool wrap = false;
    for (const ExactPiece& piece : game.pieces) {
        rows.push_back({Math(PieceCoordinate("p", piece.p)) + ", " + Math(PieceCoordinate("q", piece.q)),
            PayoffCell(piece.u1, words), PayoffCell(piece.u2, words)});
        // One long row makes the whole table wrap, so that the columns stay aligned.
        wrap = wrap || LatexSpan(rows.back()[0] + rows.back()[1] + rows.back()[2]) > EquilibriumRowSpan;
    }
    std::string out = "\\begin{tabular}{lll}\n\\hline\n";
    // The header goes in only now, after the rows of formulas were measured against their own,
    // tighter limit; from here on row 0 is the header.
    rows.insert(rows.begin(), {LatexText(words.equilibrium), LatexText(words.payoffOne), LatexText(words.payoffTwo)});
    wrap = wrap || LatexSpan(rows.front()[0] + rows.front()[1] + rows.front()[2]) > HeaderSpan;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& [profile, one, two] = rows[i];
        // The shares add up to 0.86 of the line, which leaves the rest for the gaps between the
        // columns.
        if (wrap)
            out += Wrapped(profile, "0.42") + " & " + Wrapped(one, "0.22") + " & " + Wrapped(two, "0.22");
        else
            Append(out, {profile, " & ", one, " & ", two});
        out += i == 0 ? " \\\\\n\\hline\n" : " \\\\\n";
    }
    return out + "\\hline\n\\end{tabular}\n";
}

// An end of a piece in n: 0, 1, or q* or p* as a ratio in n.
std::string EndInN(End end, const std::optional<Ratio>& root)
{
    if (end == End::Zero)
        return "0";
    // The missing root is caught here, before the last line reads it.
    if (end == End::One || !root)
        return "1";
    return LatexRatio(*root);
}

// The range's equilibria for every n in it, one piece an item.
std::string EquilibriaInN(const GameAnalysis& analysis, const NInterval& range, const TikzWords& words)
{
    // Ends of p are written with p*'s ratio and ends of q with q*'s; the two must not be exchanged
    // below.
    const std::optional<Ratio>& p = analysis.PStar();
    const std::optional<Ratio>& q = analysis.QStar();
    std::string out = "\\noindent " + Fill(words.rangeEquilibria, {Math("n")}) + "\n\\begin{itemize}\n";
    for (const Piece& piece : range.pieces) {
        out += "\\item " + Math(PieceCoordinate("p", EndInN(piece.p.low, p), EndInN(piece.p.high, p))) + ", "
            + Math(PieceCoordinate("q", EndInN(piece.q.low, q), EndInN(piece.q.high, q))) + "\n";
    }
    return out + "\\end{itemize}\n";
}

// One picture with its table and heading, ready to be pasted; `inN` goes
// between the heading and the picture, and `sample`, the line that says
// at which n the picture is drawn, stays on the picture's page.
std::string Block(const std::string& heading, const std::string& inN, const std::string& sample, const GameAtN& game,
    const TikzWords& words)
{
    // The heading, `inN` and `sample` are LaTeX already and go in unescaped.
    std::string out = "% begin\n";
    // Repeated in each block; defining a colour again with the same value changes nothing.
    out += ColourDefinitions();
    // Ragged right: a line of long numbers has no stretch to be justified with.
    out += "{\\raggedright\n";
    out += "\\subsection*{" + heading + "}\n";
    out += inN;
    const std::string picture = "\\begin{center}\n" + Picture(game, words) + "\\end{center}\n";
    // Without a sample line there is nothing to keep together with the picture. The minipage sets
    // \raggedright again because it resets the paragraph settings on entry.
    if (sample.empty())
        out += picture;
    else
        out += "\\noindent\\begin{minipage}{\\linewidth}\\raggedright\n" + sample + "\n" + picture
            + "\\end{minipage}\n";
    out += LongLabels(game);
    out += "\\begin{center}\n" + EquilibriumTable(game, words) + "\\end{center}\n";
    // The paragraph has to end before the group closes: TeX sets a whole paragraph with the
    // settings in force at its end, so without \par the last one would be justified after all.
    return out + "\\par}\n% end\n\n";
}

} // namespace

// Goes over the original characters once, so the backslashes and braces it writes are not escaped
// again. For the same reason text must not pass through it twice: "%" becomes "\%", and a second
// pass would print the backslash.
std::string LatexText(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\\':
            // The empty braces end the command's name; without them a following letter would join
            // it and a following space would vanish.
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
        // In LaTeX's default text encoding the characters <, > and | print as other glyphs, so
        // they are named by command.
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
            // The group keeps the typewriter font, whose character 34 is the straight quote, to
            // this one character.
            out += "{\\ttfamily\\char34}";
            break;
        default:
            // The cast matters where char is signed: the bytes of a UTF-8 letter would be
            // negative, count as less than 0x20 and turn into spaces. Line breaks do become
            // spaces, so a text cannot start a new paragraph.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                out += ' ';
            else
                out += c;
        }
    }
    return out;
}

std::string TikzDocument(const Game& game, const std::optional<Rational>& n, const TikzWords& words)
{
    std::string out = TikzPreamble(words);
    out += "\\section*{" + LatexText(words.title) + "}\n\n";
    out += PayoffTable(game, words);

    const GameAnalysis& analysis = game.Analysis();
    const std::vector<NInterval>& ranges = analysis.Ranges();
    // With n there is one block, for that value alone; its heading also names the range that n
    // falls in, found by the index the game at n carries.
    if (n) {
        const GameAtN atN = game.At(*n);
        out += Block(Fill(words.atValue, {Math(ValueFormula(*n)), Math(RangeFormula(ranges[atN.rangeIndex]))}), "", "",
            atN, words);
    } else {
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            const NInterval& range = ranges[i];
            const Rational point = analysis.PointIn(i);
            // Both ends present and equal, as in n=3. The range then has just one n, so neither
            // formulas in n nor a line about a sample is needed, and the empty texts make Block
            // leave both out.
            const bool single = range.low && range.high && *range.low == *range.high;
            // At a single n the table below is the range's answer itself.
            const std::string inN = single ? std::string() : EquilibriaInN(analysis, range, words);
            const std::string sample
                = single ? std::string() : Fill(words.sample, {Math("n"), Math(ValueFormula(point))});
            out += Block(Fill(words.range, {Math(RangeFormula(range))}), inN, sample, game.At(point), words);
        }
    }
    // Closes the environment that TikzPreamble opened.
    return out + "\\end{document}\n";
}

// Leaves the document environment open; the caller has to write \end{document}, as TikzDocument
// does.
std::string TikzPreamble(const TikzWords& words, std::string_view classOptions)
{
    const bool russian = words.language == TikzLanguage::Russian;
    std::string out = "\\documentclass";
    if (!classOptions.empty())
        Append(out, {"[", classOptions, "]"});
    out += "{article}\n";
    // The T2A encoding provides the Cyrillic letters; it is loaded before babel, which relies on
    // it for Russian.
    if (russian)
        out += "\\usepackage[T2A]{fontenc}\n";
    out += "\\usepackage[utf8]{inputenc}\n";
    out += russian ? "\\usepackage[russian]{babel}\n" : "\\usepackage[english]{babel}\n";
    out += "\\usepackage{xcolor}\n\\usepackage{tikz}\n";
    return out + "\\begin{document}\n\n";
}

// For a caller that puts pictures together itself: TikzPicture uses these names but does not
// define them, so this has to be written first.
std::string TikzColours()
{
    return ColourDefinitions();
}

std::string TikzPayoffTable(const Game& game, const TikzWords& words)
{
    return PayoffTable(game, words);
}

// The picture alone. A q* or p* too long for its axis appears by name only, since the paragraph
// with its value is added by Block.
std::string TikzPicture(const GameAtN& game, const TikzWords& words)
{
    return Picture(game, words);
}

// Comes without dollar signs, so text mode has to add them.
std::string TikzRangeFormula(const NInterval& range)
{
    return RangeFormula(range);
}

// The formulas go in as they are, so each has to bring its own dollar signs.
std::string TikzFill(const std::string& pattern, std::initializer_list<std::string> formulas)
{
    return Fill(pattern, formulas);
}

} // namespace nash2x2
