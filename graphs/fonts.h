// SPDX-License-Identifier: MIT
// The program's two fonts. Where a family is missing, its usual stand-in is
// named directly: asking fontconfig for a missing family makes it compute a
// whole fallback list, which would cost a noticeable part of start-up.
#pragma once

#include <QFont>

namespace nash2x2 {

// "MS Sans Serif", 11 pixels: the window's controls and the diagrams' text.
QFont WindowFont();

// "Times New Roman", 19 pixels: the window's heading.
QFont TitleFont();

// The about panel's credit: its lines were set for a narrower font than the
// window's stand-in; Arial's metric twin fits them unwrapped.
QFont CreditFont();

} // namespace nash2x2
