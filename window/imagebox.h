// SPDX-License-Identifier: MIT
#pragma once

#include "graphs/canvas.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace nash2x2 {

// An image control: owns one diagram's canvas and shows its raster unscaled
// at the top-left corner. On a high-resolution screen each raster pixel
// becomes a block of screen pixels, never a blur. Its context menu copies
// the diagram to the clipboard as shown, labels included, or saves it, and
// opens from the keyboard too. A screen reader hears it as an image that says in words what
// it shows.
class ImageBox : public QWidget {
public:
    explicit ImageBox(QWidget* parent = nullptr);

    // Puts the diagram on the clipboard as an image, as it is shown.
    void CopyToClipboard();

    // The diagram as it is shown, labels included, at `minimumRatio` times
    // its size or the screen's scale when that is higher.
    [[nodiscard]] QImage Picture(qreal minimumRatio);

    // What "Сохранить рисунок…" in its context menu does.
    void SetSaveHandler(std::function<void()> handler) { saveHandler_ = std::move(handler); }

    // Says in words what the diagram now shows; a diagram that shows a view
    // joins the Tab chain, an empty one leaves it.
    void Describe(const QString& description, bool showsView);

    Canvas& Drawing() { return canvas_; }
    [[nodiscard]] const Canvas& Drawing() const { return canvas_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Canvas canvas_;
    std::function<void()> saveHandler_;
};

} // namespace nash2x2
