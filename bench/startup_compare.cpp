// SPDX-License-Identifier: MIT
// Start-up to first paint and peak memory of the program against a plain Qt
// window with the same number of widgets, run alternately in one session so
// that the machine's noise hits both alike. Prints the fastest and the
// median runs and their ratios; the targets are at most 1.05 for time and
// 1.15 for memory. Noise only ever adds time, so the fastest runs are the
// steadier comparison.
//   bench_startup [runs]        (default 21; offscreen unless DISPLAY is set)
#include "bench/process.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using nash2x2::bench::Fastest;
using nash2x2::bench::Median;
using nash2x2::bench::ProcessRun;

ProcessRun Start(const std::string& program)
{
    return nash2x2::bench::RunProcess({program});
}

} // namespace

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    if (!std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const auto folder = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string programs[] = {(folder / "startup_nash2x2").string(), (folder / "startup_minimal").string()};

    std::vector<double> time[2];
    std::vector<double> memory[2];
    Start(programs[0]); // warm the caches
    Start(programs[1]);
    for (int i = 0; i < runs; ++i) {
        for (int p = 0; p < 2; ++p) {
            const ProcessRun run = Start(programs[p]);
            time[p].push_back(run.milliseconds);
            memory[p].push_back(run.peakMegabytes);
        }
    }
    const double f0 = Fastest(time[0]);
    const double f1 = Fastest(time[1]);
    const double t0 = Median(time[0]);
    const double t1 = Median(time[1]);
    const double m0 = Median(memory[0]);
    const double m1 = Median(memory[1]);
    std::printf("start-up to first paint, %d runs each\n", runs);
    std::printf("            fastest     median      peak memory\n");
    std::printf("  nash2x2   %6.1f ms   %6.1f ms   %6.1f MB\n", f0, t0, m0);
    std::printf("  minimal   %6.1f ms   %6.1f ms   %6.1f MB\n", f1, t1, m1);
    std::printf(
        "  ratio     %6.2f      %6.2f      %6.2f      (targets: time 1.05, memory 1.15)\n", f0 / f1, t0 / t1, m0 / m1);
    return 0;
}
