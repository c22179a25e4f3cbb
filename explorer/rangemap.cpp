// SPDX-License-Identifier: MIT
#include "explorer/rangemap.h"

#include "analysis/gametype.h"
#include "documents/gametypetext.h"
#include "explorer/controltexts.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>

namespace nash2x2 {

namespace {

// Draws a game's ranges of n as a strip and reports which one the user picks. SetGame turns the
// analysis into cells, breakpoints and single-value type exceptions, storing positions as
// fractions from 0 to 1 of the span low_ to high_, and SetN then places the marker and the current
// range. Painting, tooltips and clicks all take their geometry from Axis, CellRect and
// TypePointRect, so what is drawn and what is hit stay together. Clicks and keys only emit
// RangeChosen; current_ changes when SetN comes back with a game at another n. While
// answersHidden_ is set, Summary and TypeText return empty strings, which blanks the drawn words
// as well as the labels.
bool IsPoint(const Piece& piece)
{
    return piece.p.IsPoint() && piece.q.IsPoint();
}

// Pure means a single point with neither coordinate at End::Root. Both ends of a point coincide,
// so testing the low ends is enough.
bool IsPure(const Piece& piece)
{
    return IsPoint(piece) && piece.p.low != End::Root && piece.q.low != End::Root;
}

// The leading FF is the alpha byte. The colours go through QColor::fromRgba, which keeps it, so a
// value written without it would paint fully transparent.
constexpr QRgb TextColor = 0xFF202020u;
constexpr QRgb ZoneColor = 0xFFF2F2F2u;
constexpr QRgb CurrentZoneColor = 0xFFD6E6FAu;
constexpr QRgb EdgeColor = 0xFF8A8A8Au;
constexpr QRgb MarkerColor = 0xFF1A1A1Au;
// The current range's outline and the focus frame: 3:1 and more against the
// cells and the window's ground.
constexpr QRgb CurrentEdgeColor = 0xFF1F4E8Cu;
constexpr QRgb FocusColor = 0xFF1A1A1Au;

// Wider than the marker's half-width of 6, so the triangle stays whole when n sits at either end
// of the axis.
constexpr int Margin = 8;
constexpr int AxisTop = 2;
constexpr int AxisHeight = 10;
// Has to hold the marker triangle, 9 high, and the type values, whose boxes are FanHeight - 1 high
// and end where the cells begin.
constexpr int FanHeight = 16;

} // namespace

RangeMap::RangeMap(QWidget* parent)
    : QWidget(parent)
{
    // Strong focus takes both Tab and clicks, without which keyPressEvent would not be reached.
    // The fixed vertical policy holds the strip at sizeHint's height while its width stretches.
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Sorts the pieces by dimension: both coordinates fixed is a point, one fixed a segment, none an
// area. The parts that occur are joined in that order, so one pure point and one segment give "1
// чистое + отрезок", and an empty list gives "нет равновесий".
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
    // With exactly one point, any_of can only match that point, because IsPure rejects segments
    // and areas.
    if (points == 1)
        parts << (std::any_of(pieces.begin(), pieces.end(), IsPure) ? tr("1 чистое") : tr("1 смешанное"));
    else if (points > 1)
        parts << tr("%n равновесий", nullptr, static_cast<int>(points));
    if (segments == 1)
        parts << tr("отрезок");
    else if (segments > 1)
        parts << tr("%n отрезков", nullptr, static_cast<int>(segments));
    // Areas are named without a count; one piece covering 0 to 1 in both coordinates is enough for
    // the whole-square wording.
    if (areas > 0) {
        const bool whole = std::any_of(pieces.begin(), pieces.end(), [](const Piece& piece) {
            return piece.p == Interval{End::Zero, End::One} && piece.q == Interval{End::Zero, End::One};
        });
        parts << (whole ? tr("весь квадрат") : tr("прямоугольник"));
    }
    if (parts.isEmpty())
        return tr("нет равновесий");
    return parts.join(QStringLiteral(" + "));
}

// Keeps only the shapes of the exact pieces, so a game at one n is worded by the same rules as a
// range.
QString RangeMap::SummaryOf(const GameAtN& game)
{
    std::vector<Piece> shapes;
    shapes.reserve(game.pieces.size());
    for (const ExactPiece& piece : game.pieces)
        shapes.push_back(piece.shape);
    return SummaryOf(shapes);
}

void RangeMap::SetGame(const GameAnalysis& analysis, const Rational& low, const Rational& high)
{
    // The span comes first, since each Int64Quotient call below measures against it. low and high
    // must differ, as that function divides by their difference.
    low_ = low;
    high_ = high;
    const std::vector<NInterval>& ranges = analysis.Ranges();
    ranges_.clear();
    ranges_.reserve(ranges.size());
    typePoints_.clear();
    // Read in parallel with ranges by index, so it must hold an entry for each range in the same
    // order.
    const std::vector<RangeType> types = RangeTypesOf(analysis);
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const NInterval& range = ranges[i];
        Cell cell;
        // Qualified because the member NIntervalText, which takes an index, hides the namespace's
        // function of that name.
        cell.rangeText = QString::fromStdString(nash2x2::NIntervalText(range));
        cell.summary = SummaryOf(range.pieces);
        const RangeType& type = types[i];
        cell.type = RangeTypeText(type);
        for (const TypeException& exception : type.exceptions) {
            // Only an exception at a single n, with both ends present and equal, gets a ring on
            // the axis. An exception over a longer part is not collected here; the range's own
            // type text is built from the whole RangeType.
            if (exception.part.low && exception.part.low == exception.part.high)
                typePoints_.push_back({Int64Quotient(*exception.part.low),
                    QString::fromStdString(nash2x2::NIntervalText(exception.part)), GameTypeText(exception.type)});
        }
        // A range without a lower or upper bound runs to that end of the axis, 0 or 1.
        cell.low = range.low ? Int64Quotient(*range.low) : 0.0;
        cell.high = range.high ? Int64Quotient(*range.high) : 1.0;
        ranges_.push_back(cell);
    }
    breakpoints_.clear();
    for (const Rational& breakpoint : analysis.Breakpoints())
        breakpoints_.push_back(Int64Quotient(breakpoint));
    // Keeps current_ a valid index until SetN sets it properly: index 4 with three new ranges
    // becomes 2, and with no ranges it becomes 0.
    current_ = std::min(current_, ranges_.empty() ? 0 : ranges_.size() - 1);
    // Done before the reorder event, so a screen reader that asks again on hearing it gets the new
    // text.
    UpdateDescription();
    // The ranges, their texts and their number may all have changed.
    QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
    update();
}

