// SPDX-License-Identifier: MIT
#pragma once

#include <QIconEngine>
#include <QPixmap>

#include <map>

namespace nash2x2 {

// The program's icon, drawn at whatever size is asked for, so it is sharp
// on every screen and costs nothing until shown. Each size is drawn once:
// the window system asks for the same sizes again (X11 twice as a window
// is created).
class AppIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    bool isNull() override { return false; }

private:
    std::map<int, QPixmap> drawn_; // by side
};

} // namespace nash2x2
