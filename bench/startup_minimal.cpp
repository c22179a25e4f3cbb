// SPDX-License-Identifier: MIT
// The toolkit's floor: a plain window with as many widgets of the same kinds
// as the program's, quitting after its first paint. It links the same Qt
// libraries as the program, Qt SVG and Qt Print Support included, each one
// really loaded, so that the loader's work is the same on both sides.
//   startup_minimal            placeholder texts ("Label", "Button") in the
//                              desktop's font, every widget shown
//   startup_minimal --texts    the texts the program's window shows at
//                              start-up, in its fonts, with its widgets
//                              shown and hidden as there: what drawing those
//                              texts costs any window
#include "bench/firstpaint.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QSvgRenderer>

#include <cstring>

namespace {

// A widget that shows an image, as the diagrams do.
class ImageWidget : public QWidget {
public:
    ImageWidget(const QImage& image, QWidget* parent)
        : QWidget(parent)
        , image_(image)
    {
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override { QPainter(this).drawImage(0, 0, image_); }

private:
    QImage image_;
};

QFont PixelFont(const char* family, int pixels)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    return font;
}

// The diagrams' empty frame: the axes' letters in the window's font without
// antialiasing.
QImage Frame()
{
    QImage frame(198, 198, QImage::Format_RGB32);
    frame.fill(Qt::white);
    QFont font = PixelFont("DejaVu Sans", 11);
    font.setStyleStrategy(QFont::NoAntialias);
    QPainter painter(&frame);
    painter.setFont(font);
    painter.drawLine(20, 20, 20, 178);
    painter.drawLine(20, 178, 178, 178);
    const char* const letters[] = {"q", "p", "0", "0", "1", "1"};
    for (int i = 0; i < 6; ++i)
        painter.drawText(10 + 30 * i, 190, QString::fromLatin1(letters[i]));
    return frame;
}

} // namespace

int main(int argc, char* argv[])
{
    const bool texts = argc > 1 && std::strcmp(argv[1], "--texts") == 0;
    QApplication application(argc, argv);
    if (texts)
        QApplication::setFont(PixelFont("DejaVu Sans", 11));
    QWidget window;
    // A symbol from each of the program's other libraries keeps it loaded.
    window.setObjectName(QString::fromLatin1(QSvgRenderer::staticMetaObject.className())
        + QString::fromLatin1(QPrintDialog::staticMetaObject.className()));
    window.resize(636, 640);
    // 13 labels, 8 edits, 9 buttons, 6 panels, 4 images, 2 memos.
    const char* const labels[13] = {
        "Введите  параметры для игры", "S11", "S12", "S21", "S22", "", "", "p=", "____", "Label10", "Label11", "", ""};
    for (int i = 0; i < 13; ++i) {
        auto* label = new QLabel(texts ? QString::fromUtf8(labels[i]) : QStringLiteral("Label"), &window);
        label->move(10 + 40 * (i % 10), 10 + 20 * (i / 10));
        if (texts && i == 0)
            label->setFont(PixelFont("Liberation Serif", 19));
        if (texts && i >= 7 && i <= 10)
            label->hide();
    }
    const char* const edits[8] = {"10", "20", "0", "0", "10", "19", "15", "n"};
    for (int i = 0; i < 8; ++i)
        (new QLineEdit(texts ? QString::fromLatin1(edits[i]) : QStringLiteral("10"), &window))
            ->setGeometry(10 + 50 * i, 60, 40, 21);
    const char* const buttons[9]
        = {"О программе", "Вы&xод", "Расчет", "Изменить данные", "Показать p(q)", "", "", "Показать q(p)", "Ok"};
    for (int i = 0; i < 9; ++i) {
        auto* button = new QPushButton(texts ? QString::fromUtf8(buttons[i]) : QStringLiteral("Button"), &window);
        button->setGeometry(460, 10 + 30 * i, 150, 25);
        if (texts && i >= 4)
            button->hide();
    }
    const QImage frame = texts ? Frame() : QImage();
    for (int i = 0; i < 6; ++i) {
        auto* panel = new QFrame(&window);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setGeometry(10 + 210 * (i % 2), 100 + 210 * (i / 2), 200, 200);
        if (i < 4 && texts)
            (new ImageWidget(frame, panel))->setGeometry(1, 1, 198, 198);
        else if (i < 4)
            (new QWidget(panel))->setGeometry(1, 1, 198, 198);
        if (texts && i >= 4)
            panel->hide();
    }
    for (int i = 0; i < 2; ++i) {
        auto* memo = new QPlainTextEdit(QStringLiteral("text"), &window);
        memo->setGeometry(440, 320 + 110 * i, 150, 100);
        if (texts)
            memo->hide();
    }
    nash2x2::bench::QuitAfterFirstPaint(window);
    window.show();
    return QApplication::exec();
}