void RangeMap::SetN(const GameAtN& game)
{
    nAt_ = Int64Quotient(game.n);
    // Compared before current_ is overwritten. Moving n within one range therefore redraws the
    // marker without announcing the range again.
    const bool moved = current_ != game.rangeIndex;
    current_ = game.rangeIndex;
    if (moved)
        TellCurrent();
    update();
}

// Reports current_ as the selected accessible child, numbered by range index. The focus event
// follows only when the strip has the focus, so moving n from another control does not pull a
// screen reader away from it.
void RangeMap::TellCurrent()
{
    if (current_ >= ranges_.size())
        return;
    QAccessibleEvent selection(this, QAccessible::Selection);
    selection.setChild(static_cast<int>(current_));
    QAccessible::updateAccessibility(&selection);
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(static_cast<int>(current_));
        QAccessible::updateAccessibility(&focus);
    }
}

void RangeMap::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // After the strip's own focus event, which Qt sends once this returns:
    // the current range is the focused item.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Checked again because the focus may have left before the queued call runs. Passing
            // this as the context drops the call if the widget is destroyed first.
            if (hasFocus())
                TellCurrent();
        },
        Qt::QueuedConnection);
}

void RangeMap::SetHint(const QString& hint)
{
    hint_ = hint;
    UpdateDescription();
}

void RangeMap::SetAnswersHidden(bool hidden)
{
    answersHidden_ = hidden;
    // The tooltip and accessible description are stored strings, so they must be rebuilt here or
    // they would go on telling the equilibria after hiding.
    UpdateDescription();
    update();
}

