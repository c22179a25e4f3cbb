// SPDX-License-Identifier: MIT
// A problem sheet of 20 problems and its answer key, made and written as
// `--sheet` writes them: as PDF, and as LaTeX.
#include "documents/problemsheet.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void SheetAndKey(benchmark::State& run, const char* suffix)
{
    const QTemporaryDir folder;
    const QString sheetPath = QDir(folder.path()).filePath(QStringLiteral("sheet") + QLatin1String(suffix));
    const QString keyPath = QDir(folder.path()).filePath(QStringLiteral("key") + QLatin1String(suffix));
    for (auto _ : run) {
        const nash2x2::ProblemSheet sheet = nash2x2::MakeProblemSheet(7, 20, QString());
        const QString error = nash2x2::SaveProblemSheet(sheetPath, sheet) + nash2x2::SaveAnswerKey(keyPath, sheet);
        if (!error.isEmpty())
            run.SkipWithError(error.toStdString().c_str());
    }
}

void BM_SheetAndKeyPdf(benchmark::State& run)
{
    SheetAndKey(run, ".pdf");
}
BENCHMARK(BM_SheetAndKeyPdf)->Unit(benchmark::kMillisecond);

void BM_SheetAndKeyLatex(benchmark::State& run)
{
    SheetAndKey(run, ".tex");
}
BENCHMARK(BM_SheetAndKeyLatex)->Unit(benchmark::kMillisecond);

} // namespace
