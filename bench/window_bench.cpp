// SPDX-License-Identifier: MIT
// Calculate followed by all four views, through the window's handlers.
#include "window/mainwindow.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

void BM_CalculateAndViews(benchmark::State& run)
{
    nash2x2::MainWindow window;
    // Typed in as a user would, into the fields found by their names.
    window.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("11"));
    window.findChild<QLineEdit*>(QStringLiteral("Edit7"))->setText(QStringLiteral("3"));
    for (auto _ : run) {
        window.OnCalculate();
        window.OnShowPlayerOneView();
        for (std::size_t view = 0; view < 3; ++view)
            window.OnShowResponseView(view);
        window.OnChangeData();
    }
}
BENCHMARK(BM_CalculateAndViews)->Unit(benchmark::kMicrosecond);

} // namespace
