// SPDX-License-Identifier: MIT
// Calculate followed by all four views, through the window's handlers.
#include "window/application.h"
#include "window/tform1.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CalculateAndViews(benchmark::State& run)
{
    nash2x2::TForm1 form;
    form.Edit1->setText(QStringLiteral("11"));
    form.Edit7->setText(QStringLiteral("3"));
    for (auto _ : run) {
        form.Button7Click();
        form.Button1Click();
        form.Button2Click();
        form.Button3Click();
        form.Button4Click();
        form.Button8Click();
    }
}
BENCHMARK(BM_CalculateAndViews)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    nash2x2::Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
