// SPDX-License-Identifier: MIT
#include "window/imagebox.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

namespace nash2x2 {

ImageBox::ImageBox(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    auto* copy = new QAction(QStringLiteral("Копировать рисунок"), this);
    connect(copy, &QAction::triggered, this, &ImageBox::CopyToClipboard);
    addAction(copy);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void ImageBox::CopyToClipboard()
{
    // As the user sees it: the raster with whatever labels lie over it, at
    // the raster's size, or the screen's scale when that is higher.
    QWidget* parent = parentWidget();
    const QPixmap seen = parent ? parent->grab(geometry()) : grab();
    QGuiApplication::clipboard()->setImage(seen.toImage());
}

void ImageBox::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false); // nearest neighbour when scaled
    painter.drawImage(QRect(0, 0, Canvas::Width, Canvas::Height), canvas_.Image());
}

} // namespace nash2x2
