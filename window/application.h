// SPDX-License-Identifier: MIT
#pragma once

#include "window/translations.h"

#include <QApplication>
#include <QString>

#include <functional>
#include <optional>

namespace nash2x2 {

// Shows an error to the user: a caption and the message, full stop included.
using ErrorDisplay = std::function<void(const QString& caption, const QString& message)>;

// The application object: the program's icon and desktop entry, its
// language, and the error display. Handlers catch the errors they expect and show them here;
// nothing is thrown through the event loop.
class Application : public QApplication {
public:
    // Speaks `language`, or the system's when none is given.
    Application(int& argc, char** argv, std::optional<Language> language = std::nullopt);

    // Replaces the error display (tests capture the message with it); an
    // empty function restores the message box.
    static void SetErrorDisplay(ErrorDisplay display);
    // Shows a message box with the program's title as its caption and the
    // text with its full stop; returns when the user closes it.
    static void ShowError(const QString& text);

private:
    Translations translations_;
};

// The error's text with a full stop added when its last character sorts
// after ".".
QString ErrorMessageText(const QString& text);

// The program file's name without its folder, cut at its first ".", first
// letter capital and the rest lower case: "Nash2x2" for nash2x2.
QString ApplicationTitle(const QString& programPath);

} // namespace nash2x2
