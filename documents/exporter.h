// SPDX-License-Identifier: MIT
#pragma once

#include "documents/report.h"
#include "documents/savefiles.h"
#include "documents/windowservices.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

class QWidget;

namespace nash2x2 {

// Saving pictures and the report, and printing, from a window: asks through
// the window's services, writes, and shows a failed write through them.
class Exporter {
public:
    explicit Exporter(const WindowServices& services)
        : services_(services)
    {
    }

    // Asks for a PNG or SVG file and saves the picture, drawn by `drawing`
    // into a `size` box: as vectors in SVG, and in PNG at twice its size
    // (or the screen's scale when that is higher), drawn at that size
    // rather than a raster scaled up.
    void SavePicture(QWidget* parent, const QString& suggestedName, QSize size, const Drawing& drawing) const;

    // The same; `png`, the raster of older callers, is used only when there
    // is no drawing.
    void SavePicture(QWidget* parent, const QString& suggestedName, const std::function<QImage()>& png, QSize svgSize,
        const Drawing& svg) const;

    // Asks for a PDF file and saves the report there.
    void SaveReport(QWidget* parent, const Report& report) const;

    // Asks for a PDF file and saves the solution at n there.
    void SaveReportAtN(QWidget* parent, const ReportAtN& report) const;

    // Asks for a printer and prints the report on it.
    void Print(QWidget* parent, const Report& report) const;

private:
    [[nodiscard]] QString AskSaveFile(QWidget* parent, const QString& caption, const QString& suggestedName,
        const QStringList& filters, QString* selectedFilter) const;
    void ShowIfFailed(const QString& error) const;
    // Asks for a PDF file: the path with its suffix, or empty when cancelled.
    [[nodiscard]] QString AskPdf(QWidget* parent) const;

    const WindowServices& services_;
};

// Asks where to save the solution of `game` at n as PDF, through
// services.saveFile, and saves it there; a write that fails is shown
// through services.ShowError.
void SaveReportAtNWithDialog(QWidget* parent, const WindowServices& services, const Game& game, const Rational& n);

} // namespace nash2x2
