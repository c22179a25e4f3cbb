// SPDX-License-Identifier: MIT
// The command line's speed and memory.
//   1. --batch over one million random games, as a whole process reading a
//      file, without and with --n: games per second and peak memory
//      (targets: at least 300,000 and 150,000 games per second). The same
//      batch on a tenth of the games shows that memory stays flat.
//   2. The batch core streaming from memory, without the process around it:
//      the same seven-payoff games (same targets), and random eight-payoff
//      games with payoffs affine in n (target: at least 100,000 games per
//      second, without and with --n).
//   3. One --json --n call as a whole process against a plain C++ program
//      that prints one line (target: at most 1.5 times) and, where it is
//      installed, lrsnash on the same game (target: faster), run alternately
//      in one session; fastest and median.
//   bench_cli [games] [runs]       (defaults 1000000 and 31)
#include "bench/process.h"
#include "cli/batch.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

using nash2x2::bench::Fastest;
using nash2x2::bench::Median;
using nash2x2::bench::ProcessRun;
using nash2x2::bench::RunProcess;

std::string Games(std::size_t count)
{
    std::mt19937_64 random(15);
    std::uniform_int_distribution<int> payoff(-100, 100);
    std::string text;
    text.reserve(count * 30);
    for (std::size_t i = 0; i < count; ++i) {
        for (int field = 0; field < 7; ++field) {
            text += std::to_string(payoff(random));
            text += field == 6 ? '\n' : ' ';
        }
    }
    return text;
}

// Eight payoffs a line, each a constant or affine in n with small integer
// coefficients, sometimes over 2 or 3: "2n-1", "-n", "(n+3)/2", "7". No
// blanks inside an expression, as a batch line wants.
std::string AffineGames(std::size_t count)
{
    std::mt19937_64 random(16);
    std::uniform_int_distribution<int> constant(-9, 9);
    std::uniform_int_distribution<int> coefficient(-3, 3);
    std::uniform_int_distribution<int> divisor(1, 3);
    std::bernoulli_distribution inN(0.5);
    std::string text;
    text.reserve(count * 60);
    for (std::size_t i = 0; i < count; ++i) {
        for (int field = 0; field < 8; ++field) {
            const int a = inN(random) ? coefficient(random) : 0;
            const int b = constant(random);
            std::string payoff;
            if (a == 1)
                payoff = "n";
            else if (a == -1)
                payoff = "-n";
            else if (a != 0)
                payoff = std::to_string(a) + "n";
            if (a != 0 && b > 0)
                payoff += '+';
            if (b != 0 || a == 0)
                payoff += std::to_string(b);
            const int over = divisor(random);
            if (over > 1) {
                payoff.insert(0, 1, '(');
                payoff += ")/";
                payoff += std::to_string(over);
            }
            text += payoff;
            text += field == 7 ? '\n' : ' ';
        }
    }
    return text;
}

// Games per second of the batch core over `input`, from memory to nowhere.
double StreamingRate(const std::string& input, std::size_t games, const std::optional<nash2x2::Rational>& n)
{
    nash2x2::cli::StringInput in(input);
    nash2x2::cli::NullOutput out;
    const auto begin = std::chrono::steady_clock::now();
    const int status = nash2x2::cli::RunBatch(in, out, n);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    if (status != 0)
        std::printf("  (some lines failed: the batch refused them)\n");
    return static_cast<double>(games) / seconds;
}

// The full path of a program found on PATH, or empty.
std::string OnPath(const std::string& name)
{
    const char* path = std::getenv("PATH"); // NOLINT(concurrency-mt-unsafe): no threads here
    std::string folders = path != nullptr ? path : "";
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::filesystem::path candidate = std::filesystem::path(folders.substr(start, end - start)) / name;
        if (end > start && access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
        start = end + 1;
    }
    return {};
}

} // namespace

