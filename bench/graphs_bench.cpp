// SPDX-License-Identifier: MIT
// Drawing the four empty frames and the four views, as the window does after
// every change of the payoffs; the whole must stay under 200 microseconds.
#include "graphs/diagrams.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

namespace {

nash2x2::SevenPayoffs Game(const std::array<std::int32_t, 7>& payoffs)
{
    nash2x2::SevenPayoffs state;
    for (std::size_t i = 0; i < payoffs.size(); ++i)
        state.*nash2x2::PayoffFields[i] = payoffs[i];
    return state;
}

void BM_FramesAndViews(benchmark::State& run, const nash2x2::SevenPayoffs& state)
{
    nash2x2::Canvas images[4];
    const nash2x2::Game game(state); // analysed once, at "Расчет"
    for (auto _ : run) {
        for (nash2x2::Canvas& image : images)
            nash2x2::DrawFrames(image);
        nash2x2::DrawPOfQ(images[0], game, 1);
        nash2x2::DrawResponsesView(images[1], game, nash2x2::SideOfB21::Below);
        nash2x2::DrawResponsesView(images[2], game, nash2x2::SideOfB21::At);
        nash2x2::DrawResponsesView(images[3], game, nash2x2::SideOfB21::Above);
        benchmark::DoNotOptimize(images[3].Image().constBits());
    }
}
// The initial game: q* = 1, the left and top sides.
BENCHMARK_CAPTURE(BM_FramesAndViews, initial, Game({10, 20, 0, 0, 10, 19, 15}))->Unit(benchmark::kMicrosecond);
// A step at q* = 3/4 with its fraction, player 2 switching at p* above B21.
BENCHMARK_CAPTURE(BM_FramesAndViews, step, Game({11, 20, 0, 0, 10, 19, 3}))->Unit(benchmark::kMicrosecond);
// A reversed step with the widest fraction there is, player 2 switching at
// p* below B21.
BENCHMARK_CAPTURE(BM_FramesAndViews, widest_fraction, Game({0, 0, 2147483647, 5, 1, 0, -2147483647 - 1}))
    ->Unit(benchmark::kMicrosecond);
// Every payoff 0: the longest curves, the whole square's outline in all four
// diagrams and a red square in the view at B21.
BENCHMARK_CAPTURE(BM_FramesAndViews, squares, Game({0, 0, 0, 0, 0, 0, 0}))->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
