// SPDX-License-Identifier: MIT
#include "imagebox.h"

#include <QPainter>

namespace nash2x2 {

ImageBox::ImageBox(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageBox::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_.Image());
}

} // namespace nash2x2
