// SPDX-License-Identifier: MIT
#include "window/appiconengine.h"

#include "graphs/appicon.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace nash2x2 {

void AppIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode /*mode*/, QIcon::State /*state*/)
{
    const int side = std::min(rect.width(), rect.height());
    painter->drawImage(QRect(rect.topLeft(), QSize(side, side)), AppIcon(side));
}

QPixmap AppIconEngine::pixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/)
{
    const int side = std::min(size.width(), size.height());
    const auto drawn = drawn_.find(side);
    if (drawn != drawn_.end())
        return drawn->second;
    return drawn_.emplace(side, QPixmap::fromImage(AppIcon(side))).first->second;
}

QIconEngine* AppIconEngine::clone() const
{
    return new AppIconEngine(*this);
}

} // namespace nash2x2
