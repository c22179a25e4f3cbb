// SPDX-License-Identifier: MIT
#include "graphs/canvas.h"

#include "graphs/fonts.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace nash2x2 {

Canvas::Canvas()
{
    Reset();
}

namespace {

// What a blank canvas shows.
const QImage& White()
{
    static const QImage white = [] {
        QImage image(Canvas::Width, Canvas::Height, QImage::Format_RGB32);
        image.fill(clWhite);
        return image;
    }();
    return white;
}

} // namespace

void Canvas::Reset()
{
    // No pixels until something is drawn: a window's fresh rasters cost no
    // memory before they are used.
    image_ = QImage();
    pen_ = Pen{};
    pos_ = QPoint(0, 0);
}

const QImage& Canvas::Image() const
{
    return image_.isNull() ? White() : image_;
}

QImage& Canvas::Pixels()
{
    if (image_.isNull()) {
        image_ = QImage(Width, Height, QImage::Format_RGB32);
        image_.fill(clWhite);
    }
    return image_;
}

void Canvas::MoveTo(int x, int y)
{
    pos_ = QPoint(x, y);
}

void Canvas::LineTo(int x, int y)
{
    const QPoint to(x, y);
    if (pen_.width <= 1)
        ThinLine(pos_, to);
    else
        WideLine(pos_, to);
    pos_ = to;
}

namespace {

// Bresenham from `from` to `to`, calling visit(x, y, step) for each pixel;
// the end pixel only when asked for.
template <typename Visit> void WalkLine(QPoint from, QPoint to, bool withEnd, Visit visit)
{
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int sx = from.x() < to.x() ? 1 : -1;
    const int sy = from.y() < to.y() ? 1 : -1;
    int err = dx + dy;
    int x = from.x();
    int y = from.y();
    for (int step = 0;; ++step) {
        if (x == to.x() && y == to.y()) {
            if (withEnd)
                visit(x, y, step);
            return;
        }
        visit(x, y, step);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

} // namespace

// Up to, not including, `to`.
void Canvas::ThinLine(QPoint from, QPoint to)
{
    QImage& image = Pixels();
    WalkLine(from, to, false, [this, &image](int x, int y, int step) {
        const bool on = pen_.style == PenStyle::psSolid || step % 6 < 3;
        if (on && image.valid(x, y))
            image.setPixel(x, y, pen_.color);
    });
}

// Wide pens are always solid: the width x width block centred on every
// pixel of the line, both end pixels included, so a 3-pixel line has round
// enough ends and no pixel of its ends is lost. The blocks are written
// straight into the rows: pixel by pixel through setPixel, the three views'
// curves alone took longer than all four diagrams may.
void Canvas::WideLine(QPoint from, QPoint to)
{
    const int half = pen_.width / 2;
    const QRgb colour = 0xFF000000u | pen_.color; // as setPixel stores it in an RGB32 image
    QImage& image = Pixels();
    auto* const bits = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    WalkLine(from, to, true, [&](int x, int y, int /*step*/) {
        const int left = std::max(0, x - half);
        const int right = std::min(image.width(), x - half + pen_.width);
        const int top = std::max(0, y - half);
        const int bottom = std::min(image.height(), y - half + pen_.width);
        for (int row = top; left < right && row < bottom; ++row) {
            QRgb* const line = bits + row * stride;
            std::fill(line + left, line + right, colour);
        }
    });
}

int Canvas::TextWidth(const QString& text)
{
    return TextBox(text).width();
}

QFont Canvas::TextFont()
{
    QFont font = WindowFont();
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

const QImage& Canvas::TextBox(const QString& text)
{
    // Shaping text costs far more than copying its pixels, and the diagrams
    // write the same few texts again and again.
    static QHash<QString, QImage> boxes;
    const auto cached = boxes.constFind(text);
    if (cached != boxes.constEnd())
        return *cached;

    const QFont font = TextFont();
    const QFontMetrics metrics(font);
    QImage box(metrics.horizontalAdvance(text), metrics.height(), QImage::Format_RGB32);
    box.fill(clWhite);
    QPainter painter(&box);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(clBlack));
    painter.drawText(0, metrics.ascent(), text);
    painter.end();
    return *boxes.insert(text, box);
}

void Canvas::TextOut(int x, int y, const QString& text)
{
    const QImage& box = TextBox(text);
    QImage& image = Pixels();
    const QRect target = QRect(QPoint(x, y), box.size()).intersected(image.rect());
    for (int row = target.top(); row <= target.bottom(); ++row) {
        const auto* from = reinterpret_cast<const QRgb*>(box.constScanLine(row - y)) + (target.left() - x);
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(row)) + target.left();
        std::copy(from, from + target.width(), to);
    }
    pos_ = QPoint(x + box.width(), y);
}

} // namespace nash2x2
