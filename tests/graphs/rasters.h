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

// Every pixel of `colour` in the image, outside the given rectangles.
std::vector<Pixel> PixelsOf(const QImage& image, QRgb colour, const std::vector<QRect>& except = {});

// Removes the pixels inside the rectangles.
std::vector<Pixel> Outside(std::vector<Pixel> pixels, const std::vector<QRect>& except);

// The white box TextOut fills for a text at (x, y).
QRect TextBox(int x, int y, const char* text);

// The six text boxes of the empty frame.
std::vector<QRect> FrameTextBoxes();

std::string Describe(const std::vector<Pixel>& pixels);

} // namespace nash2x2::testsupport
