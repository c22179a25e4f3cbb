// SPDX-License-Identifier: MIT
// Helpers for looking at rasters in tests.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <ostream>
#include <string>
#include <vector>

namespace nash2x2::testsupport {

struct Pixel {
    int x;
    int y;
    friend auto operator<=>(const Pixel&, const Pixel&) = default;
    friend void PrintTo(const Pixel& p, std::ostream* out) { *out << "(" << p.x << "," << p.y << ")"; }
};

// The pixels of a polyline of horizontal, vertical and 45-degree segments,
// each without its end pixel. With dotted, only the first 3 of every 6
// pixels of each segment.
std::vector<Pixel> PolylinePixels(const std::vector<QPoint>& points, bool dotted = false);

// What a 3-pixel pen paints along a polyline of horizontal, vertical and
// 45-degree segments: the 3x3 block around every pixel of each segment, both
// ends included. The corner pixels of the blocks at a segment's two ends may
// be painted or not (a round cap may leave them out); they are in `either`
// unless another block paints them for sure.
struct WidePixels {
    std::vector<Pixel> sure;
    std::vector<Pixel> either;
};
WidePixels WidePolylinePixels(const std::vector<QPoint>& points);

// Sorted sets of pixels.
std::vector<Pixel> Union(const std::vector<std::vector<Pixel>>& parts);
std::vector<Pixel> Minus(const std::vector<Pixel>& from, const std::vector<Pixel>& taken);

// Every pixel of `colour` in the image, outside the given rectangles.
std::vector<Pixel> PixelsOf(const QImage& image, QRgb colour, const std::vector<QRect>& except = {});

// Removes the pixels inside the rectangles.
std::vector<Pixel> Outside(std::vector<Pixel> pixels, const std::vector<QRect>& except);

// The white box TextOut fills for a text at (x, y).
QRect TextBox(int x, int y, const char* text);

// The six text boxes of the empty frame.
std::vector<QRect> FrameTextBoxes();

// The pixels of the text's box at (x, y), within the image, that differ from
// the text drawn alone by TextOut at (x, y): empty when the text stands
// there whole.
std::vector<Pixel> TextMismatches(const QImage& image, int x, int y, const char* text);

std::string Describe(const std::vector<Pixel>& pixels);

// The raster's curve pixels (blue and red) looked up in `image`, drawn at
// `scale` times the raster's size, at the centre of each pixel's block:
// how many there are, and how many of them `image` does not paint in a
// clearly blue or clearly red.
struct CurveComparison {
    int curvePixels = 0;
    int misses = 0;
};
CurveComparison CompareCurves(const QImage& raster, const QImage& image, int scale);

} // namespace nash2x2::testsupport
