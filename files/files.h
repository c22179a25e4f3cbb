// SPDX-License-Identifier: MIT
// Writing SVG and printing: the two parts of saving that need Qt SVG and Qt
// Print Support. They live in a module of their own, which the window loads
// the first time the user saves an SVG or prints (window/filesmodule.h), so
// that starting the program loads neither library. The module knows nothing
// of the game: it is handed what to paint.
#pragma once

#include <QRectF>
#include <QSize>

#include <functional>

class QIODevice;
class QPainter;
class QPrinter;
class QWidget;

namespace nash2x2::files {

// A picture painted into a rectangle.
using Paint = std::function<void(QPainter& painter, const QRectF& bounds)>;

// Sets the printer up as the print dialog does; false when cancelled.
using PrintDialog = std::function<bool(QPrinter& printer, QWidget* parent)>;

enum class PrintOutcome { Printed, Cancelled, BeginFailed, EndFailed };

struct Api {
    // The module and the program pass C++ objects to each other, so they
    // must come from the same build: a module whose abi differs is refused.
    int abi;
    // Paints into `device` as SVG, `size` user units wide and high; false
    // when the painting could not be written.
    bool (*writeSvg)(QIODevice& device, QSize size, const Paint& paint);
    // Asks for an A4 printer (with `dialog`, or Qt's print dialog when it is
    // empty) and prints the page on it.
    PrintOutcome (*print)(QWidget* parent, const PrintDialog& dialog, const Paint& paint);
};

inline constexpr int Abi = 1;

// The module's one exported function, `const Api* nash2x2_files_api()`.
inline constexpr char EntryPoint[] = "nash2x2_files_api";

} // namespace nash2x2::files
