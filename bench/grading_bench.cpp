// SPDX-License-Identifier: MIT
// Grading one written answer, from its lines as typed to the verdicts: an
// answer for every n (right, and with mistakes that need the reasons
// worked out) and one at n. Each must stay under 1 ms.
#include "analysis/answer.h"
#include "analysis/gameanalysis.h"
#include "analysis/grading.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

nash2x2::GameAnalysis HawkDove()
{
    nash2x2::AffinePayoffs payoffs;
    const char* texts[] = {"(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"};
    for (std::size_t i = 0; i < payoffs.size(); ++i)
        payoffs[i] = nash2x2::ParseAffine(texts[i]);
    return nash2x2::GameAnalysis(payoffs);
}

const std::vector<std::string> rightAnswer = {
    "E=  (s12;s22),  n<0",
    "E=  (s12;q*s21+(1-q)*s22, q[0;1]),  (p*s11+(1-p)*s12;s22, p[0;1]),  n=0",
    "E=  (s11;s22),  (s12;s21),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=n/4, q=n/4),  0<n<4",
    "E=  (s11;q*s21+(1-q)*s22, q[0;1]),  (p*s11+(1-p)*s12;s21, p[0;1]),  n=4",
    "E=  (s11;s21),  n>4",
};

// Every line wrong in a way of its own, and a gap.
const std::vector<std::string> wrongAnswer = {
    "E=  (s12;s22),  (s11;s21),  n<0",
    "E=  (s12;s21),  (p*s11+(1-p)*s12;s22, p[0;1/2]),  n=0",
    "E=  (s11;s22),  (s12;s21),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=(n+2)/8, q=n/4),  0<n<3",
    "E=  (s11;s22),  (s12;s21),  3<=n<=5",
    "E=  (s11;s21),  n>=5",
};

const std::vector<std::string> atNAnswer = {
    "(s11;s22)",
    "(s12;s21),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=3/4, q=3/4)",
    "(s11;q*s21+(1-q)*s22, q[0;1/2])",
};

std::vector<nash2x2::NumberedAnswerLine> Read(const std::vector<std::string>& lines)
{
    std::vector<nash2x2::NumberedAnswerLine> answer;
    for (std::size_t i = 0; i < lines.size(); ++i)
        answer.push_back({i + 1, nash2x2::ReadAnswerLine(lines[i])});
    return answer;
}

void BM_GradeForEveryN(benchmark::State& run, const std::vector<std::string>* lines)
{
    const nash2x2::GameAnalysis analysis = HawkDove();
    for (auto _ : run) {
        const nash2x2::Grade grade = nash2x2::GradeForEveryN(analysis, Read(*lines), nash2x2::Disclosure::Full);
        benchmark::DoNotOptimize(grade);
    }
}

void BM_GradeAtN(benchmark::State& run)
{
    const nash2x2::GameAnalysis analysis = HawkDove();
    for (auto _ : run) {
        const nash2x2::Grade grade = nash2x2::GradeAtN(analysis, 3, Read(atNAnswer), nash2x2::Disclosure::Full);
        benchmark::DoNotOptimize(grade);
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_GradeForEveryN, Right, &rightAnswer)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GradeForEveryN, Wrong, &wrongAnswer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GradeAtN)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
