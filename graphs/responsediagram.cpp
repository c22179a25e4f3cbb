// SPDX-License-Identifier: MIT
#include "graphs/responsediagram.h"

#include "graphs/diagrams.h"
#include "graphs/fonts.h"
#include "graphs/rationaltext.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace nash2x2 {

namespace {

// The ends are left out because the axes already write 0 and 1 there. A value that does not exist
// counts as outside, so callers may dereference it once this returns true.
bool Inside(const std::optional<Rational>& value)
{
    return value && *value > 0 && *value < 1;
}

QString QStarLabel(const GameAtN& game)
{
    // An empty string means that there is no label, which the layout tests with isEmpty() before
    // it reserves room or places a text.
    return Inside(game.qStar) ? QStringLiteral("q* = ") + RationalQString(*game.qStar) : QString();
}

QString PStarLabel(const GameAtN& game)
{
    return Inside(game.pStar) ? QStringLiteral("p* = ") + RationalQString(*game.pStar) : QString();
}

enum class Shape { Point, Segment, Rectangle };

Shape ShapeOf(const ExactPiece& piece)
{
    // Each of the two ranges that is a single point adds one: both give a dot, one gives a
    // segment, none a rectangle.
    const int points = piece.shape.p.IsPoint() + piece.shape.q.IsPoint();
    return points == 2 ? Shape::Point : (points == 1 ? Shape::Segment : Shape::Rectangle);
}

// The distance to the segment itself, not to the endless line through it. From (0, 0) to (10, 0),
// the point (13, 4) projects to t = 1.3, is held at 1 and is 5 away. When both ends coincide, t
// stays 0 and this is the distance to that point, which PieceAt() uses for dots.
qreal Distance(QPointF point, QPointF from, QPointF to)
{
    const QPointF along = to - from;
    const qreal length2 = QPointF::dotProduct(along, along);
    qreal t = length2 > 0 ? QPointF::dotProduct(point - from, along) / length2 : 0;
    t = std::clamp<qreal>(t, 0, 1);
    const QPointF nearest = from + t * along;
    return std::hypot(point.x() - nearest.x(), point.y() - nearest.y());
}

} // namespace

