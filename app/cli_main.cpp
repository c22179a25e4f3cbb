// SPDX-License-Identifier: MIT
// The command line's main, without Qt: one game, a batch and the errors of
// both answer in about the time a plain C program starts. Whatever needs
// Qt (the window, the explorer, exercises, --report, --svg, --sheet, help in the
// user's language) is handed to the window's program, which takes the same
// arguments.
#include "app/launch.h"
#include "cli/commandline.h"
#include "cli/locale.h"
#include "cli/options.h"
#include "cli/streams.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

int main(int argc, char* argv[])
{
    nash2x2::cli::PrepareStandardStreams();

    nash2x2::cli::DescriptorInput in(0);
    nash2x2::cli::DescriptorOutput out(1);
    nash2x2::cli::DescriptorOutput err(2);
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : argc), argv + argc);
    const nash2x2::cli::Options options = nash2x2::cli::ParseArguments(arguments);
    if (nash2x2::cli::NeedsWindowProgram(options)) {
        std::string error;
        const std::filesystem::path path = nash2x2::WindowProgramPath(NASH2X2_WINDOW_PROGRAM, error);
        if (path.empty()) {
            err.Write(error + '\n');
            return nash2x2::cli::ExitUsage;
        }
        return nash2x2::RunWindowProgram(path, argv, err);
    }
    const std::string version = nash2x2::cli::VersionText();
    return nash2x2::cli::RunCommandLine(
        options, in, out, err, {nash2x2::cli::SystemDecimalSeparator(), {}, version, {}});
}
