// SPDX-License-Identifier: MIT
// Start-up to first paint and peak memory of the program against a plain Qt
// window with the same number of widgets, run alternately in one session so
// that the machine's noise hits them alike. Prints the fastest and the
// median runs and their ratios; the targets are at most 1.05 for time and
// 1.15 for memory. Noise only ever adds time, so the fastest runs are the
// steadier comparison.
// The plain window runs twice: with placeholder texts, and with the texts
// and fonts the program's window shows at start-up. The second sets the
// floor the program's own text puts under it (a serif title, Cyrillic
// glyphs, the diagrams' letters without antialiasing): the ratio to it is
// what the program's code adds.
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
        {"nash2x2", {(folder / "startup_nash2x2").string()}, {}, {}},
        {"plain", {minimal}, {}, {}},
        {"same texts", {minimal, "--texts"}, {}, {}},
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
    std::printf("  targets against the plain window: time 1.05, memory 1.15\n");
    return 0;
}
