// SPDX-License-Identifier: MIT
#pragma once

#include "window/translations.h"

#include <QApplication>
#include <QString>

#include <optional>

namespace nash2x2 {

// The application object: the program's icon and desktop entry, its
// language and font, and how its windows reach a screen reader. What the
// windows ask of the desktop (dialogs, the error display) is handed to each
// window (window/windowservices.h), never set here for all of them.
class Application : public QApplication {
public:
    // Speaks `language`, or the system's when none is given.
    Application(int& argc, char** argv, std::optional<Language> language = std::nullopt);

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
