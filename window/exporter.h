// SPDX-License-Identifier: MIT
#pragma once

#include "window/report.h"
#include "window/savefiles.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace nash2x2 {

// Asks where to save: the chosen path, or an empty text when cancelled.
// `selectedFilter` starts as the first filter and comes back as the chosen one.
using SaveFileDialog = std::function<QString(QWidget* parent, const QString& caption, const QString& suggested,
    const QStringList& filters, QString* selectedFilter)>;
// Sets the printer up; false when cancelled.
using PrintDialog = files::PrintDialog;

// Saving pictures and the report, and printing, from the window: asks with a
// dialog, writes, and shows a failed write with Application::ShowError. The
// dialogs sit behind a seam, as the error display does, so tests run without
// a modal dialog.
class Exporter {
public:
    // Replaces the dialogs (tests answer them); empty functions restore Qt's.
    static void SetSaveFileDialog(SaveFileDialog dialog);
    static void SetPrintDialog(PrintDialog dialog);

    // Asks for a PNG or SVG file and saves the picture: `png` gives the
    // raster, `svg` draws the vectors into a `svgSize` box.
    static void SavePicture(QWidget* parent, const QString& suggestedName, const std::function<QImage()>& png,
        QSize svgSize, const Drawing& svg);

    // Asks for a PDF file and saves the report there.
    static void SaveReport(QWidget* parent, const Report& report);

    // Asks for a printer and prints the report on it.
    static void Print(QWidget* parent, const Report& report);
};

} // namespace nash2x2
