// SPDX-License-Identifier: MIT
// The decimal separator of the user's locale, decided without Qt, exactly
// as the window's Qt decides it: so the command line can write the
// listing's numbers the way the window does without loading Qt.
#pragma once

#include <string>
#include <string_view>

namespace nash2x2::cli {

// The separator for numbers of a locale named as the environment names it
// ("ru_RU.UTF-8", "de_CH", "sr_Latn_RS@latin", "C"): "," for Russian, "."
// for English and for the C locale, as the locale data Qt carries says.
std::string_view DecimalSeparatorOf(std::string_view localeName);

// The separator of the running environment: the locale named by LC_ALL,
// else LC_NUMERIC, else LANG (the first one set and not empty), as Qt's
// system locale reads them; on Windows the user's own setting, as Qt reads
// it there.
std::string_view SystemDecimalSeparator();

} // namespace nash2x2::cli
