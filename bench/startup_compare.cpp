// SPDX-License-Identifier: MIT
// Start-up to first paint and peak memory of the program against plain Qt
// windows with the same number of widgets, linked with the same Qt
// libraries, run alternately in one session so that the machine's noise hits
// them alike. Prints the fastest and the median runs and their ratios.
// The reference is the plain window with the texts and fonts the program's
// window shows at start-up (a serif title, Cyrillic glyphs, the diagrams'
// letters without antialiasing): the ratio to it is what the program's own
// code adds, and the target is at most 1.10 in time (fastest runs: noise
// only ever adds time) and in memory (medians). The same window with
// placeholder texts is printed beside it for information.
//   bench_startup [runs]        (default 21; offscreen unless DISPLAY is set)
#include "bench/process.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace {

using nash2x2::bench::Fastest;
using nash2x2::bench::Median;
using nash2x2::bench::ProcessRun;

struct Program {
    const char* name;
    std::vector<std::string> command;
    std::vector<double> time;
    std::vector<double> memory;
};

} // namespace

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    if (!std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const auto folder = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string minimal = (folder / "startup_minimal").string();
    Program programs[] = {
        // Through the command line, which hands the window on with one exec.
        {"nash2x2", {(folder / "startup_launcher").string()}, {}, {}},
        {"same texts", {minimal, "--texts"}, {}, {}},
        {"plain", {minimal}, {}, {}},
    };
    for (Program& program : programs) // warm the caches
        nash2x2::bench::RunProcess(program.command);
    for (int i = 0; i < runs; ++i) {
        for (Program& program : programs) {
            const ProcessRun run = nash2x2::bench::RunProcess(program.command);
            program.time.push_back(run.milliseconds);
            program.memory.push_back(run.peakMegabytes);
        }
    }
    std::printf("start-up to first paint, %d runs each\n", runs);
    std::printf("                      fastest     median      peak memory\n");
    for (const Program& program : programs) {
        std::printf("  %-18s %6.1f ms   %6.1f ms   %6.1f MB\n", program.name, Fastest(program.time),
            Median(program.time), Median(program.memory));
    }
    const Program& own = programs[0];
    for (std::size_t i = 1; i < std::size(programs); ++i) {
        const Program& other = programs[i];
        std::printf("  ratio to %-10s %6.2f      %6.2f      %6.2f\n", other.name,
            Fastest(own.time) / Fastest(other.time), Median(own.time) / Median(other.time),
            Median(own.memory) / Median(other.memory));
    }
    const Program& reference = programs[1];
    const double time = Fastest(own.time) / Fastest(reference.time);
    const double memory = Median(own.memory) / Median(reference.memory);
    constexpr double Target = 1.10;
    std::printf("  target against the window with the same texts: at most %.2f in time and memory: %s\n", Target,
        time <= Target && memory <= Target ? "met" : "NOT met");
    return 0;
}
