// SPDX-License-Identifier: MIT
// The floor for one command-line call: a program linked with the same Qt
// libraries as nash2x2 (each one really loaded) that prints one line.
#include <QGuiApplication>
#include <QLocale>
#include <QPrintDialog>
#include <QSvgRenderer>
#include <QWidget>

#include <cstdio>

int main()
{
    // A symbol from each library keeps it loaded, as nash2x2's are.
    const char* widgets = QWidget::staticMetaObject.className();
    const char* gui = QGuiApplication::staticMetaObject.className();
    const char* svg = QSvgRenderer::staticMetaObject.className();
    const char* print = QPrintDialog::staticMetaObject.className();
    const QString point = QLocale::system().decimalPoint();
    std::printf("%s %s %s %s %d\n", widgets, gui, svg, print, static_cast<int>(point.size()));
    return 0;
}
