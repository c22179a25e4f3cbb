// SPDX-License-Identifier: MIT
#include "graphs/rationaltext.h"

namespace nash2x2 {

QString RationalQString(const Rational& value)
{
    return QString::fromStdString(RationalText(value));
}

} // namespace nash2x2
