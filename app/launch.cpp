// SPDX-License-Identifier: MIT
#include "app/launch.h"

#include "cli/commandline.h"

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#if defined(_WIN32)
#include <process.h>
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
    std::wstring buffer(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    // Zero means the call failed, and a length equal to the buffer's size means the path was cut
    // off.
    if (length == 0 || length >= buffer.size()) {
        failure = std::error_code(static_cast<int>(GetLastError()), std::system_category());
        return {};
    }
    // Drops the unused null characters, which would otherwise become part of the path.
    buffer.resize(length);
    return std::filesystem::path(buffer);
#elif defined(__APPLE__)
    std::uint32_t size = 0;
    // With no room given, this call only reports the size needed.
    _NSGetExecutablePath(nullptr, &size);
    std::string buffer(size, '\0');
    if (_NSGetExecutablePath(buffer.data(), &size) != 0) {
        failure = std::make_error_code(std::errc::filename_too_long);
        return {};
    }
    // c_str() ends the path at its terminator, which the reported size includes.
    return std::filesystem::canonical(buffer.c_str(), failure);
#else
    return std::filesystem::read_symlink("/proc/self/exe", failure);
#endif
}

} // namespace

std::string WindowProgramPath(const std::string& relative, std::string& error)
{
    std::error_code failure;
    const std::filesystem::path own = OwnFile(failure);
    if (failure) {
        error = "cannot find the running program: " + failure.message();
        return {};
    }
    // The ".." parts are folded as text, without looking at the disk: /opt/bin/x with "../lib/y"
    // gives /opt/lib/y. A missing program shows only when it is started.
    return (own.parent_path() / std::filesystem::path(relative)).lexically_normal().string();
}

int RunWindowProgram(const std::string& path, char* argv[], cli::Output& err)
{
    std::vector<char*> arguments;
    arguments.push_back(const_cast<char*>(path.c_str())); // NOLINT: the exec functions take char* const[]
    // The program's path takes the place of argv[0]. An argv with no entries starts at its null
    // terminator, so nothing is copied.
    for (char** argument = argv + (argv[0] != nullptr ? 1 : 0); *argument != nullptr; ++argument)
        arguments.push_back(*argument);
    // The exec and spawn functions find the end of the list by this null.
    arguments.push_back(nullptr);
#ifdef _WIN32
    const intptr_t status = _spawnv(_P_WAIT, path.c_str(), arguments.data());
    if (status != -1)
        return static_cast<int>(status);
#else
    // Returns only on failure, so what follows needs no check.
    execv(path.c_str(), arguments.data());
#endif
    // errno is read before any other call can change it.
    const std::error_code failure(errno, std::generic_category());
    err.Write("cannot start the window's program " + path + ": " + failure.message() + '\n');
    return cli::ExitUsage;
}

} // namespace nash2x2
