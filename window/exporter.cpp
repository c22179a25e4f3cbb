// SPDX-License-Identifier: MIT
#include "window/exporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <QStandardPaths>

namespace nash2x2 {

// Asks the user where a picture, a report or a print job should go, produces it there and shows an
// error if that fails. Saving goes through AskSaveFile and printing through the printer dialog,
// but the order is the same: ask, return silently when cancelled, run the writer, hand its error
// text to ShowIfFailed. Dialogs and error display all come from services_.
QString Exporter::AskSaveFile(QWidget* parent, const QString& caption, const QString& suggestedName,
    const QStringList& filters, QString* selectedFilter) const
{
    *selectedFilter = filters.value(0);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString suggested = folder.isEmpty() ? suggestedName : QDir(folder).filePath(suggestedName);
    return services_.saveFile(parent, caption, suggested, filters, selectedFilter);
}

void Exporter::ShowIfFailed(const QString& error) const
{
    // The writers report by text: an empty one means success and shows nothing.
    if (!error.isEmpty())
        services_.ShowError(error);
}

void Exporter::SavePicture(QWidget* parent, const QString& suggestedName, const std::function<QImage()>& png,
    QSize svgSize, const Drawing& svg) const
{
    const QString pngFilter = QCoreApplication::translate("Exporter", "Рисунок PNG (*.png)");
    const QString svgFilter = QCoreApplication::translate("Exporter", "Рисунок SVG (*.svg)");
    QString selected;
    QString path = AskSaveFile(parent, QCoreApplication::translate("Exporter", "Сохранить рисунок"),
        suggestedName + QStringLiteral(".png"), {pngFilter, svgFilter}, &selected);
    if (path.isEmpty())
        return;
    // The name's own suffix decides; a name without one takes the chosen filter's.
    QString suffix = QFileInfo(path).suffix().toLower();
    // "plot" with the SVG filter becomes plot.svg; "plot.v2" has the unknown suffix v2, so the
    // filter's is added after it; "plot.PNG" is kept as typed.
    if (suffix != QLatin1String("png") && suffix != QLatin1String("svg")) {
        suffix = selected == svgFilter ? QStringLiteral("svg") : QStringLiteral("png");
        path += QLatin1Char('.') + suffix;
    }
    // png() is called only when a PNG is written, so choosing SVG or cancelling never renders the
    // raster.
    ShowIfFailed(suffix == QLatin1String("svg") ? SaveSvg(path, svgSize, svg) : SavePng(path, png()));
}

void Exporter::SaveReport(QWidget* parent, const Report& report) const
{
    QString selected;
    QString path = AskSaveFile(parent, QCoreApplication::translate("Exporter", "Сохранить отчёт"),
        QStringLiteral("nash2x2.pdf"), {QCoreApplication::translate("Exporter", "Отчёт PDF (*.pdf)")}, &selected);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    ShowIfFailed(SaveReportPdf(path, report));
}

void Exporter::Print(QWidget* parent, const Report& report) const
{
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog, so A4 is the starting choice and the dialog can still change it.
    printer.setPageSize(QPageSize(QPageSize::A4));
    if (!services_.choosePrinter(printer, parent))
        return;
    ShowIfFailed(
        PrintPage(printer, [&report](QPainter& painter, const QRectF& page) { PaintReport(painter, page, report); }));
}

} // namespace nash2x2
