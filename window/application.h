// SPDX-License-Identifier: MIT
#pragma once

#include "documents/translations.h"

#include <QApplication>
#include <QString>

#include <optional>

namespace nash2x2 {

// The application object: the program's icon and desktop entry, its
// language and font, and how its windows reach a screen reader. What the
// windows ask of the desktop (dialogs, the error display) is handed to each
// window (documents/windowservices.h), never set here for all of them.
class Application : public QApplication {
public:
    // Speaks `language`, or the system's when none is given.
    Application(int& argc, char** argv, std::optional<Language> language = std::nullopt);

private:
    Translations translations_;
};

} // namespace nash2x2