// The position of n in the span as a fraction: with low_ 0 and high_ 10, n = 4 gives 0.4, and n =
// 12 is clamped to 1, so it is drawn at the axis's end.
qreal RangeMap::Int64Quotient(const Rational& n) const
{
    // Exact until the last step, so a span at 64-bit n keeps its places.
    const Rational t = (n - low_) / (high_ - low_);
    return std::clamp(t.get_d(), 0.0, 1.0);
}

QString RangeMap::NIntervalText(std::size_t index) const
{
    return index < ranges_.size() ? ranges_[index].rangeText : QString();
}

QString RangeMap::Summary(std::size_t index) const
{
    return index < ranges_.size() && !answersHidden_ ? ranges_[index].summary : QString();
}

QString RangeMap::TypeText(std::size_t index) const
{
    return index < ranges_.size() && !answersHidden_ ? ranges_[index].type : QString();
}

// With the answers hidden the separators go too, leaving just the range's text instead of a
// dangling ": ; ".
QString RangeMap::RangeLabel(std::size_t index) const
{
    if (answersHidden_)
        return NIntervalText(index);
    return NIntervalText(index) + QStringLiteral(": ") + Summary(index) + QStringLiteral("; ") + TypeText(index);
}

void RangeMap::UpdateDescription()
{
    // A screen reader hears what the strip shows: the hint, then each
    // range's equilibria.
    QString description = hint_;
    for (std::size_t i = 0; i < ranges_.size(); ++i)
        description += QLatin1Char('\n') + RangeLabel(i);
    setToolTip(ToolTipText(description));
    setAccessibleDescription(description);
}

int RangeMap::Line() const
{
    return fontMetrics().height();
}

QRectF RangeMap::Axis() const
{
    // At least one pixel wide, so a widget narrower than its margins still gives a usable
    // rectangle.
    return QRectF(Margin, AxisTop, std::max(1, width() - 2 * Margin), AxisHeight);
}

qreal RangeMap::XOf(const Rational& n) const
{
    const QRectF axis = Axis();
    return axis.left() + Int64Quotient(n) * axis.width();
}

// Cells share the width equally whatever stretch of n they cover, so a very short range stays
// readable and clickable. At a widget width of 600 the axis is 584 wide and four ranges get 146
// each. The max avoids dividing by zero when there are no ranges.
QRectF RangeMap::CellRect(std::size_t index) const
{
    const QRectF axis = Axis();
    const qreal top = axis.bottom() + FanHeight;
    const qreal width = axis.width() / static_cast<qreal>(std::max<std::size_t>(1, ranges_.size()));
    return QRectF(axis.left() + width * static_cast<qreal>(index), top, width, 3 * Line() + 8);
}

QString RangeMap::TypePointText(std::size_t index) const
{
    return index < typePoints_.size() ? typePoints_[index].value : QString();
}

QFont RangeMap::TypePointFont() const
{
    // A little smaller than the cells' words, in points or in pixels as
    // the font is set.
    QFont small = font();
    // Qt returns -1 for the point size of a font set in pixels, which leads to the other branch.
    // There 12 pixels become 10, and the result never falls below 8.
    if (small.pointSizeF() > 0)
        small.setPointSizeF(small.pointSizeF() * 0.85);
    else
        small.setPixelSize(std::max(8, small.pixelSize() * 85 / 100));
    return small;
}

QRectF RangeMap::TypePointRect(std::size_t index) const
{
    if (index >= typePoints_.size())
        return {};
    // Under the axis beside the value, clear of the triangle that marks n
    // when n is there: to its right, or to its left at the strip's end.
    const QRectF axis = Axis();
    // Measured in the font paintEvent writes the value with; a different font there would no
    // longer fit the box.
    const qreal width = QFontMetricsF(TypePointFont()).horizontalAdvance(typePoints_[index].value) + 4;
    const qreal x = axis.left() + typePoints_[index].at * axis.width();
    // The 7 clears the marker's half-width of 6. With the axis ending at 592 and a box 30 wide, a
    // value at x = 560 would reach 597, so its box goes to the left and starts at 523.
    const qreal left = x + 7 + width <= axis.right() ? x + 7 : std::max(0.0, x - 7 - width);
    return {left, axis.bottom() + 1, width, FanHeight - 1};
}

