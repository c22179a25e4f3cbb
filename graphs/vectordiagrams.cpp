// SPDX-License-Identifier: MIT
#include "graphs/vectordiagrams.h"

#include "analysis/equilibria.h"
#include "analysis/texts.h"
#include "graphs/canvas.h"
#include "graphs/diagrams.h"
#include "graphs/diagramsteps.h"
#include "graphs/rationaltext.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace nash2x2 {

namespace {

// The Canvas's pen steps on a QPainter. Coordinates are the raster's pixels;
// a 1-pixel line runs through the pixels' centres, so that at scale 1 it
// covers the same pixels as the raster's.
class VectorPen {
public:
    explicit VectorPen(QPainter& painter)
        : painter_(painter)
        , font_(Canvas::TextFont())
    {
        // The raster's crisp text is a screen matter; at any other size
        // text is smoothed as usual.
        font_.setStyleStrategy(QFont::PreferDefault);
    }

    void SetPenColor(QRgb color) { pen_.color = color; }
    void SetPenWidth(int width) { pen_.width = width; }
    void SetPenStyle(PenStyle style) { pen_.style = style; }

    void MoveTo(int x, int y) { pos_ = QPoint(x, y); }

    void LineTo(int x, int y)
    {
        QPen pen(QColor::fromRgb(pen_.color), pen_.width);
        // A wide pen is round at both ends, so the corners of a curve close;
        // the dotted pen restarts its 3-on, 3-off pattern on every line.
        pen.setCapStyle(pen_.width > 1 ? Qt::RoundCap : Qt::SquareCap);
        pen.setJoinStyle(Qt::RoundJoin);
        if (pen_.style == PenStyle::psDot) {
            pen.setCapStyle(Qt::FlatCap);
            pen.setDashPattern({3, 3});
        }
        painter_.setPen(pen);
        const QPointF centre(0.5, 0.5);
        painter_.drawLine(QPointF(pos_) + centre, QPointF(x, y) + centre);
        pos_ = QPoint(x, y);
    }

    // As the raster's: the text's box, advance width by font height, in
    // white under the glyphs.
    void TextOut(int x, int y, const QString& text)
    {
        const QFontMetricsF metrics(font_);
        painter_.fillRect(QRectF(x, y, Canvas::TextWidth(text), metrics.height()), QColor::fromRgb(clWhite));
        painter_.setFont(font_);
        painter_.setPen(QColor::fromRgb(clBlack));
        painter_.drawText(QPointF(x, y + metrics.ascent()), text);
    }

private:
    QPainter& painter_;
    QFont font_;
    Pen pen_;
    QPoint pos_;
};

// Player 1's best response as the raster draws it, but with q* written
// whole and reduced ("1/2" where the raster writes "2/ 4"), right of the
// frame at the step's height: there no curve, tick or number lies, and a
// long fraction takes a smaller size rather than leave the picture.
void DrawPOfQ(QPainter& painter, VectorPen& pen, const SevenPayoffs& state, const GameAtN& game, int penWidth)
{
    const int a = sgn(game.differences.a);
    const int c = sgn(game.differences.c);
    pen.SetPenColor(clBlue);
    pen.SetPenWidth(penWidth);
    steps::DrawPolylineOn(pen, state, PlayerOneCurve(a, c));
    if (a == 0 || a != c || !game.qStar)
        return;
    const QString prefix = QStringLiteral("q*=");
    const QString value = RationalQString(*game.qStar);
    QFont font = Canvas::TextFont();
    font.setStyleStrategy(QFont::PreferDefault);
    const qreal left = Margin + steps::Unit + 6;
    const qreal room = Canvas::Width - left - 1;
    // Pixel sizes, so the size follows the painter's scale on any device.
    const qreal width = QFontMetricsF(font).horizontalAdvance(prefix + value);
    if (width > room)
        font.setPixelSize(std::max(4, static_cast<int>(font.pixelSize() * room / width)));
    const QFontMetricsF metrics(font);
    // Centred on the step, kept below the p* label's row and clear of the p
    // axis and its arrowhead.
    const qreal step = FrameSize - Margin - QPixels(state) + 0.5;
    const qreal top = std::clamp(step - metrics.height() / 2, qreal{FrameSize - Margin - steps::Unit - 4},
        qreal{FrameSize - Margin - 6} - metrics.height());
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(clBlack));
    const qreal baseline = top + metrics.ascent();
    painter.drawText(QPointF(left, baseline), prefix);
    painter.drawText(QPointF(left + metrics.horizontalAdvance(prefix), baseline), value);
}

} // namespace

void DrawSmallDiagram(QPainter& painter, const QRectF& target, const Game* game, std::size_t diagram)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(target.topLeft());
    painter.scale(target.width() / Canvas::Width, target.height() / Canvas::Height);
    const QRectF raster(0, 0, Canvas::Width, Canvas::Height);
    painter.setClipRect(raster);
    painter.fillRect(raster, QColor::fromRgb(clWhite));

    VectorPen pen(painter);
    steps::DrawEmptyFrameOn(pen);
    if (game && diagram == 0) {
        DrawPOfQ(painter, pen, game->Seven().value(), game->In(SideOfB21::At), 1);
    } else if (game && diagram < SmallDiagramCount) {
        const SevenPayoffs& state = game->Seven().value();
        const std::size_t index = diagram - 1;
        const SideOfB21 range = ViewRanges(state).at(index);
        const GameAtN& atN = game->In(range);
        DrawPOfQ(painter, pen, state, atN, 3);
        pen.SetPenWidth(1);
        pen.SetPenColor(clRed);
        steps::DrawPolylineOn(pen, state, PlayerTwoCurve(sgn(atN.differences.e), sgn(atN.differences.d)));
        const QPoint place = RangeLabelPlaces.at(index);
        pen.TextOut(place.x(), place.y(), QString::fromStdString(SideText(state, range)));
        if (index + 1 == RangeLabelPlaces.size()) {
            const PStarFraction fraction = PStarTexts(state);
            pen.TextOut(PStarPrefixPlace.x(), PStarPrefixPlace.y(), QStringLiteral("p="));
            pen.TextOut(PStarNumeratorPlace.x(), PStarNumeratorPlace.y(), QString::fromStdString(fraction.numerator));
            pen.TextOut(
                PStarDenominatorPlace.x(), PStarDenominatorPlace.y(), QString::fromStdString(fraction.denominator));
            // The bar over the white of the numerator's box, as the window's
            // bar label lies over it.
            const QFontMetricsF metrics(Canvas::TextFont());
            const qreal barY = PStarBarPlace.y() + metrics.ascent() + 0.5;
            const qreal barWidth = Canvas::TextWidth(QStringLiteral("____"));
            painter.setPen(QPen(QColor::fromRgb(clBlack), 1));
            painter.drawLine(QPointF(PStarBarPlace.x(), barY), QPointF(PStarBarPlace.x() + barWidth, barY));
        }
    }
    painter.restore();
}

} // namespace nash2x2
