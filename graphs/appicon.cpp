// SPDX-License-Identifier: MIT
#include "graphs/appicon.h"

#include <QPainter>
#include <QPolygonF>

namespace nash2x2 {

QImage AppIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0); // drawn on a 64 x 64 grid

    painter.setPen(QPen(QColor(0x44, 0x44, 0x44), 2));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(3, 3, 58, 58), 8, 8);

    // The unit square spans (14, 50) to (50, 14); q grows upward.
    const auto at = [](double p, double q) { return QPointF(14 + 36 * p, 50 - 36 * q); };
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x99, 0x99, 0x99), 1.5, Qt::DashLine));
    painter.drawRect(QRectF(at(0, 1), at(1, 0)));

    const auto curve = [&painter](const QPolygonF& points, QColor colour, double width) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(points);
    };
    // p(q): S12 below q*, S11 above; q(p): S22 below p*, S21 above.
    curve({at(0, 0), at(0, 0.4), at(1, 0.4), at(1, 1)}, QColor(0, 0, 255), 5);
    curve({at(0, 0), at(0.6, 0), at(0.6, 1), at(1, 1)}, QColor(255, 0, 0), 2.5);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QPointF& equilibrium : {at(0, 0), at(0.6, 0.4), at(1, 1)})
        painter.drawEllipse(equilibrium, 3.5, 3.5);
    return icon;
}

} // namespace nash2x2
