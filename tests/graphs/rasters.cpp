// SPDX-License-Identifier: MIT
#include "tests/graphs/rasters.h"

#include "graphs/canvas.h"

#include <QFontMetrics>

#include <algorithm>
#include <iterator>
#include <sstream>

namespace nash2x2::testsupport {

// Steps one pixel at a time along the signs of dx and dy until the end is hit exactly. A segment
// at any other angle, such as (0,0) to (4,2), would step past its end and the loop would not stop.
std::vector<Pixel> PolylinePixels(const std::vector<QPoint>& points, bool dotted)
{
    std::vector<Pixel> pixels;
    const QPoint* previous = nullptr;
    for (const QPoint& point : points) {
        if (previous) {
            const int dx = (point.x() > previous->x()) - (point.x() < previous->x());
            const int dy = (point.y() > previous->y()) - (point.y() < previous->y());
            QPoint at = *previous;
            // The step count restarts with each segment, so a dotted run from x = 0 to x = 10
            // keeps 0, 1, 2, 6, 7 and 8. Two equal points in a row add nothing.
            for (int step = 0; at != point; ++step, at += QPoint(dx, dy)) {
                if (!dotted || step % 6 < 3)
                    pixels.push_back({at.x(), at.y()});
            }
        }
        previous = &point;
    }
    // Segments may cross or retrace each other; a pixel is kept once, and the sorted order is what
    // Minus relies on.
    std::sort(pixels.begin(), pixels.end());
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
    return pixels;
}

namespace {

// Sorting has to come first, because unique drops only neighbouring duplicates.
void Normalise(std::vector<Pixel>& pixels)
{
    std::sort(pixels.begin(), pixels.end());
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
}

} // namespace

WidePixels WidePolylinePixels(const std::vector<QPoint>& points)
{
    std::vector<Pixel> sure;
    std::vector<Pixel> corners;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const QPoint from = points[i - 1];
        const QPoint to = points[i];
        const QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
        // The exit test sits at the bottom so that the end pixel gets its block too. Equal points
        // give a zero step and a single block.
        for (QPoint at = from;; at += step) {
            // For a segment from (0,0) to (5,0), the pixels (1,-1) and (1,1) are corners of the
            // first block but lie straight above and below the next centre, so they end up sure.
            // Only x = -1 and x = 6 keep uncertain corners.
            const bool end = at == from || at == to;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const Pixel pixel{at.x() + dx, at.y() + dy};
                    if (end && dx != 0 && dy != 0)
                        corners.push_back(pixel);
                    else
                        sure.push_back(pixel);
                }
            }
            if (at == to)
                break;
        }
    }
    Normalise(sure);
    Normalise(corners);
    return {sure, Minus(corners, sure)};
}

std::vector<Pixel> Union(const std::vector<std::vector<Pixel>>& parts)
{
    std::vector<Pixel> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    Normalise(all);
    return all;
}

// Both inputs must be sorted by Pixel's order, x before y, or set_difference has no defined
// result.
std::vector<Pixel> Minus(const std::vector<Pixel>& from, const std::vector<Pixel>& taken)
{
    std::vector<Pixel> left;
    std::set_difference(from.begin(), from.end(), taken.begin(), taken.end(), std::back_inserter(left));
    return left;
}

// Erasing keeps the order, so sorted input comes back sorted.
std::vector<Pixel> Outside(std::vector<Pixel> pixels, const std::vector<QRect>& except)
{
    std::erase_if(pixels, [&](const Pixel& p) {
        return std::any_of(except.begin(), except.end(), [&](const QRect& r) { return r.contains(p.x, p.y); });
    });
    return pixels;
}

std::vector<Pixel> PixelsOf(const QImage& image, QRgb colour, const std::vector<QRect>& except)
{
    std::vector<Pixel> pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour)
                pixels.push_back({x, y});
        }
    }
    // The scan runs row by row while Pixel compares x first: (5,0) is found before (0,1) but sorts
    // after it.
    std::sort(pixels.begin(), pixels.end());
    return Outside(std::move(pixels), except);
}

QRect TextBox(int x, int y, const char* text)
{
    const QFontMetrics metrics(Canvas::TextFont());
    return {x, y, metrics.horizontalAdvance(QString::fromUtf8(text)), metrics.height()};
}

std::vector<QRect> FrameTextBoxes()
{
    return {TextBox(10, 25, "q"), TextBox(175, 180, "p"), TextBox(25, 180, "0"), TextBox(15, 170, "0"),
        TextBox(15, 60, "1"), TextBox(125, 180, "1")};
}

std::vector<Pixel> TextMismatches(const QImage& image, int x, int y, const char* text)
{
    Canvas alone;
    alone.TextOut(x, y, QString::fromUtf8(text));
    // Clipping keeps the loops below inside the image; a text that runs over the edge is compared
    // only where it shows.
    const QRect box = TextBox(x, y, text).intersected(image.rect());
    std::vector<Pixel> mismatches;
    for (int row = box.top(); row <= box.bottom(); ++row) {
        for (int column = box.left(); column <= box.right(); ++column) {
            if (image.pixel(column, row) != alone.Image().pixel(column, row))
                mismatches.push_back({column, row});
        }
    }
    std::sort(mismatches.begin(), mismatches.end());
    return mismatches;
}

std::string Describe(const std::vector<Pixel>& pixels)
{
    std::ostringstream out;
    out << pixels.size() << " pixels:";
    // The list stops at 40 pixels to keep failure messages readable, while the count before it is
    // the full one.
    for (std::size_t i = 0; i < pixels.size() && i < 40; ++i)
        out << " (" << pixels[i].x << "," << pixels[i].y << ")";
    return out.str();
}

CurveComparison CompareCurves(const QImage& raster, const QImage& image, int scale)
{
    CurveComparison result;
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) {
            const QRgb expected = raster.pixel(x, y);
            if (expected != clBlue && expected != clRed)
                continue;
            ++result.curvePixels;
            // Samples the middle of the block: at scale 4, column 3 covers 12 to 15 and is read at
            // 14.
            const QRgb got = image.pixel(x * scale + scale / 2, y * scale + scale / 2);
            const bool blue = qBlue(got) > 200 && qRed(got) < 100 && qGreen(got) < 100;
            const bool red = qRed(got) > 200 && qBlue(got) < 100 && qGreen(got) < 100;
            if (expected == clBlue ? !blue : !red)
                ++result.misses;
        }
    }
    return result;
}

} // namespace nash2x2::testsupport
