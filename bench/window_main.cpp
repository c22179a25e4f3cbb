// SPDX-License-Identifier: MIT
// The main of the benchmarks that drive the program's windows: inside the
// program's own application object, on the offscreen platform.
#include "window/application.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    nash2x2::Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
