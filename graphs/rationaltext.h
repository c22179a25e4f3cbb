// SPDX-License-Identifier: MIT
#pragma once

#include "analysis/gameatn.h"

#include <QString>

namespace nash2x2 {

// A rational as the diagrams and the window write it, exactly and in every
// locale alike: "0", "-3", "5/2" (RationalText's form), with no decimal
// separator to choose.
QString RationalQString(const Rational& value);

} // namespace nash2x2
