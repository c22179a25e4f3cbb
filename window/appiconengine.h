// SPDX-License-Identifier: MIT
#pragma once

#include <QIconEngine>
#include <QPixmap>

#include <map>

namespace nash2x2 {

// The program's icon at whatever size is asked for, so it is sharp on every
// screen: the sizes the window system asks for as each window is made come
// drawn with the program (DrawnIcons), any other is drawn by AppIcon when
// first asked. Each size is made once: X11 asks for the same sizes again as
// a window is created.
class AppIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    bool isNull() override { return false; }

private:
    std::map<int, QPixmap> made_; // by side
};

} // namespace nash2x2
