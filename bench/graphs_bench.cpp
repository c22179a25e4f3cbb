// SPDX-License-Identifier: MIT
// Drawing the four empty frames and the four views.
#include "graphs/diagrams.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

void BM_FramesAndViews(benchmark::State& run)
{
    nash2x2::GameState state;
    state.A11 = 11;
    state.B11 = 20;
    state.A21 = 10;
    state.B21 = 19;
    state.A22 = 3;
    nash2x2::Canvas images[4];
    for (auto _ : run) {
        for (nash2x2::Canvas& image : images)
            nash2x2::DrawFrames(image);
        nash2x2::DrawPOfQ(images[0], state);
        nash2x2::DrawResponsesView(images[1], state, nash2x2::Range::Below);
        nash2x2::DrawResponsesView(images[2], state, nash2x2::Range::At);
        nash2x2::DrawResponsesView(images[3], state, nash2x2::Range::Above);
        benchmark::DoNotOptimize(images[3].Image().constBits());
    }
}
BENCHMARK(BM_FramesAndViews)->Unit(benchmark::kMicrosecond);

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
