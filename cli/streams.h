// SPDX-License-Identifier: MIT
// Byte streams that report their failures. The standard library's streams
// lose the system's reason for a failed write and, reading a directory or a
// closed descriptor, throw from deep inside; these keep the first error's
// number (errno) so the command line can say why and stop.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace nash2x2::cli {

class Input {
public:
    virtual ~Input() = default;

    // Up to `size` bytes into `buffer`; 0 at the end or on failure (then
    // Error() is set).
    std::size_t Read(char* buffer, std::size_t size);

    // The errno of the first failure; 0 when none.
    [[nodiscard]] int Error() const { return error_; }

protected:
    // As POSIX read(): the count, 0 at the end, or -1 with `error` set.
    virtual std::ptrdiff_t ReadSome(char* buffer, std::size_t size, int& error) = 0;

private:
    int error_ = 0;
};

class Output {
public:
    virtual ~Output() = default;

    // Writes all of `bytes`; false once any write has failed, after which
    // nothing more is written.
    bool Write(std::string_view bytes);

    // The errno of the first failure; 0 when none.
    [[nodiscard]] int Error() const { return error_; }

protected:
    // As POSIX write(): how many bytes went out, or -1 with `error` set.
    virtual std::ptrdiff_t WriteSome(const char* bytes, std::size_t size, int& error) = 0;

private:
    int error_ = 0;
};

// A file descriptor: 0, 1 or 2 for the standard streams.
class DescriptorInput final : public Input {
public:
    explicit DescriptorInput(int descriptor)
        : descriptor_(descriptor)
    {
    }

protected:
    std::ptrdiff_t ReadSome(char* buffer, std::size_t size, int& error) override;

private:
    int descriptor_;
};

class DescriptorOutput final : public Output {
public:
    explicit DescriptorOutput(int descriptor)
        : descriptor_(descriptor)
    {
    }

protected:
    std::ptrdiff_t WriteSome(const char* bytes, std::size_t size, int& error) override;

private:
    int descriptor_;
};

// Bytes in memory, for tests and benchmarks. `failure`, when not 0, is the
// errno returned once `failAfter` bytes have been read or written.
class StringInput final : public Input {
public:
    explicit StringInput(std::string_view text, int failure = 0, std::size_t failAfter = 0)
        : text_(text)
        , failure_(failure)
        , failAfter_(failAfter)
    {
    }

    // How many bytes have been read.
    [[nodiscard]] std::size_t Position() const { return position_; }

protected:
    std::ptrdiff_t ReadSome(char* buffer, std::size_t size, int& error) override;

private:
    std::string_view text_;
    std::size_t position_ = 0;
    int failure_;
    std::size_t failAfter_;
};

class StringOutput final : public Output {
public:
    explicit StringOutput(int failure = 0, std::size_t failAfter = 0)
        : failure_(failure)
        , failAfter_(failAfter)
    {
    }

    [[nodiscard]] const std::string& Text() const { return text_; }

protected:
    std::ptrdiff_t WriteSome(const char* bytes, std::size_t size, int& error) override;

private:
    std::string text_;
    int failure_;
    std::size_t failAfter_;
};

// Writes nowhere and never fails: for benchmarks.
class NullOutput final : public Output {
protected:
    std::ptrdiff_t WriteSome(const char*, std::size_t size, int&) override { return static_cast<std::ptrdiff_t>(size); }
};

// The system's words for an errno value, in the running locale's language.
std::string SystemErrorText(int error);

// Readies the standard streams, first thing in a main:
// - descriptors 0, 1 and 2 are kept open, so that no file opened later takes
//   one of their numbers. A closed one is opened on the null device the
//   wrong way round (standard input for writing, the others for reading),
//   so that using it still fails with EBADF, as the closed descriptor would;
// - a reader that goes away (SIGPIPE) is a failed write the program reports
//   with its status, not a signal that ends it unseen;
// - the system's reasons for failures (strerror) speak the user's language.
void PrepareStandardStreams();

} // namespace nash2x2::cli
