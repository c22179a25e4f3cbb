// SPDX-License-Identifier: MIT
#include "graphs/responsediagram.h"

#include "graphs/diagrams.h"
#include "graphs/fonts.h"
#include "graphs/rationaltext.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace nash2x2 {

namespace {

bool Inside(const std::optional<Rational>& value)
{
    return value && *value > 0 && *value < 1;
}

QString QStarLabel(const GameAtN& game)
{
    return Inside(game.qStar) ? QStringLiteral("q* = ") + RationalQString(*game.qStar) : QString();
}

QString PStarLabel(const GameAtN& game)
{
    return Inside(game.pStar) ? QStringLiteral("p* = ") + RationalQString(*game.pStar) : QString();
}

enum class Shape { Point, Segment, Rectangle };

Shape ShapeOf(const ExactPiece& piece)
{
    const int points = piece.shape.p.IsPoint() + piece.shape.q.IsPoint();
    return points == 2 ? Shape::Point : (points == 1 ? Shape::Segment : Shape::Rectangle);
}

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

DiagramGeometry::DiagramGeometry(const QRectF& bounds, const GameAtN& game)
    : bounds_(bounds)
{
    const qreal base = std::min(bounds.width(), bounds.height());
    const qreal pixel = std::clamp(base / 40.0, 11.0, 24.0);
    font_ = WindowFont();
    font_.setPixelSize(static_cast<int>(pixel));
    font_.setStyleStrategy(QFont::PreferAntialias);
    curveWidth_ = std::max(2.0, pixel / 6.0);
    segmentWidth_ = pixel * 0.9;
    dotRadius_ = pixel * 0.5;

    const QFontMetricsF metrics(font_);
    const qreal line = metrics.height();
    const qreal pad = pixel * 0.6;
    const qreal tick = pixel * 0.4;
    legend_ = QRectF(bounds.left() + pad, bounds.top() + pad / 2, std::max(0.0, bounds.width() - 2 * pad), line);
    // Left: the q axis's 0 and 1; right: q* beside its guide and the letter
    // p; top: the legend and the letter q; bottom: 0, 1, then p* on a row of
    // its own, so that it never covers them.
    const qreal left = pad + tick + metrics.horizontalAdvance(QStringLiteral("0")) + pad;
    const qreal right = pad
        + std::max(metrics.horizontalAdvance(QStringLiteral("p")), metrics.horizontalAdvance(QStarLabel(game))) + tick
        + pad;
    const qreal top = pad / 2 + line + pad + line;
    const qreal bottom = tick + 2 * line + pad;
    const qreal side = std::max(1.0, std::min(bounds.width() - left - right, bounds.height() - top - bottom));
    const qreal x = bounds.left() + left + std::max(0.0, (bounds.width() - left - right - side) / 2);
    square_ = QRectF(x, bounds.top() + top, side, side);
}

QPointF DiagramGeometry::ToPoint(double p, double q) const
{
    return {square_.left() + p * square_.width(), square_.bottom() - q * square_.height()};
}

QPointF DiagramGeometry::ToPoint(const Rational& p, const Rational& q) const
{
    return ToPoint(p.get_d(), q.get_d());
}

namespace {

Rational EndValue(End end, const std::optional<Rational>& root)
{
    switch (end) {
    case End::Zero:
        return 0;
    case End::One:
        return 1;
    case End::Root:
        break;
    }
    return root.value_or(Rational(0));
}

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
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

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
            painter.drawRect(QRectF(low, high).normalized());
            break;
        case Shape::Segment:
            painter.setPen(QPen(color, geometry.SegmentWidth(), Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(low, high);
            break;
        case Shape::Point:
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
    const QFontMetricsF metrics(geometry.Font());
    const qreal line = metrics.height();
    const qreal tick = geometry.Font().pixelSize() * 0.4;
    const QColor text = QColor::fromRgba(DiagramTextColor);

    // The square's open sides and the guides at q* and p*, dashed and light,
    // under everything else.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 1, Qt::DashLine));
    painter.drawLine(square.topLeft(), square.topRight());
    painter.drawLine(square.topRight(), square.bottomRight());
    if (Inside(game.qStar)) {
        const qreal y = geometry.ToPoint(Rational(0), *game.qStar).y();
        painter.drawLine(QPointF(square.left(), y), QPointF(square.right() + tick, y));
    }
    if (Inside(game.pStar)) {
        const qreal x = geometry.ToPoint(*game.pStar, Rational(0)).x();
        painter.drawLine(QPointF(x, square.top()), QPointF(x, square.bottom() + tick + line));
    }

    painter.setPen(QPen(text, 1.5));
    painter.drawLine(square.bottomLeft(), square.bottomRight());
    painter.drawLine(square.bottomLeft(), square.topLeft());
    painter.drawLine(QPointF(square.left() - tick, square.top()), square.topLeft());
    painter.drawLine(square.bottomRight(), QPointF(square.right(), square.bottom() + tick));

    painter.setFont(geometry.Font());
    const auto write = [&painter, &metrics](QPointF anchor, const QString& label, Qt::Alignment align) {
        // anchor: the point the text's box is aligned to.
        const qreal width = metrics.horizontalAdvance(label);
        const qreal height = metrics.height();
        qreal x = anchor.x();
        if (align & Qt::AlignHCenter)
            x -= width / 2;
        else if (align & Qt::AlignRight)
            x -= width;
        qreal y = anchor.y();
        if (align & Qt::AlignVCenter)
            y -= height / 2;
        else if (align & Qt::AlignBottom)
            y -= height;
        painter.drawText(QRectF(x, y, width + 1, height), Qt::AlignLeft | Qt::AlignTop, label);
    };
    const qreal below = square.bottom() + tick;
    write({square.left(), below}, QStringLiteral("0"), Qt::AlignHCenter | Qt::AlignTop);
    write({square.right(), below}, QStringLiteral("1"), Qt::AlignHCenter | Qt::AlignTop);
    write({square.right() + tick + line / 2, below}, QStringLiteral("p"), Qt::AlignLeft | Qt::AlignTop);
    write({square.left() - tick - 2, square.bottom()}, QStringLiteral("0"), Qt::AlignRight | Qt::AlignVCenter);
    write({square.left() - tick - 2, square.top()}, QStringLiteral("1"), Qt::AlignRight | Qt::AlignVCenter);
    write({square.left(), square.top() - 2}, QStringLiteral("q"), Qt::AlignHCenter | Qt::AlignBottom);
    if (Inside(game.qStar)) {
        const qreal y = geometry.ToPoint(Rational(0), *game.qStar).y();
        write({square.right() + tick + 2, y}, QStarLabel(game), Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (Inside(game.pStar)) {
        const qreal x = geometry.ToPoint(*game.pStar, Rational(0)).x();
        write({x, below + line}, PStarLabel(game), Qt::AlignHCenter | Qt::AlignTop);
    }
}

void DrawLegend(QPainter& painter, const DiagramGeometry& geometry, const DiagramLegend& legend)
{
    const QRectF box = geometry.LegendBox();
    const QFontMetricsF metrics(geometry.Font());
    const qreal swatch = geometry.Font().pixelSize() * 1.8;
    const qreal gap = geometry.Font().pixelSize() * 0.5;
    const qreal middle = box.center().y();
    qreal x = box.left();
    const auto entry = [&](const QString& label, auto&& drawSwatch) {
        drawSwatch(QRectF(x, box.top(), swatch, box.height()));
        x += swatch + gap;
        painter.setPen(QColor::fromRgba(DiagramTextColor));
        const qreal width = metrics.horizontalAdvance(label);
        painter.drawText(QRectF(x, box.top(), width + 1, box.height()), Qt::AlignLeft | Qt::AlignVCenter, label);
        x += width + 2 * gap;
    };
    painter.setFont(geometry.Font());
    entry(legend.playerOne, [&](QRectF r) {
        painter.setPen(
            QPen(QColor::fromRgba(PlayerOneColor), geometry.CurveWidth() * 1.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(r.left(), middle), QPointF(r.right(), middle));
    });
    entry(legend.playerTwo, [&](QRectF r) {
        painter.setPen(QPen(QColor::fromRgba(PlayerTwoColor), geometry.CurveWidth(), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(r.left(), middle), QPointF(r.right(), middle));
    });
    entry(legend.equilibria, [&](QRectF r) {
        painter.setPen(
            QPen(QColor::fromRgba(EquilibriumColor), geometry.SegmentWidth() * 0.8, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(r.left() + gap, middle), QPointF(r.right() - gap, middle));
    });
}

} // namespace

void DrawResponseDiagram(QPainter& painter, const QRectF& bounds, const GameAtN& game, const DiagramLegend& legend)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(bounds, QColor::fromRgba(DiagramGround));
    const DiagramGeometry geometry(bounds, game);
    DrawAxes(painter, geometry, game);
    DrawMarks(painter, geometry, game, Shape::Rectangle);
    DrawMarks(painter, geometry, game, Shape::Segment);
    const DifferencesAtN& d = game.differences;
    DrawCurve(painter, geometry, game, PlayerOneCurve(sgn(d.a), sgn(d.c)), QColor::fromRgba(PlayerOneColor),
        geometry.CurveWidth() * 1.6);
    DrawCurve(painter, geometry, game, PlayerTwoCurve(sgn(d.e), sgn(d.d)), QColor::fromRgba(PlayerTwoColor),
        geometry.CurveWidth());
    DrawMarks(painter, geometry, game, Shape::Point);
    DrawLegend(painter, geometry, legend);
    painter.restore();
}

std::optional<std::size_t> PieceAt(const QRectF& bounds, const GameAtN& game, QPointF point)
{
    const DiagramGeometry geometry(bounds, game);
    for (const Shape shape : {Shape::Point, Shape::Segment, Shape::Rectangle}) {
        for (std::size_t i = 0; i < game.pieces.size(); ++i) {
            const ExactPiece& piece = game.pieces[i];
            if (ShapeOf(piece) != shape)
                continue;
            const QPointF low = geometry.ToPoint(piece.p.low, piece.q.low);
            const QPointF high = geometry.ToPoint(piece.p.high, piece.q.high);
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
