// SPDX-License-Identifier: MIT
#include "window/savefiles.h"

#include "analysis/equilibria.h"
#include "graphs/canvas.h"
#include "graphs/vectordiagrams.h"
#include "window/filesmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <array>
#include <utility>

namespace nash2x2 {

namespace {

// Opens the temporary file, lets `write` fill it, and renames it over the
// target when everything went in.
QString SaveThrough(const QString& path, const std::function<bool(QSaveFile&)>& write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return WriteFailedText(path, file.errorString());
    if (!write(file)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return WriteFailedText(path, reason);
    }
    if (!file.commit())
        return WriteFailedText(path, file.errorString());
    return {};
}

} // namespace

QString WriteFailedText(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("SaveFiles", "Не удалось записать файл «%1»: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString SavePng(const QString& path, const QImage& image)
{
    return SaveThrough(path, [&image](QSaveFile& file) { return image.save(&file, "PNG"); });
}

QString SaveSvg(const QString& path, QSize size, const Drawing& drawing)
{
    QString error;
    const files::Api* module = FilesModule(&error);
    if (!module)
        return error;
    return SaveThrough(path,
        [&](QSaveFile& file) { return module->writeSvg(file, size, drawing) && file.error() == QFileDevice::NoError; });
}

QString SaveSmallDiagramSvg(const QString& path, const GameState& state, std::size_t diagram, bool view)
{
    return SaveSvg(path, QSize(Canvas::Width, Canvas::Height),
        [&](QPainter& painter, const QRectF& bounds) { DrawSmallDiagram(painter, bounds, state, diagram, view); });
}

QString SaveReportPdf(const QString& path, const Report& report)
{
    return SaveThrough(path, [&report](QSaveFile& file) {
        QPdfWriter writer(&file);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Nash2x2"));
        writer.setTitle(QStringLiteral("Nash2x2"));
        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        PaintReport(painter, QRectF(QPointF(0, 0), QSizeF(writer.width(), writer.height())), report);
        return painter.end() && file.error() == QFileDevice::NoError;
    });
}

QString SaveViewSvgs(const QString& folder, const GameState& state)
{
    QString error;
    if (!FilesModule(&error))
        return error; // before the folder is made: a failure leaves nothing behind
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("SaveFiles", "Не удалось создать папку «%1»")
            .arg(QDir::toNativeSeparators(folder));
    const QDir dir(folder);
    // The q(p) diagrams stand in button order; the files are named by range.
    const std::array<Range, 3> ranges = ViewRanges(state);
    std::array<std::pair<QString, std::size_t>, 4> files = {std::pair{QStringLiteral("player1.svg"), std::size_t{0}}};
    const std::array<std::pair<Range, QString>, 3> names = {std::pair{Range::Below, QStringLiteral("below.svg")},
        std::pair{Range::At, QStringLiteral("at.svg")}, std::pair{Range::Above, QStringLiteral("above.svg")}};
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t view = 0; view < ranges.size(); ++view) {
            if (ranges[view] == names[i].first)
                files[i + 1] = {names[i].second, view + 1};
        }
    }
    for (const auto& [name, diagram] : files) {
        QString error = SaveSmallDiagramSvg(dir.filePath(name), state, diagram, true);
        if (!error.isEmpty())
            return error;
    }
    return {};
}

QString PrintFailedText(files::PrintOutcome outcome)
{
    switch (outcome) {
    case files::PrintOutcome::BeginFailed:
        return QCoreApplication::translate("SaveFiles", "Не удалось начать печать");
    case files::PrintOutcome::EndFailed:
        return QCoreApplication::translate("SaveFiles", "Не удалось закончить печать");
    case files::PrintOutcome::Printed:
    case files::PrintOutcome::Cancelled:
        break;
    }
    return {};
}

} // namespace nash2x2
