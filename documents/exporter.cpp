// SPDX-License-Identifier: MIT
#include "documents/exporter.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <QStandardPaths>
#include <QWidget>

#include <algorithm>

namespace nash2x2 {

// Asks for a file or a printer through services_ and writes a picture or a report to it. Saving
// goes through AskSaveFile, where an empty path ends the action without a message. The writers
// return an error text, empty on success, which ShowIfFailed shows.
QString Exporter::AskSaveFile(QWidget* parent, const QString& caption, const QString& suggestedName,
    const QStringList& filters, QString* selectedFilter) const
{
    *selectedFilter = filters.value(0);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Without a documents folder the bare name is suggested, leaving the starting folder to the
    // dialog.
    const QString suggested = folder.isEmpty() ? suggestedName : QDir(folder).filePath(suggestedName);
    return services_.saveFile(parent, caption, suggested, filters, selectedFilter);
}

void Exporter::ShowIfFailed(const QString& error) const
{
    if (!error.isEmpty())
        services_.ShowError(error);
}

void Exporter::SavePicture(QWidget* parent, const QString& suggestedName, QSize size, const Drawing& drawing) const
{
    // The empty png function is not called as long as the drawing is set, because the PNG branch
    // then renders the drawing.
    SavePicture(parent, suggestedName, {}, size, drawing);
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
    // Any other suffix counts as part of the name: "game.v2" with the PNG filter becomes
    // "game.v2.png".
    if (suffix != QLatin1String("png") && suffix != QLatin1String("svg")) {
        suffix = selected == svgFilter ? QStringLiteral("svg") : QStringLiteral("png");
        path += QLatin1Char('.') + suffix;
    }
    if (suffix == QLatin1String("svg")) {
        ShowIfFailed(SaveSvg(path, svgSize, svg));
        return;
    }
    // png() runs only here, after a path has been chosen, so a cancelled dialog renders nothing.
    if (!svg) {
        ShowIfFailed(SavePng(path, png()));
        return;
    }
    // At least two pixels per unit: a screen ratio of 1.5 gives 2, a ratio of 3 stays 3.
    const qreal ratio = std::max(2.0, parent ? parent->devicePixelRatioF() : 1.0);
    ShowIfFailed(SavePng(path, RenderedPicture(svgSize, svg, ratio)));
}

QString Exporter::AskPdf(QWidget* parent) const
{
    QString selected;
    QString path = AskSaveFile(parent, QCoreApplication::translate("Exporter", "Сохранить отчёт"),
        QStringLiteral("nash2x2.pdf"), {QCoreApplication::translate("Exporter", "Отчёт PDF (*.pdf)")}, &selected);
    // Only a name without a suffix gets one; a different suffix is kept as typed.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    return path;
}

void Exporter::SaveReport(QWidget* parent, const Report& report) const
{
    const QString path = AskPdf(parent);
    if (!path.isEmpty())
        ShowIfFailed(SaveReportPdf(path, report));
}

void Exporter::SaveReportAtN(QWidget* parent, const ReportAtN& report) const
{
    const QString path = AskPdf(parent);
    if (!path.isEmpty())
        ShowIfFailed(SaveReportAtNPdf(path, report));
}

void Exporter::Print(QWidget* parent, const Report& report) const
{
    QPrinter printer(QPrinter::HighResolution);
    // Set before choosePrinter receives the printer; set later, it would override a paper size
    // chosen there.
    printer.setPageSize(QPageSize(QPageSize::A4));
    if (!services_.choosePrinter(printer, parent))
        return;
    ShowIfFailed(
        PrintPage(printer, [&report](QPainter& painter, const QRectF& page) { PaintReport(painter, page, report); }));
}

void SaveReportAtNWithDialog(QWidget* parent, const WindowServices& services, const Game& game, const Rational& n)
{
    // The report and its date are made before the dialog opens.
    Exporter(services).SaveReportAtN(parent, MakeReportAtN(game, n, QDate::currentDate()));
}

} // namespace nash2x2
