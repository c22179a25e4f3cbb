// SPDX-License-Identifier: MIT
// Any bytes as a batch's standard input, with and without n. The reader
// must never crash, every line it writes must be one strict JSON object
// that ends in a newline, and the status must say whether a line failed.
#include "cli/batch.h"
#include "tests/cli/strictjson.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    // The first byte picks n, so both kinds of output are fuzzed.
    std::optional<nash2x2::Rational> n;
    if (size > 0 && (data[0] & 1u) != 0)
        n = nash2x2::Rational(-7, 3);
    nash2x2::cli::StringInput in(input);
    nash2x2::cli::StringOutput out;
    const int status = nash2x2::cli::RunBatch(in, out, n);
    const std::string output = out.Text();
    if (status != 0 && status != 1)
        std::abort();
    if (!output.empty() && output.back() != '\n')
        std::abort();
    bool anyError = false;
    std::size_t lines = 0;
    for (std::size_t start = 0; start < output.size();) {
        const std::size_t end = output.find('\n', start);
        const std::string_view line(output.data() + start, end - start);
        if (!nash2x2::testsupport::StrictJson::IsObject(line))
            std::abort();
        anyError = anyError || line.find(",\"error\":") != std::string_view::npos;
        ++lines;
        start = end + 1;
    }
    if (anyError != (status == 1))
        std::abort();
    // At most one object per input line.
    std::size_t inputLines = 0;
    for (const char c : input)
        inputLines += c == '\n' ? 1 : 0;
    if (lines > inputLines + 1)
        std::abort();
    return 0;
}
