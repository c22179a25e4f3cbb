// SPDX-License-Identifier: MIT
// Any bytes as a written answer: each line read, then the whole graded
// against a game with n in its payoffs, for every n and at one n. Nothing
// may crash; a line that cannot be read names a column inside it (or just
// after it), and every line gets a verdict.
#include "analysis/answer.h"
#include "analysis/gameanalysis.h"
#include "analysis/grading.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace {

const nash2x2::GameAnalysis& HawkDove()
{
    static const nash2x2::GameAnalysis analysis(
        nash2x2::AffinePayoffs{nash2x2::ParseAffine("(n-4)/2"), nash2x2::ParseAffine("(n-4)/2"),
            nash2x2::ParseAffine("n"), nash2x2::ParseAffine("0"), nash2x2::ParseAffine("0"), nash2x2::ParseAffine("n"),
            nash2x2::ParseAffine("n/2"), nash2x2::ParseAffine("n/2")});
    return analysis;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<nash2x2::NumberedAnswerLine> answer;
    std::size_t number = 0;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        ++number;
        start = end + 1;
        if (nash2x2::IsBlankLine(line))
            continue;
        nash2x2::AnswerReading reading = nash2x2::ReadAnswerLine(line);
        if (const auto* error = std::get_if<nash2x2::AnswerError>(&reading)) {
            if (error->column < 1 || error->column > line.size() + 1)
                std::abort();
        }
        answer.push_back({number, std::move(reading)});
    }
    const nash2x2::GameAnalysis& analysis = HawkDove();
    const nash2x2::Grade forEveryN = nash2x2::GradeForEveryN(analysis, answer, nash2x2::Disclosure::Full);
    const nash2x2::Grade atN = nash2x2::GradeAtN(analysis, 1, answer, nash2x2::Disclosure::Hidden);
    if (forEveryN.lines.size() != answer.size() || atN.lines.size() != answer.size())
        std::abort();
    if (forEveryN.right > forEveryN.total || atN.right > atN.total)
        std::abort();
    return 0;
}
