// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace nash2x2 {

// The program's icon at size x size pixels: the unit square with both
// players' best-response curves and the equilibria where they meet. The
// same picture as packaging/nash2x2.svg.
QImage AppIcon(int size);

} // namespace nash2x2