// Each step needs the one before: the bounds give the text size, the text size the legend's lines,
// these and the labels' widths the margins, the margins the square, and the square the places of
// the axes' texts. Nothing is painted here, so that a hit test can repeat the layout from the same
// arguments.
DiagramGeometry::DiagramGeometry(const QRectF& bounds, const GameAtN& game, const DiagramLegend& legend)
    : bounds_(bounds)
{
    const qreal base = std::min(bounds.width(), bounds.height());
    // The text grows with the shorter side within limits: 400 would give 10 and is raised to 11,
    // 800 gives 20, and from 960 on it stays at 24.
    const qreal pixel = std::clamp(base / 40.0, 11.0, 24.0);
    font_ = WindowFont();
    font_.setPixelSize(static_cast<int>(pixel));
    font_.setStyleStrategy(QFont::PreferAntialias);
    curveWidth_ = std::max(2.0, pixel / 6.0);
    segmentWidth_ = pixel * 0.9;
    dotRadius_ = pixel * 0.5;

    // Measured only after the pixel size is set, as every width and line height below depends on
    // it.
    const QFontMetricsF metrics(font_);
    const qreal line = metrics.height();
    const qreal pad = pixel * 0.6;
    const qreal tick = pixel * 0.4;
    // From the square's edge to a text beside it: past the tick, and past
    // a checked profile's dot (the largest mark) on the edge.
    const qreal clear = std::max(tick, CheckRadius() + 1.5) + 2;
    const qreal room = std::max(0.0, bounds.width() - 2 * pad); // a whole line's width
    // The box is measured from the text that is really written, shortened or not, and lies at the
    // origin until the caller moves it. `whole` keeps the full words, from which Shortened() can
    // tell the difference.
    const auto fitted = [&metrics, line](const QString& whole, qreal width) {
        DiagramText text;
        text.whole = whole;
        text.text = metrics.horizontalAdvance(whole) <= width
            ? whole
            : metrics.elidedText(whole, Qt::ElideRight, std::max(0.0, width));
        text.box = QRectF(0, 0, metrics.horizontalAdvance(text.text), line);
        return text;
    };

    // The legend's entries, on as many lines as they need.
    const qreal swatch = pixel * 1.8;
    const qreal gap = pixel * 0.5;
    qreal x = 0;
    int row = 0;
    // The order is fixed: DrawLegend() tells the entries apart by their index, 0 and 1 for the
    // players and 2 for the equilibria.
    for (const QString* words : {&legend.playerOne, &legend.playerTwo, &legend.equilibria}) {
        // The label may take what the swatch and the gap leave of a full line, so a long one is
        // shortened instead of running over the edge.
        DiagramText label = fitted(*words, room - swatch - gap);
        const qreal width = swatch + gap + label.box.width();
        // An entry moves to a new line only when something already stands before it; the first on
        // a line stays, however wide, as a new line would give it no more room.
        if (x > 0 && x + width > room) {
            x = 0;
            ++row;
        }
        const qreal top = bounds.top() + pad / 2 + row * line;
        LegendEntry entry;
        entry.swatch = QRectF(bounds.left() + pad + x, top, swatch, line);
        label.box.moveTopLeft(QPointF(entry.swatch.right() + gap, top));
        entry.label = label;
        entries_.push_back(entry);
        x += width + 2 * gap;
    }
    // `row` is the index of the last line in use, so there is one line more than its value.
    legend_ = QRectF(bounds.left() + pad, bounds.top() + pad / 2, room, (row + 1) * line);

    // Left: the q axis's 0 and 1, and the letter q above the 1, which is
    // centred on the square's top; top: the legend; bottom: 0, 1 and the
    // letter p, then p* on a row of its own, so that it never covers them;
    // right: q* beside its guide, or else on a line of its own at the
    // bottom.
    const QString qStar = QStarLabel(game);
    const qreal letters = std::max({metrics.horizontalAdvance(QStringLiteral("0")),
        metrics.horizontalAdvance(QStringLiteral("1")), metrics.horizontalAdvance(QStringLiteral("q"))});
    const qreal left = pad + letters + clear;
    // The letter q's box ends half a line and one pixel above the square and is a line high, which
    // makes the 1.5 lines and the 1. Its upper edge then lies just half a pad below the legend.
    const qreal top = legend_.bottom() - bounds.top() + pad / 2 + 1.5 * line + 1;
    // Two rows are reserved even when there is no p*, so the square does not change its size as p*
    // comes and goes.
    const qreal bottom = clear + 2 * line + pad;
    const qreal rightPlain = clear + metrics.horizontalAdvance(QStringLiteral("p")) + pad;
    const qreal rightBeside = std::max(rightPlain, clear + metrics.horizontalAdvance(qStar) + pad);
    // The side of the largest square that fits for a given right margin, with `below` as extra
    // height under the usual bottom margin.
    const auto sideFor = [&](qreal right, qreal below) {
        return std::min(bounds.width() - left - right, bounds.height() - top - bottom - below);
    };
    // Beside its guide where q* keeps the square nearly as large as it would
    // be without it (and at least 60 % of the bounds), or as large as a
    // line of its own leaves it.
    const qreal besideSide = sideFor(rightBeside, 0);
    // For example, with a base of 600 and a side of 400 without q*, a label beside the guide is
    // accepted from max(360, 340) = 360 on. Below that it is still accepted if a line of its own
    // would leave the square no larger.
    const bool beside = qStar.isEmpty() || besideSide >= sideFor(rightPlain, line)
        || besideSide >= std::max(0.6 * base, 0.85 * sideFor(rightPlain, 0));
    const qreal right = beside ? rightBeside : rightPlain;
    // In bounds too small for the margins the side would be zero or negative; one pixel keeps the
    // square valid for the conversions and the drawing.
    const qreal side = std::max(1.0, sideFor(right, beside ? 0 : line));
    // Where the height limits the square, the width left over is shared equally between both
    // sides.
    const qreal squareX = bounds.left() + left + std::max(0.0, (bounds.width() - left - right - side) / 2);
    square_ = QRectF(squareX, bounds.top() + top, side, side);

    // The texts, each at the point its box is aligned to.
    const auto add = [this](DiagramText text, QPointF anchor, Qt::Alignment align) {
        QPointF at = anchor;
        // Left and top alignment need no step of their own, as the box's top left corner is then
        // the anchor itself.
        if (align & Qt::AlignHCenter)
            at.rx() -= text.box.width() / 2;
        else if (align & Qt::AlignRight)
            at.rx() -= text.box.width();
        if (align & Qt::AlignVCenter)
            at.ry() -= text.box.height() / 2;
        else if (align & Qt::AlignBottom)
            at.ry() -= text.box.height();
        text.box.moveTopLeft(at);
        texts_.push_back(text);
        // The pointer holds only until the next call, since a later push_back() may move the
        // elements. Use it at once, as the p* label does.
        return &texts_.back();
    };
    // With no limit on the width, nothing is shortened. This is for the single characters and for
    // a q* whose margin was computed from its full width.
    const auto whole = [&fitted](const QString& text) { return fitted(text, std::numeric_limits<qreal>::max()); };
    const qreal rowOne = square_.bottom() + clear;
    // This text must stay the first one added: DrawAxes() takes the bottom of AxisTexts().front()
    // as the place where the guide at p* ends.
    add(whole(QStringLiteral("0")), {square_.left(), rowOne}, Qt::AlignHCenter | Qt::AlignTop);
    add(whole(QStringLiteral("1")), {square_.right(), rowOne}, Qt::AlignHCenter | Qt::AlignTop);
    add(whole(QStringLiteral("p")), {square_.right() + clear, rowOne}, Qt::AlignLeft | Qt::AlignTop);
    add(whole(QStringLiteral("0")), {square_.left() - clear, square_.bottom()}, Qt::AlignRight | Qt::AlignVCenter);
    add(whole(QStringLiteral("1")), {square_.left() - clear, square_.top()}, Qt::AlignRight | Qt::AlignVCenter);
    add(whole(QStringLiteral("q")), {square_.left() - clear, square_.top() - line / 2 - 1},
        Qt::AlignRight | Qt::AlignBottom);
    if (!qStar.isEmpty()) {
        // The label beside the guide is centred on its height. Otherwise it goes two lines below
        // the axis numbers, under the row of p*, into the extra line that was reserved when the
        // side was computed.
        if (beside)
            add(whole(qStar), ToPoint(1.0, game.qStar->get_d()) + QPointF(clear, 0), Qt::AlignLeft | Qt::AlignVCenter);
        else
            add(fitted(qStar, room), {bounds.left() + pad, rowOne + 2 * line}, Qt::AlignLeft | Qt::AlignTop);
    }
    const QString pStar = PStarLabel(game);
    if (!pStar.isEmpty()) {
        // Under its guide, moved sideways as far as it must to stay inside.
        DiagramText* text = add(fitted(pStar, room), {ToPoint(game.pStar->get_d(), 0.0).x(), rowOne + line},
            Qt::AlignHCenter | Qt::AlignTop);
        const qreal low = bounds.left() + pad;
        // std::clamp() needs its lower limit not to exceed the upper one, which a label as wide as
        // the bounds could otherwise cause; it then simply starts at the left pad.
        const qreal high = std::max(low, bounds.right() - pad - text->box.width());
        text->box.moveLeft(std::clamp(text->box.left(), low, high));
    }
}