// Type values are tried first, then cells; anywhere else gives the whole description. Hidden
// answers skip the values, whose very presence would tell something about the types.
QString RangeMap::ToolTipAt(QPointF point) const
{
    if (!answersHidden_) {
        for (std::size_t i = 0; i < typePoints_.size(); ++i) {
            if (TypePointRect(i).contains(point))
                return typePoints_[i].value + QStringLiteral(": ") + typePoints_[i].type;
        }
    }
    for (std::size_t i = 0; i < ranges_.size(); ++i) {
        if (CellRect(i).contains(point))
            return RangeLabel(i);
    }
    return toolTip();
}

QSize RangeMap::sizeHint() const
{
    // The cells end 4 pixels above this height: they start at AxisTop + AxisHeight + FanHeight and
    // are 3 * Line() + 8 high.
    return {600, AxisTop + AxisHeight + FanHeight + 3 * Line() + 12};
}

QSize RangeMap::minimumSizeHint() const
{
    return {200, sizeHint().height()};
}

bool RangeMap::event(QEvent* event)
{
    // Handled here because the text depends on the position under the pointer; QWidget's own
    // handling would show the one stored tooltip everywhere.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), ToolTipAt(help->pos()), this);
        return true;
    }
    return QWidget::event(event);
}

// Only the cells respond, not the axis or the fans. A click on the current cell emits too, unlike
// Home and End, which stay quiet when already there.
void RangeMap::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        for (std::size_t i = 0; i < ranges_.size(); ++i) {
            if (CellRect(i).contains(event->position())) {
                emit RangeChosen(i);
                return;
            }
        }
    }
    QWidget::mousePressEvent(event);
}

