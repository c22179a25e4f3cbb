// SPDX-License-Identifier: MIT
// The floor for one command-line call: a program linked with the same Qt
// libraries as nash2x2 (each one really loaded) that prints one line.
#include <QLocale>
#include <QWidget>

#include <cstdio>

int main()
{
    // One symbol from each library keeps it loaded, as nash2x2's are.
    const void* widgets = &QWidget::staticMetaObject;
    const QString point = QLocale::system().decimalPoint();
    std::printf("hello %d %d\n", widgets != nullptr, static_cast<int>(point.size()));
    return 0;
}
