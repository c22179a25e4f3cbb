// SPDX-License-Identifier: MIT
// Start-up to first paint and peak memory of the program against a plain Qt
// window with the same number of widgets, run alternately in one session so
// that the machine's noise hits both alike. Prints the fastest and the
// median runs and their ratios; the target is at most 1.15 for both time and
// memory. Noise only ever adds time, so the fastest runs are the steadier
// comparison.
//   bench_startup [runs]        (default 21; offscreen unless DISPLAY is set)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Run {
    double milliseconds;
    double peakMegabytes;
};

Run Start(const std::string& program)
{
    const auto begin = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", program.c_str());
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - begin).count(), usage.ru_maxrss / 1024.0};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Fastest(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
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
            const Run run = Start(programs[p]);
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
    std::printf("  ratio     %6.2f      %6.2f      %6.2f      (target: at most 1.15)\n", f0 / f1, t0 / t1, m0 / m1);
    return 0;
}
