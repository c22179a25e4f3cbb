// SPDX-License-Identifier: MIT
#include "window/application.h"

#include "graphs/fonts.h"
#include "window/accessibleinterfaces.h"
#include "window/appiconengine.h"
#include "window/buildconfig.h"

#include <QAccessible>
#include <QIcon>

namespace nash2x2 {

Application::Application(int& argc, char** argv, std::optional<Language> language)
    : QApplication(argc, argv)
    , translations_(language ? *language : ChosenLanguage({}))
{
    translations_.Install();
    // Before any window exists, so that a listening screen reader meets
    // each control with its own interface from the start.
    InstallAccessibleInterfaces();
    // Asked now, not by the first widget: the question starts the
    // platform's accessibility bridge, which connects to the session bus
    // (and, with no bus running, forks to start one). Asked before the font
    // database is read, the fork copies a small process; asked after it, the
    // fork copied the grown heap's page tables and left every page written
    // afterwards to fault once more (8 % more page faults at start-up under
    // X11).
    (void)QAccessible::isActive();
    // The window's font for everything the program shows, its message boxes
    // and tooltips included: one font to load at start-up instead of the
    // desktop's default as well.
    setFont(WindowFont());
    setWindowIcon(QIcon(new AppIconEngine));
    setDesktopFileName(QString::fromUtf8(AppId)); // ties the window to its desktop entry
}

} // namespace nash2x2
