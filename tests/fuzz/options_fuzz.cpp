// SPDX-License-Identifier: MIT
// Any argument vector (the input split at NUL bytes): reading the arguments
// never crashes, and every run the command line makes of them ends with a
// known status; every refusal has status 2 and says why.
#include "cli/commandline.h"
#include "cli/options.h"
#include "cli/streams.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> arguments;
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        arguments.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    if (input.empty())
        arguments.clear();
    const nash2x2::cli::Options options = nash2x2::cli::ParseArguments(arguments);
    using nash2x2::cli::Run;
    if (options.run == Run::Window || options.run == Run::Explore || options.run == Run::Export
        || options.run == Run::Sheet)
        return 0; // those need Qt; their arguments were read without a crash
    if (options.run == Run::Grade && *options.grade != "-")
        return 0; // a file named by the input might be a terminal or a pipe that never ends
    if (options.run == Run::UsageError && options.error.empty())
        std::abort();
    nash2x2::cli::StringInput in("1 2 3 4 5 6 7\n");
    nash2x2::cli::StringOutput out;
    nash2x2::cli::StringOutput err;
    const int status = nash2x2::cli::RunCommandLine(options, in, out, err, {".", "help\n", "nash2x2 1", {}});
    if (status != 0 && status != 1 && status != 2)
        std::abort();
    if (options.run == Run::UsageError && status != 2)
        std::abort();
    if (status == 2 && err.Text().empty())
        std::abort();
    return 0;
}
