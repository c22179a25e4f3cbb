// SPDX-License-Identifier: MIT
// One step of dragging the explorer's slider: the game at a new n, every
// control brought up to date, and the large diagram repainted at
// 1600 x 1000 pixels. Under 4 ms keeps dragging smooth.
#include "explorer/diagramview.h"
#include "explorer/explorewindow.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using nash2x2::ExploreWindow;
using nash2x2::Rational;
using nash2x2::SevenPayoffs;

// Matching pennies: a mixed point whose p* moves with n, so every step
// gives new fractions to write and a new place to draw.
const SevenPayoffs Game{1, -1, -1, 1, -1, 1, 1};

// Through the diagram's own paint, as the widget draws it.
void BM_NewNAndRepaint(benchmark::State& run)
{
    ExploreWindow window;
    window.SetGame(nash2x2::Game(Game));
    auto* diagram = window.findChild<nash2x2::DiagramView*>(QStringLiteral("exploreDiagram"));
    diagram->setFixedSize(1600, 1000);
    QImage image(1600, 1000, QImage::Format_ARGB32_Premultiplied);
    long step = 0;
    for (auto _ : run) {
        Rational n(++step % 23 - 11, 7);
        n.canonicalize();
        window.SetN(n);
        diagram->render(&image);
    }
}
BENCHMARK(BM_NewNAndRepaint)->Unit(benchmark::kMillisecond);

// The same step with the whole window, field, map, rows and derivation
// included, at 1600 x 1000.
void BM_NewNAndRepaintWindow(benchmark::State& run)
{
    ExploreWindow window;
    window.SetGame(nash2x2::Game(Game));
    window.resize(1600, 1000);
    QImage image(1600, 1000, QImage::Format_ARGB32_Premultiplied);
    long step = 0;
    for (auto _ : run) {
        Rational n(++step % 23 - 11, 7);
        n.canonicalize();
        window.SetN(n);
        window.render(&image);
    }
}
BENCHMARK(BM_NewNAndRepaintWindow)->Unit(benchmark::kMillisecond);

} // namespace
