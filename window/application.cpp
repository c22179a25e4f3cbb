// SPDX-License-Identifier: MIT
#include "window/application.h"

#include "graphs/fonts.h"
#include "window/appiconengine.h"
#include "window/buildconfig.h"
#include "window/controltexts.h"

#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>

namespace nash2x2 {

namespace {

ErrorDisplay& CurrentDisplay()
{
    static ErrorDisplay display;
    return display;
}

void ShowMessageBox(const QString& caption, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, caption, message, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

} // namespace

Application::Application(int& argc, char** argv, std::optional<Language> language)
    : QApplication(argc, argv)
    , translations_(language ? *language : ChosenLanguage({}))
{
    translations_.Install();
    // The window's font for everything the program shows, its message boxes
    // and tooltips included: one font to load at start-up instead of the
    // desktop's default as well.
    setFont(WindowFont());
    WrapToolTipsWhenShown(*this);
    setWindowIcon(QIcon(new AppIconEngine));
    setDesktopFileName(QString::fromUtf8(AppId)); // ties the window to its desktop entry
}

void Application::SetErrorDisplay(ErrorDisplay display)
{
    CurrentDisplay() = std::move(display);
}

void Application::ShowError(const QString& text)
{
    const QString caption = ApplicationTitle(QCoreApplication::applicationFilePath());
    const QString message = ErrorMessageText(text);
    if (CurrentDisplay())
        CurrentDisplay()(caption, message);
    else
        ShowMessageBox(caption, message);
}

QString ErrorMessageText(const QString& text)
{
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        return text + QLatin1Char('.');
    return text;
}

QString ApplicationTitle(const QString& programPath)
{
    QString name = QFileInfo(programPath).fileName();
    name.truncate(name.indexOf(QLatin1Char('.')) < 0 ? name.size() : name.indexOf(QLatin1Char('.')));
    name = name.toLower();
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

} // namespace nash2x2
