// SPDX-License-Identifier: MIT
// The explorer's large best-response diagram at a concrete n, drawn as
// vectors with antialiasing on any paint device (a widget, an image, SVG,
// PDF), at any size and scale factor: the unit square with p (player 1's
// probability of S11) to the right and q (player 2's probability of S21)
// upward, both players' best responses, every equilibrium marked, the axes'
// values 0, 1, q* and p* as exact fractions, and a legend. A profile the
// student checked is marked over it all; a player indifferent everywhere
// has the whole square shaded as their best response.
#pragma once

#include "analysis/gameatn.h"
#include "analysis/profilecheck.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

namespace nash2x2 {

// The colours of the drawing: the players' as in the small diagrams, one
// highlight for every equilibrium, and the text's (dark enough for 4.5:1 on
// the white ground).
inline constexpr QRgb PlayerOneColor = 0xFF0000FFu;
inline constexpr QRgb PlayerTwoColor = 0xFFFF0000u;
inline constexpr QRgb EquilibriumColor = 0xFF00A651u;
inline constexpr QRgb EquilibriumFillColor = 0xFFB8E8CCu; // a whole rectangle of equilibria, shaded
inline constexpr QRgb DiagramTextColor = 0xFF202020u;
inline constexpr QRgb DiagramGround = 0xFFFFFFFFu;
// A checked profile: orange, apart from both players' colours and the
// equilibria's green, and drawn with a dark outline so that no curve hides
// it.
inline constexpr QRgb CheckMarkColor = 0xFFF08C00u;
// A player's best response over the whole square: the player's colour at
// this opacity, so the lines stay readable on it.
inline constexpr int IndifferenceAlpha = 40;

// The words of the legend, given by the window in the user's language.
struct DiagramLegend {
    QString playerOne; // player 1's best response
    QString playerTwo; // player 2's best response
    QString equilibria;
};

// A text the drawing writes: where its box lies, what it writes there, and
// the whole text, longer when the box could not hold it and the end was
// left out ("…"); hovering shows the whole text.
struct DiagramText {
    QRectF box;
    QString text;
    QString whole;
    [[nodiscard]] bool Shortened() const { return text != whole; }
};

// One entry of the legend: its swatch and its words.
struct LegendEntry {
    QRectF swatch;
    DiagramText label;
};

// Where the drawing puts things inside the rectangle it is given: the unit
// square's place, the text size, the legend's entries and every text of
// the axes. The same for the drawing, the hit test and the tests.
//
// The square keeps at least 60 % of the bounds' shorter side whatever the
// labels say: q* stands beside its guide only where that leaves the square
// as large as a line of its own below the diagram would, and a label too
// long for its line is shortened (see DiagramText). The legend breaks into
// as many lines as its entries need, and keeps the place of the
// equilibria's entry when that is hidden, so that the square stays where
// it is. Every text keeps clear of the marks that can sit at the corners
// and on the edges (an equilibrium's dot, a checked profile's).
class DiagramGeometry {
public:
    DiagramGeometry(const QRectF& bounds, const GameAtN& game, const DiagramLegend& legend = {});

    // The unit square in the bounds' coordinates: (0, 0) at its bottom left.
    [[nodiscard]] const QRectF& Square() const { return square_; }
    [[nodiscard]] QPointF ToPoint(double p, double q) const;
    [[nodiscard]] QPointF ToPoint(const Rational& p, const Rational& q) const;
    [[nodiscard]] const QFont& Font() const { return font_; }
    // Widths of the marks: a segment of equilibria, the curves, a dot's radius.
    [[nodiscard]] qreal SegmentWidth() const { return segmentWidth_; }
    [[nodiscard]] qreal CurveWidth() const { return curveWidth_; }
    [[nodiscard]] qreal DotRadius() const { return dotRadius_; }
    // The radius of a checked profile's dot.
    [[nodiscard]] qreal CheckRadius() const { return dotRadius_ * 1.2; }
    [[nodiscard]] const QRectF& LegendBox() const { return legend_; }
    // Player 1's, player 2's and the equilibria's entries.
    [[nodiscard]] const std::vector<LegendEntry>& LegendEntries() const { return entries_; }
    // The axes' texts: 0 and 1 on both, the letters p and q, and q* and p*
    // where they lie inside (0, 1).
    [[nodiscard]] const std::vector<DiagramText>& AxisTexts() const { return texts_; }

private:
    QRectF bounds_;
    QRectF square_;
    QRectF legend_;
    std::vector<LegendEntry> entries_;
    std::vector<DiagramText> texts_;
    QFont font_;
    qreal segmentWidth_ = 0;
    qreal curveWidth_ = 0;
    qreal dotRadius_ = 0;
};

// A profile (p, q) the student checked. An equilibrium is a filled dot; any
// other profile a hollow dot with an arrow towards where each player who
// gains would go: player 1 to S11 is p = 1, to S12 p = 0; player 2 to S21
// is q = 1, to S22 q = 0.
struct CheckMark {
    Rational p;
    Rational q;
    bool equilibrium = false;
    std::optional<Rational> targetP; // where player 1 gains by deviating
    std::optional<Rational> targetQ; // where player 2 gains by deviating
    Rational u1; // the profile's expected payoffs
    Rational u2;
};

// The mark of a profile from its check.
CheckMark MarkOf(const Rational& p, const Rational& q, const ProfileCheck& check);

// What the diagram marks besides the curves.
struct DiagramMarks {
    std::optional<CheckMark> check;
    // Leaves the equilibria unmarked (and out of the legend), for a student
    // who is still finding them.
    bool hideEquilibria = false;
    // Leaves the best-response curves (and a whole square of indifference)
    // undrawn, and their lines of the legend empty, for an exercise.
    bool hideCurves = false;
};

// Whether a player's best response is the whole square at n: player 1 when
// a = c = 0, player 2 when d = e = 0 (player is 1 or 2).
bool IndifferentEverywhere(const GameAtN& game, int player);

// Draws the whole diagram into `bounds`, ground included.
void DrawResponseDiagram(QPainter& painter, const QRectF& bounds, const GameAtN& game, const DiagramLegend& legend,
    const DiagramMarks& marks = {});

// Whether `point` (in the bounds' coordinates) lies on the check mark's dot;
// `legend` as drawn, since its lines move the square.
bool OnCheckMark(
    const QRectF& bounds, const GameAtN& game, const CheckMark& mark, QPointF point, const DiagramLegend& legend = {});

// The piece of equilibria under `point` (in the bounds' coordinates) as an
// index into game.pieces: a dot or a thick segment within its drawn size, a
// shaded rectangle anywhere inside. Dots win over segments, segments over
// rectangles, as they are drawn on top. `legend` as drawn.
std::optional<std::size_t> PieceAt(
    const QRectF& bounds, const GameAtN& game, QPointF point, const DiagramLegend& legend = {});

// The whole text of a shortened text under `point`, or none.
QString ShortenedTextAt(const QRectF& bounds, const GameAtN& game, QPointF point, const DiagramLegend& legend = {});

} // namespace nash2x2
