// SPDX-License-Identifier: MIT
#include "app/launch.h"

#include "cli/commandline.h"

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#if defined(_WIN32)
#include "app/windowsquoting.h"

#include <shellapi.h>
#include <windows.h>
#elif defined(__APPLE__)
#include <mach-o/dyld.h>
#include <unistd.h>
#else
#include <unistd.h>
#endif

namespace nash2x2 {

namespace {

// The running program's own file, symbolic links resolved.
std::filesystem::path OwnFile(std::error_code& failure)
{
#if defined(_WIN32)
    // Holds the longest path Windows allows, 32767 characters and the terminator, so no retry with
    // a larger buffer is needed.
    std::wstring buffer(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    // Zero means failure; a length equal to the buffer size means the path was cut off.
    if (length == 0 || length >= buffer.size()) {
        failure = std::error_code(static_cast<int>(GetLastError()), std::system_category());
        return {};
    }
    buffer.resize(length);
    return std::filesystem::path(buffer);
#elif defined(__APPLE__)
    std::uint32_t size = 0;
    // With no buffer this call only stores the size needed, terminator included.
    _NSGetExecutablePath(nullptr, &size);
    std::string buffer(size, '\0');
    if (_NSGetExecutablePath(buffer.data(), &size) != 0) {
        failure = std::make_error_code(std::errc::filename_too_long);
        return {};
    }
    // c_str() stops at the terminator, keeping the buffer's trailing zeros out of the path.
    return std::filesystem::canonical(buffer.c_str(), failure);
#else
    return std::filesystem::read_symlink("/proc/self/exe", failure);
#endif
}

} // namespace

std::filesystem::path WindowProgramPath(const std::string& relative, std::string& error)
{
    std::error_code failure;
    const std::filesystem::path own = OwnFile(failure);
    if (failure) {
        error = "cannot find the running program: " + failure.message();
        return {};
    }
    // From /opt/x/bin/tool, "../lib/win" gives /opt/x/lib/win. Nothing checks that the file
    // exists; a missing one shows up when RunWindowProgram starts it.
    return (own.parent_path() / std::filesystem::path(relative)).lexically_normal();
}

#ifdef _WIN32
// argv holds the arguments in the ANSI code page, which loses what it cannot
// write (a Cyrillic path under a Western one): the wide command line the
// process was given is split again and each argument quoted anew, so the
// window's program reads exactly what the user typed.
int RunWindowProgram(const std::filesystem::path& path, char* /*argv*/[], cli::Output& err)
{
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::wstring> arguments;
    // Index 0 is this program's own name, which WindowsCommandLine replaces with `path`.
    for (int i = 1; wide != nullptr && i < count; ++i)
        arguments.emplace_back(wide[i]);
    // The split arguments share one block, freed only after they have been copied.
    LocalFree(wide);
    std::wstring commandLine = WindowsCommandLine<wchar_t>(path.wstring(), arguments);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line, hence the mutable buffer. TRUE lets the
    // child inherit handles.
    if (CreateProcessW(
            path.wstring().c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)
        == 0) {
        // Read before any other call can overwrite the last error.
        const std::error_code failure(static_cast<int>(GetLastError()), std::system_category());
        const std::u8string name = path.u8string();
        err.Write("cannot start the window's program " + std::string(name.begin(), name.end()) + ": "
            + failure.message() + '\n');
        return cli::ExitUsage;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    // This value stands if the exit code cannot be read.
    DWORD status = cli::ExitUsage;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}
#else
int RunWindowProgram(const std::filesystem::path& path, char* argv[], cli::Output& err)
{
    std::vector<char*> arguments;
    arguments.push_back(const_cast<char*>(path.c_str())); // NOLINT: the exec functions take char* const[]
    // argv[0] is null when the process was started with no arguments at all; skipping it then
    // would step past the end of the list.
    for (char** argument = argv + (argv[0] != nullptr ? 1 : 0); *argument != nullptr; ++argument)
        arguments.push_back(*argument);
    // execv finds the end of the list by this null.
    arguments.push_back(nullptr);
    execv(path.c_str(), arguments.data());
    // Reached only when execv failed, and errno is saved before another call can change it.
    const std::error_code failure(errno, std::generic_category());
    err.Write("cannot start the window's program " + path.string() + ": " + failure.message() + '\n');
    return cli::ExitUsage;
}
#endif

} // namespace nash2x2
