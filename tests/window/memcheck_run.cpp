// SPDX-License-Identifier: MIT
// One whole session for valgrind: start, calculate, draw every view, change
// the data, calculate and draw again, fail a calculation, quit with Alt+X.
#include "window/application.h"
#include "window/tform1.h"

#include <QTest>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    nash2x2::Application application(argc, argv);
    int errors = 0;
    nash2x2::Application::SetErrorDisplay([&errors](const QString&, const QString&) { ++errors; });
    nash2x2::TForm1 form1;
    form1.show();
    if (!QTest::qWaitForWindowExposed(&form1))
        return 1;
    const auto click = [](QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); };
    for (const char* a22 : {"15", "3"}) {
        form1.Edit7->setText(QString::fromLatin1(a22));
        click(form1.Button7);
        for (QWidget* view : {form1.Button1, form1.Button2, form1.Button3, form1.Button4})
            click(view);
        click(form1.Button8);
    }
    form1.Edit3->setText(QStringLiteral("abc"));
    click(form1.Button7);
    click(form1.Button5);
    click(form1.Button9);
    form1.activateWindow();
    if (!QTest::qWaitForWindowActive(&form1))
        return 1;
    QTest::keyClick(form1.windowHandle(), Qt::Key_X, Qt::AltModifier);
    const bool closed = QTest::qWaitFor([&form1] { return !form1.isVisible(); }, 5000);
    return closed && errors == 1 ? 0 : 1;
}
