// SPDX-License-Identifier: MIT
// --help, written in Russian and translated like every text of the window.
#pragma once

#include "cli/check.h"
#include "documents/translations.h"

#include <string>

namespace nash2x2 {

// --help in the translations' language.
std::string HelpText(const Translations& translations);

// --check's verdict in the translations' language.
cli::CheckWords CheckWordsIn(const Translations& translations);

// "cannot open a display: …": a window run where no display can be opened.
std::string NoDisplayText(const Translations& translations);

} // namespace nash2x2
