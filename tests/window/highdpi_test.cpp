// SPDX-License-Identifier: MIT
// Sharp diagrams on high-resolution screens. CTest runs these cases at scale
// factors 1, 2 and 1.5.
#include "tests/window/windowfixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegion>

#include <cmath>

namespace nash2x2 {
namespace {

using HighDpiTest = testsupport::WindowFixture;

// Run with QT_SCALE_FACTOR=2 and 1.5 too. At a whole factor each raster
// pixel must be a block of one colour on the screen; at any factor every
// screen pixel must take the colour of a raster pixel it covers, never a
// blend of neighbours.
TEST_F(HighDpiTest, DiagramsStaySharp)
{
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    const double ratio = window_->devicePixelRatioF();
    if (!factor.isEmpty()) {
        EXPECT_EQ(ratio, factor.toDouble());
    }
    Click(c_.calculateButton);
    Click(c_.responseViewButtons[2]);
    const QImage raster = c_.diagrams[3]->Drawing().Image();
    const QImage shown = c_.diagrams[3]->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(qRound(198 * ratio), qRound(198 * ratio)));
    const bool whole = ratio == std::floor(ratio);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const int sx = std::min(197, int(x / ratio));
            const int sy = std::min(197, int(y / ratio));
            if (whole) {
                ASSERT_EQ(shown.pixel(x, y), raster.pixel(sx, sy)) << x << "," << y;
                continue;
            }
            bool covered = false;
            for (int dy = -1; dy <= 1 && !covered; ++dy)
                for (int dx = -1; dx <= 1 && !covered; ++dx)
                    covered = raster.valid(sx + dx, sy + dy) && shown.pixel(x, y) == raster.pixel(sx + dx, sy + dy);
            ASSERT_TRUE(covered) << x << "," << y;
        }
    }
    // A copied diagram is what the screen shows, at the screen's scale: the
    // raster's pixels wherever no label lies over them.
    c_.diagrams[3]->CopyToClipboard();
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(copied.size(), shown.size());
    QRegion labels;
    for (QLabel* label : c_.diagramPanels[3]->findChildren<QLabel*>()) {
        if (label->isVisible()) {
            const QRectF area = QRectF(label->geometry().translated(-c_.diagrams[3]->pos()));
            labels += QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect().adjusted(-1, -1, 1, 1);
        }
    }
    for (int y = 0; y < copied.height(); ++y) {
        for (int x = 0; x < copied.width(); ++x) {
            if (!labels.contains(QPoint(x, y))) {
                ASSERT_EQ(copied.pixel(x, y), shown.pixel(x, y)) << x << "," << y;
            }
        }
    }
    // The layout scales with the screen, in logical pixels.
    EXPECT_EQ(c_.diagramPanels[3]->geometry(), QRect(240, 392, 200, 200));
}

} // namespace
} // namespace nash2x2
