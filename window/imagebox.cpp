// SPDX-License-Identifier: MIT
#include "window/imagebox.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace nash2x2 {

ImageBox::ImageBox(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    auto* copy = new QAction(QCoreApplication::translate("ImageBox", "Копировать рисунок"), this);
    connect(copy, &QAction::triggered, this, &ImageBox::CopyToClipboard);
    addAction(copy);
    auto* save = new QAction(QCoreApplication::translate("ImageBox", "Сохранить рисунок…"), this);
    connect(save, &QAction::triggered, this, [this] {
        if (saveHandler_)
            saveHandler_();
    });
    addAction(save);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    setFocusPolicy(Qt::NoFocus); // until it shows a view
}

void ImageBox::Describe(const QString& description, bool showsView)
{
    // Qt tells a listening screen reader that the description changed.
    setAccessibleDescription(description);
    // By Tab only: a click on a diagram keeps the focus where the user left it.
    setFocusPolicy(showsView ? Qt::TabFocus : Qt::NoFocus);
}

void ImageBox::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool menuKey = event->key() == Qt::Key_Menu && modifiers == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier;
    if (!menuKey && !shiftF10) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The menu opens at the diagram's centre, as a keyboard menu does.
    const QPoint centre = rect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, centre, mapToGlobal(centre));
    QCoreApplication::sendEvent(this, &menu);
    event->accept();
}

void ImageBox::CopyToClipboard()
{
    // As the user sees it: the raster with whatever labels lie over it, at
    // the raster's size, or the screen's scale when that is higher.
    QWidget* parent = parentWidget();
    const QPixmap seen = parent ? parent->grab(geometry()) : grab();
    QGuiApplication::clipboard()->setImage(seen.toImage());
}

QImage ImageBox::Picture(qreal minimumRatio)
{
    // Rendered as the screen shows it at that scale: each raster pixel a
    // block, the labels over it drawn afresh at the higher resolution.
    const qreal ratio = std::max(minimumRatio, devicePixelRatioF());
    QImage image(size() * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QWidget* parent = parentWidget();
    if (parent)
        parent->render(&image, QPoint(), QRegion(geometry()));
    else
        render(&image);
    return image;
}

void ImageBox::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false); // nearest neighbour when scaled
    painter.drawImage(QRect(0, 0, Canvas::Width, Canvas::Height), canvas_.Image());
}

} // namespace nash2x2
