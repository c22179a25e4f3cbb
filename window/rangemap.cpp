// SPDX-License-Identifier: MIT
#include "window/rangemap.h"

#include "analysis/conversions.h"
#include "window/controltexts.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace nash2x2 {

namespace {

// A piece is a product of an interval of p and an interval of q, so it is a point only when both
// have collapsed. SummaryOf takes a piece with one collapsed interval for a segment, and one with
// none for an area.
bool IsPoint(const Piece& piece)
{
    return piece.p.IsPoint() && piece.q.IsPoint();
}

// A mixed equilibrium sits on a Root in p or q. Testing the low ends is enough, because IsPoint
// has already held and the high ends coincide with them.
bool IsPure(const Piece& piece)
{
    return IsPoint(piece) && piece.p.low != End::Root && piece.q.low != End::Root;
}

constexpr QRgb TextColor = 0xFF202020u;
constexpr QRgb ZoneColor = 0xFFF2F2F2u;
constexpr QRgb CurrentZoneColor = 0xFFD6E6FAu;
constexpr QRgb MarkerColor = 0xFF1A1A1Au;

} // namespace

RangeMap::RangeMap(QWidget* parent)
    : QWidget(parent)
{
    // Focus by Tab and by click lets a keyboard user reach the strip and have its accessible
    // description read; paintEvent draws the dotted frame for it.
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QString RangeMap::SummaryOf(const std::vector<Piece>& pieces)
{
    std::size_t points = 0;
    std::size_t segments = 0;
    std::size_t areas = 0;
    for (const Piece& piece : pieces) {
        if (IsPoint(piece))
            ++points;
        else if (piece.p.IsPoint() || piece.q.IsPoint())
            ++segments;
        else
            ++areas;
    }
    QStringList parts;
    // Any piece may be asked, since IsPure rejects segments and areas: only the single point can
    // answer yes.
    if (points == 1)
        parts << (std::any_of(pieces.begin(), pieces.end(), IsPure) ? tr("1 чистое") : tr("1 смешанное"));
    else if (points > 1)
        parts << tr("%n равновесий", nullptr, static_cast<int>(points));
    if (segments == 1)
        parts << tr("отрезок");
    else if (segments > 1)
        parts << tr("%n отрезков", nullptr, static_cast<int>(segments));
    // Areas are named, not counted: one word stands for however many there are, and the whole
    // square takes precedence over a rectangle.
    if (areas > 0) {
        const bool whole = std::any_of(pieces.begin(), pieces.end(), [](const Piece& piece) {
            return piece.p == Interval{End::Zero, End::One} && piece.q == Interval{End::Zero, End::One};
        });
        parts << (whole ? tr("весь квадрат") : tr("прямоугольник"));
    }
    // Reached with an empty list of pieces, when none of the three kinds added a word.
    if (parts.isEmpty())
        return tr("нет равновесий");
    return parts.join(QStringLiteral(" + "));
}

// Drops the payoffs and keeps the shapes, so the game at one n is worded by the same rules as a
// whole range.
QString RangeMap::SummaryOf(const GameAtN& game)
{
    std::vector<Piece> shapes;
    shapes.reserve(game.pieces.size());
    for (const ExactPiece& piece : game.pieces)
        shapes.push_back(piece.shape);
    return SummaryOf(shapes);
}

// Call this before SetN when the game changes: SetN measures n from the b21_ stored here, and the
// marker's old offset is kept until then.
void RangeMap::SetGame(const AnalysedGame& game, std::int64_t lowOffset, std::int64_t highOffset)
{
    b21_ = game.State().B21;
    lowOffset_ = lowOffset;
    highOffset_ = highOffset;
    // Stored by position in AllRanges but read by Summary through the enum's value, so the two
    // orders must agree.
    for (std::size_t i = 0; i < AllRanges.size(); ++i)
        summaries_[i] = SummaryOf(game.In(AllRanges[i]));
    UpdateDescription();
    update();
}

void RangeMap::SetN(const GameAtN& game)
{
    // The subtraction is done on the rational and only its result is rounded, so n = B21 gives
    // exactly 0 and the marker meets B21's mark. With B21 = 4 and n = 5/2 the offset is -1.5.
    nOffset_ = Rational(game.n - b21_).get_d();
    // Taken from the game rather than from the sign of the rounded offset, so an n very close to
    // B21 still highlights its own range.
    range_ = game.range;
    update();
}

// No repaint is needed: the hint appears only in the tooltip and the accessible description.
void RangeMap::SetHint(const QString& hint)
{
    hint_ = hint;
    UpdateDescription();
}

void RangeMap::UpdateDescription()
{
    // A screen reader hears what the strip shows: the hint, then each
    // range's equilibria.
    QString description = hint_;
    for (const Range range : AllRanges)
        description += QLatin1Char('\n') + RangeLabel(range);
    setToolTip(ToolTipText(description));
    setAccessibleDescription(description);
}

QString RangeMap::Summary(Range range) const
{
    return summaries_[static_cast<std::size_t>(range)];
}

QString RangeMap::RangeLabel(Range range) const
{
    const QString b = QString::fromStdString(IntToStr(b21_));
    const QString relation = range == Range::Below ? QStringLiteral("n < ")
        : range == Range::At                       ? QStringLiteral("n = ")
                                                   : QStringLiteral("n > ");
    return relation + b + QStringLiteral(": ") + Summary(range);
}

QSize RangeMap::sizeHint() const
{
    // paintEvent reaches down to 2 * line + 32: the upper words and the strip end at line + 18,
    // then come a gap of 10 and the lower words' line + 4. For a line of 16 that is 64, within the
    // 78 given here.
    const int line = fontMetrics().height();
    return {400, 3 * line + 30};
}

QSize RangeMap::minimumSizeHint() const
{
    // Shares the hint's height, since the three levels of the drawing cannot be squeezed; only the
    // width may shrink.
    return {200, sizeHint().height()};
}

void RangeMap::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    const int margin = 8;
    const QRectF strip(margin, line + 6, width() - 2 * margin, 12);
    // Turns an offset from B21 into an x on the strip. In a widget 400 wide with offsets -10 to 10
    // the strip runs from 8 to 392: offset 0 gives 200, 5 gives 296, and 15 is held at 392. An
    // empty span puts everything in the middle rather than divide by zero.
    const auto xOf = [&](double offset) {
        const double span = static_cast<double>(highOffset_ - lowOffset_);
        const double t = span > 0 ? (offset - static_cast<double>(lowOffset_)) / span : 0.5;
        return strip.left() + std::clamp(t, 0.0, 1.0) * strip.width();
    };
    // Offset 0 is B21 itself. When the span does not contain it, the mark is held at an end and
    // one of the two halves has no width.
    const qreal xB = xOf(0);
    const QRectF below(strip.left(), strip.top(), xB - strip.left(), strip.height());
    const QRectF above(xB, strip.top(), strip.right() - xB, strip.height());
    painter.fillRect(below, QColor::fromRgba(range_ == Range::Below ? CurrentZoneColor : ZoneColor));
    painter.fillRect(above, QColor::fromRgba(range_ == Range::Above ? CurrentZoneColor : ZoneColor));
    painter.setPen(QPen(QColor::fromRgba(TextColor), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(strip);

    // The two open ranges' words over their halves; n = B21's under its mark.
    QFont bold = font();
    bold.setBold(true);
    const auto write = [&](const QRectF& box, const QString& text, bool current, Qt::Alignment align) {
        painter.setFont(current ? bold : font());
        painter.drawText(box, static_cast<int>(align | Qt::AlignVCenter),
            QFontMetrics(painter.font()).elidedText(text, Qt::ElideRight, static_cast<int>(box.width())));
    };
    painter.setPen(QColor::fromRgba(TextColor));
    write(QRectF(below.left(), 0, below.width() - 4, line + 4), RangeLabel(Range::Below), range_ == Range::Below,
        Qt::AlignHCenter);
    write(QRectF(above.left() + 4, 0, above.width() - 4, line + 4), RangeLabel(Range::Above), range_ == Range::Above,
        Qt::AlignHCenter);
    painter.setPen(QPen(QColor::fromRgba(TextColor), range_ == Range::At ? 3 : 2));
    painter.drawLine(QPointF(xB, strip.top() - 4), QPointF(xB, strip.bottom() + 4));
    // Measured in bold even when the text is drawn regular, so the box does not move as n reaches
    // or leaves B21. The cap at the strip's width keeps the upper bound of the clamp below from
    // falling under its lower one.
    const qreal atWidth
        = std::min<qreal>(width() - 2 * margin, QFontMetrics(bold).horizontalAdvance(RangeLabel(Range::At)) + 8);
    const qreal atLeft = std::clamp<qreal>(xB - atWidth / 2, margin, width() - margin - atWidth);
    painter.setPen(QColor::fromRgba(TextColor));
    write(QRectF(atLeft, strip.bottom() + 10, atWidth, line + 4), RangeLabel(Range::At), range_ == Range::At,
        Qt::AlignHCenter);

    // Where n is: a triangle under the strip pointing up at it.
    const qreal xN = xOf(nOffset_);
    // The base lies 9 below the strip and the words for n = B21 start at 10, so the triangle stays
    // clear of them.
    QPainterPath marker;
    marker.moveTo(xN, strip.bottom());
    marker.lineTo(xN - 6, strip.bottom() + 9);
    marker.lineTo(xN + 6, strip.bottom() + 9);
    marker.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(MarkerColor));
    painter.drawPath(marker);
    painter.setPen(QPen(QColor::fromRgba(MarkerColor), 2));
    painter.drawLine(QPointF(xN, strip.top()), QPointF(xN, strip.bottom()));

    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace nash2x2
