// SPDX-License-Identifier: MIT
// The toolkit's floor: a plain window with as many widgets of the same kinds
// as the program's, quitting after its first paint.
#include "bench/firstpaint.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(636, 640);
    // 13 labels, 8 edits, 9 buttons, 6 panels, 4 images, 2 memos.
    for (int i = 0; i < 13; ++i)
        (new QLabel(QStringLiteral("Label"), &window))->move(10 + 40 * (i % 10), 10 + 20 * (i / 10));
    for (int i = 0; i < 8; ++i)
        (new QLineEdit(QStringLiteral("10"), &window))->setGeometry(10 + 50 * i, 60, 40, 21);
    for (int i = 0; i < 9; ++i)
        (new QPushButton(QStringLiteral("Button"), &window))->setGeometry(460, 10 + 30 * i, 150, 25);
    for (int i = 0; i < 6; ++i) {
        auto* panel = new QFrame(&window);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setGeometry(10 + 210 * (i % 2), 100 + 210 * (i / 2), 200, 200);
        if (i < 4)
            (new QWidget(panel))->setGeometry(1, 1, 198, 198);
    }
    for (int i = 0; i < 2; ++i)
        (new QPlainTextEdit(QStringLiteral("text"), &window))->setGeometry(440, 320 + 110 * i, 150, 100);
    nash2x2::bench::QuitAfterFirstPaint(window);
    window.show();
    return QApplication::exec();
}