void RangeMap::keyPressEvent(QKeyEvent* event)
{
    // Left and Right go to the neighbouring range, Home and End to the
    // first and the last.
    if (event->modifiers() == Qt::NoModifier && !ranges_.empty()) {
        if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End) {
            const std::size_t index = event->key() == Qt::Key_Home ? 0 : ranges_.size() - 1;
            if (index != current_)
                emit RangeChosen(index);
            // Home and End are consumed even when nothing changes, whereas Left at the first range
            // and Right at the last fall through to QWidget.
            return;
        }
        if (event->key() == Qt::Key_Left && current_ > 0) {
            emit RangeChosen(current_ - 1);
            return;
        }
        if (event->key() == Qt::Key_Right && current_ + 1 < ranges_.size()) {
            emit RangeChosen(current_ + 1);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void RangeMap::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF axis = Axis();
    const auto x = [&](double t) { return axis.left() + t * axis.width(); };
    const QColor text = QColor::fromRgba(TextColor);
    const QColor edge = QColor::fromRgba(EdgeColor);

    // Each range: its stretch of the axis, fanned out to its cell.
    for (std::size_t i = 0; i < ranges_.size(); ++i) {
        const Cell& range = ranges_[i];
        const QRectF cell = CellRect(i);
        const QColor fill = QColor::fromRgba(i == current_ ? CurrentZoneColor : ZoneColor);
        // A range whose low equals its high has no width on the axis; its fan narrows to a
        // triangle, and its cell is what makes it visible.
        painter.fillRect(QRectF(x(range.low), axis.top(), x(range.high) - x(range.low), axis.height()), fill);
        QPainterPath fan;
        fan.moveTo(x(range.low), axis.bottom());
        fan.lineTo(x(range.high), axis.bottom());
        fan.lineTo(cell.right() - 1, cell.top());
        fan.lineTo(cell.left() + 1, cell.top());
        fan.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawPath(fan);
        // Only the slanted sides are stroked, so the fan runs into its stretch of axis and its
        // cell without a line across.
        painter.setPen(QPen(edge, 1));
        painter.drawLine(QPointF(x(range.low), axis.bottom()), QPointF(cell.left() + 1, cell.top()));
        painter.drawLine(QPointF(x(range.high), axis.bottom()), QPointF(cell.right() - 1, cell.top()));
        painter.setBrush(fill);
        painter.drawRect(cell.adjusted(1, 0, -1, 0));
    }
    // The current range is told by more than its lighter blue: a dark
    // outline around its cell.
    if (current_ < ranges_.size()) {
        painter.setPen(QPen(QColor::fromRgba(CurrentEdgeColor), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(CellRect(current_).adjusted(2, 1, -2, -1));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(text, 1));
    painter.drawRect(axis);
    for (const double breakpoint : breakpoints_) {
        painter.setPen(QPen(text, 2));
        painter.drawLine(QPointF(x(breakpoint), axis.top() - 1), QPointF(x(breakpoint), axis.bottom() + 1));
    }

    // The words: the range text in bold for n's range, then what its
    // equilibria are and the game's type, each elided to the cell; hovering
    // tells them whole.
    QFont bold = font();
    bold.setBold(true);
    const int line = Line();
    for (std::size_t i = 0; i < ranges_.size(); ++i) {
        const QRectF cell = CellRect(i).adjusted(4, 3, -4, 0);
        const QString lines[] = {NIntervalText(i), Summary(i), TypeText(i)};
        for (int row = 0; row < 3; ++row) {
            // The font is set before eliding because elidedText measures with painter.font(); bold
            // text is wider and would otherwise overrun its cell.
            painter.setFont(row == 0 && i == current_ ? bold : font());
            painter.setPen(text);
            const QRectF box(cell.left(), cell.top() + row * line, cell.width(), line);
            painter.drawText(box, Qt::AlignHCenter | Qt::AlignVCenter,
                QFontMetrics(painter.font()).elidedText(lines[row], Qt::ElideRight, static_cast<int>(box.width())));
        }
    }

    // The values where the type differs inside a range: a ring on the axis
    // and the value under it, unless the answers are hidden. A value too
    // close to the one before keeps its ring, and hovering it still tells.
    if (!answersHidden_) {
        painter.setFont(TypePointFont());
        // The right edge of the last value written. It starts at -1 because a box's left edge is
        // never below 0, so the first value is always written. After a box ending at 140, one
        // starting at 130 is skipped, and the next is again compared with 140.
        qreal written = -1;
        for (std::size_t i = 0; i < typePoints_.size(); ++i) {
            const qreal at = x(typePoints_[i].at);
            painter.setPen(QPen(text, 1.5));
            painter.setBrush(QColor(Qt::white));
            painter.drawEllipse(QPointF(at, axis.center().y()), 3.5, 3.5);
            const QRectF box = TypePointRect(i);
            if (box.left() < written)
                continue;
            written = box.right();
            painter.setPen(Qt::NoPen);
            // Mostly opaque white behind the value, so the fan edges beneath do not cut through
            // its digits.
            painter.setBrush(QColor(255, 255, 255, 220));
            painter.drawRect(box);
            painter.setPen(text);
            painter.drawText(box, Qt::AlignCenter, typePoints_[i].value);
        }
        painter.setFont(font());
    }

    // Where n is: a triangle under the axis pointing up at it.
    const qreal xN = x(nAt_);
    QPainterPath marker;
    marker.moveTo(xN, axis.bottom());
    marker.lineTo(xN - 6, axis.bottom() + 9);
    marker.lineTo(xN + 6, axis.bottom() + 9);
    marker.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(MarkerColor));
    painter.drawPath(marker);
    painter.setPen(QPen(QColor::fromRgba(MarkerColor), 2));
    painter.drawLine(QPointF(xN, axis.top()), QPointF(xN, axis.bottom()));

    if (hasFocus()) {
        painter.setPen(QPen(QColor::fromRgba(FocusColor), 2, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        // Inset by one pixel so that the pen, 2 wide, is not cut off at the widget's edge.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

} // namespace nash2x2
