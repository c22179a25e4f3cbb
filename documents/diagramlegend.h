// SPDX-License-Identifier: MIT
// The words of the large diagram's legend, for every drawing of it: the
// explorer's view and the documents that print it.
#pragma once

#include "graphs/responsediagram.h"

namespace nash2x2 {

// The legend's words, in the user's language.
DiagramLegend ResponseDiagramLegend();

} // namespace nash2x2