int main(int argc, char* argv[])
{
    const std::size_t games = argc > 1 ? std::max(1000L, std::atol(argv[1])) : 1000000;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 31;
    const auto folder = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string program = (folder / "../app/nash2x2").lexically_normal().string();
    const std::string hello = (folder / "cli_hello").string();

    const std::string input = Games(games);
    const std::string smallInput = input.substr(0, input.find('\n', input.size() / 10) + 1);
    const auto file = std::filesystem::temp_directory_path() / ("bench_cli_" + std::to_string(getpid()));
    const auto smallFile = file.string() + "_small";
    std::ofstream(file, std::ios::binary) << input;
    std::ofstream(smallFile, std::ios::binary) << smallInput;

    std::printf("--batch over %zu random games (payoffs -100..100), whole process\n", games);
    std::printf("                 games/s        peak memory   peak memory at a tenth\n");
    for (const auto& [name, extra, target] : {std::tuple{"without --n", std::vector<std::string>{}, 300000.0},
             std::tuple{"with --n 5/2", std::vector<std::string>{"--n", "5/2"}, 150000.0}}) {
        std::vector<std::string> command = {program, "--batch"};
        command.insert(command.end(), extra.begin(), extra.end());
        RunProcess(command, smallFile); // warm the caches
        const ProcessRun whole = RunProcess(command, file.string());
        const ProcessRun tenth = RunProcess(command, smallFile);
        std::printf("  %-13s %9.0f      %6.1f MB      %6.1f MB      (target: at least %.0f games/s)\n", name,
            static_cast<double>(games) / (whole.milliseconds / 1000), whole.peakMegabytes, tenth.peakMegabytes, target);
    }
    std::filesystem::remove(file);
    std::filesystem::remove(smallFile);

    std::printf("the batch core streaming from memory\n");
    const std::optional<nash2x2::Rational> fiveHalves = nash2x2::Rational(5, 2);
    const std::string affineInput = AffineGames(games);
    for (const auto& [name, text, n, target] :
        {std::tuple{"seven payoffs, without --n", &input, std::optional<nash2x2::Rational>(), 300000.0},
            std::tuple{"seven payoffs, with --n 5/2", &input, fiveHalves, 150000.0},
            std::tuple{"eight payoffs, without --n", &affineInput, std::optional<nash2x2::Rational>(), 100000.0},
            std::tuple{"eight payoffs, with --n 5/2", &affineInput, fiveHalves, 100000.0}}) {
        std::printf(
            "  %-28s %9.0f games/s   (target: at least %.0f games/s)\n", name, StreamingRate(*text, games, n), target);
    }

    const std::vector<std::string> json = {program, "--json", "--n", "3", "1", "-1", "-1", "1", "-1", "1", "1"};
    const std::vector<std::string> plain = {hello};
    // The same game (n = 3) for lrsnash, where it is installed: another
    // exact solver of one game per process, the floor a user compares with.
    const auto lrsGame = std::filesystem::temp_directory_path() / ("bench_cli_lrs_" + std::to_string(getpid()));
    std::ofstream(lrsGame) << "2 2\n\n1 -1\n-1 1\n\n-1 1\n1 3\n";
    const std::string lrsnash = OnPath("lrsnash");
    const std::vector<std::string> lrs = {lrsnash, lrsGame.string()};
    std::vector<double> time[3];
    RunProcess(json);
    RunProcess(plain);
    for (int i = 0; i < runs; ++i) {
        time[0].push_back(RunProcess(json).milliseconds);
        time[1].push_back(RunProcess(plain).milliseconds);
        if (!lrsnash.empty())
            time[2].push_back(RunProcess(lrs).milliseconds);
    }
    std::filesystem::remove(lrsGame);
    std::printf("one --json --n call as a whole process, %d runs each, alternately\n", runs);
    std::printf("                 fastest     median\n");
    std::printf("  nash2x2 --json %6.2f ms   %6.2f ms\n", Fastest(time[0]), Median(time[0]));
    std::printf("  plain C++      %6.2f ms   %6.2f ms\n", Fastest(time[1]), Median(time[1]));
    std::printf("  ratio          %6.2f      %6.2f      (target: at most 1.5)\n", Fastest(time[0]) / Fastest(time[1]),
        Median(time[0]) / Median(time[1]));
    if (lrsnash.empty()) {
        std::printf("  lrsnash        not on PATH (package lrslib): not compared\n");
    } else {
        std::printf("  lrsnash        %6.2f ms   %6.2f ms\n", Fastest(time[2]), Median(time[2]));
        std::printf("  nash2x2/lrsnash %5.2f      %6.2f      (target: below 1)\n", Fastest(time[0]) / Fastest(time[2]),
            Median(time[0]) / Median(time[2]));
    }
    return 0;
}
