// SPDX-License-Identifier: MIT
#include "window/exporter.h"

#include "window/application.h"
#include "window/filesmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace nash2x2 {

namespace {

SaveFileDialog& CurrentSaveFileDialog()
{
    static SaveFileDialog dialog;
    return dialog;
}

PrintDialog& CurrentPrintDialog()
{
    static PrintDialog dialog;
    return dialog;
}

QString AskSaveFile(QWidget* parent, const QString& caption, const QString& suggestedName, const QStringList& filters,
    QString* selectedFilter)
{
    *selectedFilter = filters.value(0);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString suggested = folder.isEmpty() ? suggestedName : QDir(folder).filePath(suggestedName);
    if (CurrentSaveFileDialog())
        return CurrentSaveFileDialog()(parent, caption, suggested, filters, selectedFilter);
    return QFileDialog::getSaveFileName(parent, caption, suggested, filters.join(QStringLiteral(";;")), selectedFilter);
}

void ShowIfFailed(const QString& error)
{
    if (!error.isEmpty())
        Application::ShowError(error);
}

} // namespace

void Exporter::SetSaveFileDialog(SaveFileDialog dialog)
{
    CurrentSaveFileDialog() = std::move(dialog);
}

void Exporter::SetPrintDialog(PrintDialog dialog)
{
    CurrentPrintDialog() = std::move(dialog);
}

void Exporter::SavePicture(QWidget* parent, const QString& suggestedName, const std::function<QImage()>& png,
    QSize svgSize, const Drawing& svg)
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
    if (suffix != QLatin1String("png") && suffix != QLatin1String("svg")) {
        suffix = selected == svgFilter ? QStringLiteral("svg") : QStringLiteral("png");
        path += QLatin1Char('.') + suffix;
    }
    ShowIfFailed(suffix == QLatin1String("svg") ? SaveSvg(path, svgSize, svg) : SavePng(path, png()));
}

void Exporter::SaveReport(QWidget* parent, const Report& report)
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

void Exporter::Print(QWidget* parent, const Report& report)
{
    QString error;
    const files::Api* module = FilesModule(&error);
    if (!module) {
        ShowIfFailed(error);
        return;
    }
    ShowIfFailed(PrintFailedText(module->print(parent, CurrentPrintDialog(),
        [&report](QPainter& painter, const QRectF& page) { PaintReport(painter, page, report); })));
}

} // namespace nash2x2
