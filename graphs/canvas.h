// SPDX-License-Identifier: MIT
// One diagram's raster with its pen and current position, drawing by the
// rules the diagrams were designed for: a 1-pixel line leaves out its end
// pixel, a dotted pen paints 3 pixels on and 3 off from the start of every
// line, a wide pen paints the square block around every pixel of the line, both
// ends included, and text stands on a white
// box the size of its advance width and the font height.
#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

namespace nash2x2 {

inline constexpr QRgb clBlack = 0xFF000000u;
inline constexpr QRgb clBlue = 0xFF0000FFu;
inline constexpr QRgb clRed = 0xFFFF0000u;
inline constexpr QRgb clWhite = 0xFFFFFFFFu;

enum class PenStyle { psSolid, psDot };

struct Pen {
    QRgb color = clBlack;
    int width = 1;
    PenStyle style = PenStyle::psSolid;
};

class Canvas {
public:
    static constexpr int Width = 198;
    static constexpr int Height = 198;

    Canvas();

    // A fresh white raster with a black, 1-pixel, solid pen at (0, 0); the
    // old raster is discarded.
    void Reset();

    [[nodiscard]] const QImage& Image() const;
    [[nodiscard]] const Pen& CurrentPen() const { return pen_; }
    [[nodiscard]] QPoint PenPos() const { return pos_; }

    void SetPenColor(QRgb color) { pen_.color = color; }
    void SetPenWidth(int width) { pen_.width = width; }
    void SetPenStyle(PenStyle style) { pen_.style = style; }

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void TextOut(int x, int y, const QString& text);

    // The advance width of a text as TextOut draws it.
    static int TextWidth(const QString& text);

    // The window's font: "MS Sans Serif", 11 pixels, without antialiasing.
    static QFont TextFont();

private:
    // The raster to draw on, made white if the canvas is still blank.
    QImage& Pixels();
    void ThinLine(QPoint from, QPoint to);
    void WideLine(QPoint from, QPoint to);
    // The text's box as TextOut draws it, made once per text.
    static const QImage& TextBox(const QString& text);

    QImage image_;
    Pen pen_;
    QPoint pos_;
};

} // namespace nash2x2
