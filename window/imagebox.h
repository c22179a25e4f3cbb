// SPDX-License-Identifier: MIT
#pragma once

#include "canvas.h"

#include <QWidget>

namespace nash2x2 {

// An image control: owns one diagram's canvas and shows its raster unscaled
// at the top-left corner.
class ImageBox : public QWidget {
public:
    explicit ImageBox(QWidget* parent = nullptr);

    Canvas& Drawing() { return canvas_; }
    [[nodiscard]] const Canvas& Drawing() const { return canvas_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Canvas canvas_;
};

} // namespace nash2x2
