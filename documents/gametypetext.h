// SPDX-License-Identifier: MIT
// The game's type and the name of a symmetric game in the user's language,
// for the explorer's strip, its derivation and the reports.
#pragma once

#include "analysis/gametype.h"

#include <QString>

namespace nash2x2 {

// "доминирование", "координация", "антикоординация", "циклическая",
// "вырожденная".
QString GameTypeText(GameType type);

// "дилемма заключенного", "ястребы и голуби", "охота на оленя", "тупик",
// "гармония".
QString SymmetricNameText(SymmetricName name);

// A range's type with the parts where it differs: "доминирование; при n=2,
// n=3 вырожденная", the parts' minus signs written as `minus`.
QString RangeTypeText(const RangeType& type, QChar minus = QLatin1Char('-'));

} // namespace nash2x2
