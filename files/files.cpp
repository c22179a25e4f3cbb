// SPDX-License-Identifier: MIT
#include "files/files.h"

#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgGenerator>

namespace nash2x2::files {
namespace {

// Paints a caller's picture through QPainter, into an SVG device or onto a printer, and offers
// both functions through one constant table. The exported function returns that table's address.
// Success is reported only after painter.end(), so a failure in finishing the output reaches the
// caller too.
bool WriteSvg(QIODevice& device, QSize size, const Paint& paint)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(QStringLiteral("Nash2x2"));
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return painter.end();
}

PrintOutcome Print(QWidget* parent, const PrintDialog& dialog, const Paint& paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    bool accepted = false;
    if (dialog) {
        accepted = dialog(printer, parent);
    } else {
        QPrintDialog printDialog(&printer, parent);
        accepted = printDialog.exec() == QDialog::Accepted;
    }
    if (!accepted)
        return PrintOutcome::Cancelled;
    QPainter painter;
    if (!painter.begin(&printer))
        return PrintOutcome::BeginFailed;
    // The size is read after the dialog, so the bounds follow the paper and resolution chosen
    // there.
    paint(painter, QRectF(QPointF(0, 0), QSizeF(printer.width(), printer.height())));
    return painter.end() ? PrintOutcome::Printed : PrintOutcome::EndFailed;
}

constexpr Api TheApi = {Abi, &WriteSvg, &Print};

} // namespace
} // namespace nash2x2::files

// C linkage keeps the symbol unmangled, so it matches the EntryPoint string.
extern "C" Q_DECL_EXPORT const nash2x2::files::Api* nash2x2_files_api()
{
    return &nash2x2::files::TheApi;
}
