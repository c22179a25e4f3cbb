// SPDX-License-Identifier: MIT
#include "window/appiconengine.h"

#include "graphs/appicon.h"
#include "window/drawnicons.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace nash2x2 {

namespace {

// The icon at `side` pixels: drawn with the program when it is one of
// those sizes, else now.
QImage IconImage(int side)
{
    for (const DrawnIcon& icon : DrawnIcons()) {
        if (icon.side == side) {
            // QImage only reads the words it is lent; copy() gives it its own.
            return QImage(reinterpret_cast<const uchar*>(icon.pixels), side, side, static_cast<qsizetype>(side) * 4,
                QImage::Format_ARGB32_Premultiplied)
                .copy();
        }
    }
    return AppIcon(side);
}

} // namespace

void AppIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode /*mode*/, QIcon::State /*state*/)
{
    const int side = std::min(rect.width(), rect.height());
    painter->drawImage(QRect(rect.topLeft(), QSize(side, side)), IconImage(side));
}

QPixmap AppIconEngine::pixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/)
{
    const int side = std::min(size.width(), size.height());
    const auto made = made_.find(side);
    if (made != made_.end())
        return made->second;
    return made_.emplace(side, QPixmap::fromImage(IconImage(side))).first->second;
}

QIconEngine* AppIconEngine::clone() const
{
    return new AppIconEngine(*this);
}

} // namespace nash2x2
