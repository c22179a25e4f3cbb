// SPDX-License-Identifier: MIT
#include "cli/streams.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace nash2x2::cli {

// Turns raw reads and writes into calls that retry, finish or stop for good. Read and Write hold
// the shared policy: they call the virtual ReadSome and WriteSome, retry on EINTR and keep the
// first failure in error_, after which they make no further calls. The descriptor classes ask the
// system; the string classes work in memory and can fail at a chosen byte.
std::size_t Input::Read(char* buffer, std::size_t size)
{
    if (error_ != 0 || size == 0)
        return 0;
    for (;;) {
        int error = 0;
        const std::ptrdiff_t got = ReadSome(buffer, size, error);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (error == EINTR)
            continue;
        // A failure that left no number becomes EIO, because 0 in error_ means no failure.
        error_ = error != 0 ? error : EIO;
        return 0;
    }
}

bool Output::Write(std::string_view bytes)
{
    while (error_ == 0 && !bytes.empty()) {
        int error = 0;
        const std::ptrdiff_t wrote = WriteSome(bytes.data(), bytes.size(), error);
        if (wrote > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(wrote));
        } else if (wrote < 0 && error == EINTR) {
            continue;
        } else {
            // A write that takes 0 bytes also ends here as EIO; retrying it could loop forever on
            // the same bytes.
            error_ = wrote < 0 && error != 0 ? error : EIO;
        }
    }
    return error_ == 0;
}

std::ptrdiff_t DescriptorInput::ReadSome(char* buffer, std::size_t size, int& error)
{
#ifdef _WIN32
    // The cap keeps the count within the int that _read returns; a larger request just comes back
    // short.
    const int got = _read(descriptor_, buffer, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
#else
    const ssize_t got = read(descriptor_, buffer, size);
#endif
    if (got < 0)
        error = errno;
    return got;
}

std::ptrdiff_t DescriptorOutput::WriteSome(const char* bytes, std::size_t size, int& error)
{
#ifdef _WIN32
    const int wrote = _write(descriptor_, bytes, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
#else
    const ssize_t wrote = write(descriptor_, bytes, size);
#endif
    if (wrote < 0)
        error = errno;
    return wrote;
}

std::ptrdiff_t StringInput::ReadSome(char* buffer, std::size_t size, int& error)
{
    std::size_t available = text_.size() - position_;
    if (failure_ != 0) {
        if (position_ >= failAfter_) {
            error = failure_;
            return -1;
        }
        // With 10 bytes of text and failAfter_ 4, a read of 8 returns 4 and the next one fails. A
        // failAfter_ beyond the text is never reached, so the reads end normally.
        available = std::min(available, failAfter_ - position_);
    }
    const std::size_t count = std::min(size, available);
    std::copy_n(text_.data() + position_, count, buffer);
    position_ += count;
    return static_cast<std::ptrdiff_t>(count);
}

std::ptrdiff_t StringOutput::WriteSome(const char* bytes, std::size_t size, int& error)
{
    std::size_t count = size;
    if (failure_ != 0) {
        if (text_.size() >= failAfter_) {
            error = failure_;
            return -1;
        }
        // A write that crosses the limit is cut short, so text_ keeps exactly failAfter_ bytes
        // before Write's next round meets the failure.
        count = std::min(count, failAfter_ - text_.size());
    }
    text_.append(bytes, count);
    return static_cast<std::ptrdiff_t>(count);
}

std::string SystemErrorText(int error)
{
    return std::strerror(error); // NOLINT(concurrency-mt-unsafe): one thread
}

void PrepareStandardStreams()
{
#ifndef _WIN32
    // Goes upward because open takes the lowest free number, which is then normally the descriptor
    // being filled.
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int opened = open("/dev/null", descriptor == 0 ? O_WRONLY : O_RDONLY); // NOLINT: POSIX varargs
        if (opened >= 0 && opened != descriptor) {
            dup2(opened, descriptor);
            close(opened);
        }
    }
#endif
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
#ifdef LC_MESSAGES
    // Sets the message category alone, leaving number formatting as it was.
    std::setlocale(LC_MESSAGES, "");
#endif
}

} // namespace nash2x2::cli