QPointF DiagramGeometry::ToPoint(double p, double q) const
{
    // Screen coordinates grow downwards and q grows upwards, so q is subtracted from the bottom.
    // In a square of side 200 with its top left corner at (100, 50), the profile (0.25, 0.5) lies
    // at (150, 150).
    return {square_.left() + p * square_.width(), square_.bottom() - q * square_.height()};
}

QPointF DiagramGeometry::ToPoint(const Rational& p, const Rational& q) const
{
    // The exact values become floating point only here, at the last step before the screen.
    return ToPoint(p.get_d(), q.get_d());
}

namespace {

// The points carry their coordinates in a form that EndValue() resolves with the game's p* and q*.
// The curve's kind is therefore chosen by the caller, and only its position depends on the numbers
// of this game.
void DrawCurve(QPainter& painter, const DiagramGeometry& geometry, const GameAtN& game,
    const std::vector<CurvePoint>& points, QColor color, qreal width)
{
    QPainterPath path;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPointF at = geometry.ToPoint(EndValue(points[i].p, game.pStar), EndValue(points[i].q, game.qStar));
        if (i == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // drawPath() also fills with the current brush, so a brush left from an earlier step would
    // fill the area that the line encloses.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

// Draws the pieces of one shape and passes over the others, so that the caller can put rectangles
// and segments under the curves and dots over them.
void DrawMarks(QPainter& painter, const DiagramGeometry& geometry, const GameAtN& game, Shape shape)
{
    const QColor color = QColor::fromRgba(EquilibriumColor);
    for (const ExactPiece& piece : game.pieces) {
        if (ShapeOf(piece) != shape)
            continue;
        const QPointF low = geometry.ToPoint(piece.p.low, piece.q.low);
        const QPointF high = geometry.ToPoint(piece.p.high, piece.q.high);
        switch (shape) {
        case Shape::Rectangle:
            painter.setPen(QPen(color, geometry.CurveWidth()));
            painter.setBrush(QColor::fromRgba(EquilibriumFillColor));
            // The low corner is at the bottom on the screen, so the rectangle built from the two
            // corners has a negative height until it is normalized.
            painter.drawRect(QRectF(low, high).normalized());
            break;
        case Shape::Segment:
            painter.setPen(QPen(color, geometry.SegmentWidth(), Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(low, high);
            break;
        case Shape::Point:
            // Both ranges of a dot are single values, so its low corner is its centre; the dark
            // outline sets it off from the curves that cross there.
            painter.setPen(QPen(QColor::fromRgba(DiagramTextColor), geometry.CurveWidth() / 2));
            painter.setBrush(color);
            painter.drawEllipse(low, geometry.DotRadius(), geometry.DotRadius());
            break;
        }
    }
}

void DrawAxes(QPainter& painter, const DiagramGeometry& geometry, const GameAtN& game)
{
    const QRectF square = geometry.Square();
    const qreal tick = geometry.Font().pixelSize() * 0.4;
    const QColor text = QColor::fromRgba(DiagramTextColor);

    // The square's open sides and the guides at q* and p*, dashed and light,
    // under everything else.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 1, Qt::DashLine));
    painter.drawLine(square.topLeft(), square.topRight());
    painter.drawLine(square.topRight(), square.bottomRight());
    if (Inside(game.qStar)) {
        // Only the height is used, so any p would do here; the guide at p* below does the same
        // with q.
        const qreal y = geometry.ToPoint(Rational(0), *game.qStar).y();
        painter.drawLine(QPointF(square.left(), y), QPointF(square.right() + tick, y));
    }
    if (Inside(game.pStar)) {
        // Down to the row of p*'s label.
        const qreal x = geometry.ToPoint(*game.pStar, Rational(0)).x();
        // The first text is the 0 of the p axis. The bottom of its box is the top of the next row,
        // where the label of p* stands, so the guide passes through the row of numbers and stops
        // at its label.
        const qreal end = geometry.AxisTexts().front().box.bottom();
        painter.drawLine(QPointF(x, square.top()), QPointF(x, end));
    }

    // The two axes come after the dashed lines, so they cover the guides where these meet them.
    // The short strokes that follow mark the value 1 on each axis.
    painter.setPen(QPen(text, 1.5));
    painter.drawLine(square.bottomLeft(), square.bottomRight());
    painter.drawLine(square.bottomLeft(), square.topLeft());
    painter.drawLine(QPointF(square.left() - tick, square.top()), square.topLeft());
    painter.drawLine(square.bottomRight(), QPointF(square.right(), square.bottom() + tick));

    painter.setFont(geometry.Font());
    // The boxes have the exact width of their texts; the extra pixel on the right leaves room for
    // rounding.
    for (const DiagramText& label : geometry.AxisTexts())
        painter.drawText(label.box.adjusted(0, 0, 1, 0), Qt::AlignLeft | Qt::AlignTop, label.text);
}

QColor Indifference(QRgb player)
{
    QColor color = QColor::fromRgba(player);
    color.setAlpha(IndifferenceAlpha);
    return color;
}

// When both players are indifferent, both tints are laid over each other and remain visible, as
// neither is opaque.
void DrawIndifference(QPainter& painter, const DiagramGeometry& geometry, const GameAtN& game)
{
    for (const int player : {1, 2}) {
        if (IndifferentEverywhere(game, player))
            painter.fillRect(geometry.Square(), Indifference(player == 1 ? PlayerOneColor : PlayerTwoColor));
    }
}

qreal CheckMarkRadius(const DiagramGeometry& geometry)
{
    return geometry.CheckRadius();
}

// An arrow from the edge of the check mark's dot towards `target`, at least
// long enough to read when the target lies close by.
void DrawDeviation(QPainter& painter, const DiagramGeometry& geometry, QPointF from, QPointF target)
{
    const qreal radius = CheckMarkRadius(geometry);
    const QPointF along = target - from;
    const qreal length = std::hypot(along.x(), along.y());
    // A target on the profile itself gives no direction, and the division below would be by zero.
    if (length <= 0)
        return;
    const QPointF unit = along / length;
    const QPointF start = from + unit * radius;
    // Measured from the dot's centre, so with a radius of 6 the tip is at least 21 pixels away,
    // and 15 of these lie outside the dot. For a close target the arrow therefore points past it.
    const QPointF end = from + unit * std::max(length, 3.5 * radius);
    const qreal head = radius * 1.3;
    // The direction turned by a right angle, used to spread the base of the head to both sides of
    // the shaft.
    const QPointF across(-unit.y(), unit.x());
    const QPointF headBase = end - unit * head;
    const QColor dark = QColor::fromRgba(DiagramTextColor);
    const QColor color = QColor::fromRgba(CheckMarkColor);
    // At a text size of 24 this gives 7.2 pixels against the 6.4 of player 1's line, and the
    // outline adds one more on each side, so the arrow shows beside a curve drawn along it.
    const qreal width = std::max(geometry.CurveWidth() * 1.6, geometry.DotRadius() * 0.6);
    QPolygonF arrowHead;
    arrowHead << end << headBase + across * head * 0.5 << headBase - across * head * 0.5;
    // A dark outline first, then the arrow in its colour over it, so that
    // it stands out on any curve and no seam shows between shaft and head.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(dark, width + 2, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(start, headBase);
    // Half of this pen's width falls outside the polygon, which gives the head the same outline of
    // one pixel as the shaft.
    painter.setPen(QPen(dark, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(dark);
    painter.drawPolygon(arrowHead);
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
    // The shaft runs one pixel into the head, as two edges that only touch would show a faint seam
    // under antialiasing.
    painter.drawLine(start, headBase + unit);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(arrowHead);
}

// The arrows lie under the best-response lines, which often run along
// them: wider than the lines, they show on both sides of a line drawn over
// them.
void DrawDeviations(QPainter& painter, const DiagramGeometry& geometry, const CheckMark& mark)
{
    const QPointF at = geometry.ToPoint(mark.p, mark.q);
    // Each arrow changes one coordinate and keeps the other: player 1's runs horizontally, player
    // 2's vertically. A profile from which both gain gets two arrows, and one without targets gets
    // none.
    if (mark.targetP)
        DrawDeviation(painter, geometry, at, geometry.ToPoint(*mark.targetP, mark.q));
    if (mark.targetQ)
        DrawDeviation(painter, geometry, at, geometry.ToPoint(mark.p, *mark.targetQ));
}

void DrawCheckMark(QPainter& painter, const DiagramGeometry& geometry, const CheckMark& mark)
{
    // The position is converted just as in DrawDeviations(), so that the dot sits where the arrows
    // start although the curves are drawn between the two calls.
    const QPointF at = geometry.ToPoint(mark.p, mark.q);
    const qreal radius = CheckMarkRadius(geometry);
    painter.setPen(QPen(QColor::fromRgba(DiagramTextColor), 1.5));
    painter.setBrush(QColor::fromRgba(CheckMarkColor));
    painter.drawEllipse(at, radius, radius);
    if (!mark.equilibrium) {
        // Hollow: a thick ring around the ground's colour.
        painter.setPen(QPen(QColor::fromRgba(DiagramTextColor), 1));
        painter.setBrush(QColor::fromRgba(DiagramGround));
        painter.drawEllipse(at, radius * 0.5, radius * 0.5);
    }
}

// Both flags only leave entries unpainted. The geometry has laid out all three, so the remaining
// ones keep their places when something is hidden.
void DrawLegend(
    QPainter& painter, const DiagramGeometry& geometry, const GameAtN& game, bool withCurves, bool withEquilibria)
{
    const std::vector<LegendEntry>& entries = geometry.LegendEntries();
    const qreal gap = geometry.Font().pixelSize() * 0.5;
    // A player whose best response is the whole square has it shaded behind
    // the line, as in the square.
    const auto shade = [&](QRectF r, int player) {
        if (IndifferentEverywhere(game, player))
            painter.fillRect(r, Indifference(player == 1 ? PlayerOneColor : PlayerTwoColor));
    };
    painter.setFont(geometry.Font());
    // The equilibria's entry is the last, so hiding it ends the loop early, while hidden curves
    // skip the first two and still let the third be drawn.
    for (std::size_t i = 0; i < entries.size() && (i < 2 || withEquilibria); ++i) {
        if (i < 2 && !withCurves)
            continue;
        const QRectF r = entries[i].swatch;
        const qreal middle = r.center().y();
        if (i == 0) {
            shade(r, 1);
            // The same widths as in the diagram, 1.6 times the curve's for player 1 and the plain
            // width for player 2, so that the lines can also be told apart by thickness.
            painter.setPen(
                QPen(QColor::fromRgba(PlayerOneColor), geometry.CurveWidth() * 1.6, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(r.left(), middle), QPointF(r.right(), middle));
        } else if (i == 1) {
            shade(r, 2);
            painter.setPen(QPen(QColor::fromRgba(PlayerTwoColor), geometry.CurveWidth(), Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(r.left(), middle), QPointF(r.right(), middle));
        } else {
            painter.setPen(
                QPen(QColor::fromRgba(EquilibriumColor), geometry.SegmentWidth() * 0.8, Qt::SolidLine, Qt::RoundCap));
            // Round caps add half the pen's width at each end; drawing the line shorter by `gap`
            // on both sides keeps them within the swatch.
            painter.drawLine(QPointF(r.left() + gap, middle), QPointF(r.right() - gap, middle));
        }
        const DiagramText& label = entries[i].label;
        painter.setPen(QColor::fromRgba(DiagramTextColor));
        painter.drawText(label.box.adjusted(0, 0, 1, 0), Qt::AlignLeft | Qt::AlignVCenter, label.text);
    }
}

} // namespace

// The list of players starts at 0 for player 1. A player without a deviation leaves the target
// empty, and DrawDeviations() then draws no arrow for them.
CheckMark MarkOf(const Rational& p, const Rational& q, const ProfileCheck& check)
{
    CheckMark mark;
    mark.p = p;
    mark.q = q;
    mark.equilibrium = check.equilibrium;
    // A pure strategy is a corner value of the probability: S11 gives p = 1 and any other strategy
    // p = 0. Player 2's S21 gives q = 1 in the same way.
    if (const std::optional<Strategy> to = check.players[0].deviation)
        mark.targetP = Rational(*to == Strategy::S11 ? 1 : 0);
    if (const std::optional<Strategy> to = check.players[1].deviation)
        mark.targetQ = Rational(*to == Strategy::S21 ? 1 : 0);
    mark.u1 = check.players[0].payoff;
    mark.u2 = check.players[1].payoff;
    return mark;
}

bool IndifferentEverywhere(const GameAtN& game, int player)
{
    const DifferencesAtN& d = game.differences;
    // Any value other than 1 is taken as player 2. The comparison with zero is meant for exact
    // numbers, as a rounded difference would make this flicker.
    return player == 1 ? d.a == 0 && d.c == 0 : d.d == 0 && d.e == 0;
}

// The layers are painted from the ground up, and their order decides what stays visible: tints,
// axes and guides, shaded rectangles and thick segments, deviation arrows, curves, dots, the
// checked profile and last the legend. PieceAt() searches in the matching order, so a change here
// must be made there too.
void DrawResponseDiagram(QPainter& painter, const QRectF& bounds, const GameAtN& game, const DiagramLegend& legend,
    const DiagramMarks& marks)
{
    // Pen, brush, font and render hints all change below; the matching restore() hands the painter
    // back as the caller had it.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(bounds, QColor::fromRgba(DiagramGround));
    const DiagramGeometry geometry(bounds, game, legend);
    const bool curves = !marks.hideCurves;
    if (curves)
        DrawIndifference(painter, geometry, game);
    DrawAxes(painter, geometry, game);
    const bool equilibria = !marks.hideEquilibria;
    if (equilibria) {
        DrawMarks(painter, geometry, game, Shape::Rectangle);
        DrawMarks(painter, geometry, game, Shape::Segment);
    }
    if (marks.check)
        DrawDeviations(painter, geometry, *marks.check);
    const DifferencesAtN& d = game.differences;
    if (curves) {
        // Only the signs of the differences choose a curve's form. Player 1's wider line goes
        // first, so that where both curves run together it still shows on either side of player
        // 2's. Mind the arguments: player 2's curve takes e before d.
        DrawCurve(painter, geometry, game, PlayerOneCurve(sgn(d.a), sgn(d.c)), QColor::fromRgba(PlayerOneColor),
            geometry.CurveWidth() * 1.6);
        DrawCurve(painter, geometry, game, PlayerTwoCurve(sgn(d.e), sgn(d.d)), QColor::fromRgba(PlayerTwoColor),
            geometry.CurveWidth());
    }
    // The dots wait until the curves are drawn, since otherwise the lines crossing at an
    // equilibrium would cover it.
    if (equilibria)
        DrawMarks(painter, geometry, game, Shape::Point);
    if (marks.check)
        DrawCheckMark(painter, geometry, *marks.check);
    DrawLegend(painter, geometry, game, curves, equilibria);
    painter.restore();
}

bool OnCheckMark(
    const QRectF& bounds, const GameAtN& game, const CheckMark& mark, QPointF point, const DiagramLegend& legend)
{
    // The layout is computed anew from the arguments, so these must be the ones used for the
    // drawing; another legend could break into more lines and move the square.
    const DiagramGeometry geometry(bounds, game, legend);
    const QPointF at = geometry.ToPoint(mark.p, mark.q);
    // One pixel more than the radius also accepts a point on the dot's outline.
    return std::hypot(point.x() - at.x(), point.y() - at.y()) <= geometry.CheckRadius() + 1;
}

QString ShortenedTextAt(const QRectF& bounds, const GameAtN& game, QPointF point, const DiagramLegend& legend)
{
    const DiagramGeometry geometry(bounds, game, legend);
    // A copy, so that the legend's labels can be added and all texts searched in one pass.
    std::vector<DiagramText> texts = geometry.AxisTexts();
    for (const LegendEntry& entry : geometry.LegendEntries())
        texts.push_back(entry.label);
    for (const DiagramText& text : texts) {
        // A text that is written in full is passed over, and if nothing matches the result is a
        // null string.
        if (text.Shortened() && text.box.contains(point))
            return text.whole;
    }
    return {};
}

std::optional<std::size_t> PieceAt(
    const QRectF& bounds, const GameAtN& game, QPointF point, const DiagramLegend& legend)
{
    const DiagramGeometry geometry(bounds, game, legend);
    // The reverse of the drawing order, so that the piece seen on top is found first. Among pieces
    // of the same shape the lowest index wins.
    for (const Shape shape : {Shape::Point, Shape::Segment, Shape::Rectangle}) {
        for (std::size_t i = 0; i < game.pieces.size(); ++i) {
            const ExactPiece& piece = game.pieces[i];
            if (ShapeOf(piece) != shape)
                continue;
            const QPointF low = geometry.ToPoint(piece.p.low, piece.q.low);
            const QPointF high = geometry.ToPoint(piece.p.high, piece.q.high);
            // Dots and segments accept one pixel beyond their drawn size: a segment 18 pixels wide
            // is hit up to 10 pixels from its middle line. A rectangle has no such margin.
            const bool hit = shape == Shape::Point ? Distance(point, low, low) <= geometry.DotRadius() + 1
                : shape == Shape::Segment          ? Distance(point, low, high) <= geometry.SegmentWidth() / 2 + 1
                                                   : QRectF(low, high).normalized().contains(point);
            if (hit)
                return i;
        }
    }
    return std::nullopt;
}

} // namespace nash2x2
