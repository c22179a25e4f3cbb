// SPDX-License-Identifier: MIT
// One whole session for valgrind: start, calculate, draw every view, change
// the data, calculate and draw again, fail a calculation, quit with Alt+X.
#include "documents/windowservices.h"
#include "tests/support/controls.h"
#include "window/application.h"
#include "window/mainwindow.h"

#include <QTest>

// Returns 0 only if the window closes and exactly one error was reported; a window that is never
// exposed or activated gives 1.
int main(int argc, char* argv[])
{
    // Qt picks its platform plugin while the application object is built, so this must come first;
    // no display is then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    nash2x2::Application application(argc, argv);
    int errors = 0;
    nash2x2::WindowServices services;
    // Counts errors instead of showing them.
    services.displayError = [&errors](const QString&, const QString&) { ++errors; };
    nash2x2::MainWindow window(services);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    const nash2x2::WindowControls c = nash2x2::testsupport::FindControls(window);
    const auto click = [](QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); };
    for (const char* a22 : {"15", "3", "-4"}) {
        c.payoffEdits[6]->setText(QString::fromLatin1(a22));
        click(c.calculateButton);
        for (QWidget* view : c.ViewButtons())
            click(view);
        click(c.changeDataButton);
    }
    // Not a whole number, so the next calculation reports the single error expected at the end;
    // the three rounds above must report none.
    c.payoffEdits[2]->setText(QStringLiteral("abc"));
    click(c.calculateButton);
    click(c.aboutButton);
    click(c.aboutOkButton);
    // Shortcuts fire only in an active window, so Alt+X has to wait for activation.
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return 1;
    QTest::keyClick(window.windowHandle(), Qt::Key_X, Qt::AltModifier);
    const bool closed = QTest::qWaitFor([&window] { return !window.isVisible(); }, 5000);
    return closed && errors == 1 ? 0 : 1;
}
