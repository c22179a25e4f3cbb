// SPDX-License-Identifier: MIT
// The four small diagrams drawn again as vectors, for SVG, PDF, printing and
// saved pictures: the same frame, curves and labels as the window's rasters,
// as lines and text at any size. The raster stays what the window shows;
// this drawing follows its geometry step for step, but writes q* once,
// reduced and whole ("q*=1/2"), right of the frame at the step's height,
// where it covers no curve or tick.
#pragma once

#include "analysis/game.h"

#include <QPoint>
#include <QRectF>

#include <array>
#include <cstddef>
#include <optional>

class QPainter;

namespace nash2x2 {

// Where the labels lie over the rasters, in the raster's pixels: the range
// label over each q(p) view, and p* beside the last one. The one table of
// them: the window's layout places its labels from it, and the vector
// drawing writes its texts there.
inline constexpr std::array<QPoint, 3> RangeLabelPlaces = {QPoint(47, 15), QPoint(47, 15), QPoint(63, 15)};
inline constexpr QPoint PStarPrefixPlace(68, 50);
inline constexpr QPoint PStarBarPlace(86, 44);
inline constexpr QPoint PStarNumeratorPlace(86, 41);
inline constexpr QPoint PStarDenominatorPlace(87, 58);

// The small diagrams in the window's order.
inline constexpr std::size_t SmallDiagramCount = 4;

// Draws small diagram `diagram` (0: player 1's best response; 1 to 3: both
// best responses for the view ranges in button order) of `game` into
// `target`, ground included, scaled from the 198-pixel raster. No game draws
// the empty frame, as the window shows before the view's button is clicked.
// The q(p) views carry their range label, the last one p* as well.
void DrawSmallDiagram(QPainter& painter, const QRectF& target, const Game* game, std::size_t diagram);

} // namespace nash2x2
