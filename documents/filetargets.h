// SPDX-License-Identifier: MIT
// Which file a path names, as the file system resolves it, and the reasons
// writing a file can fail, in the user's language. Two paths of one run
// that name one file (by "-", /dev/stdout, /proc/self/fd/1, a link, also to
// a file not yet there, or "dir/.." through a linked folder) are found
// before anything is written.
#pragma once

#include <QString>

#include <cstdint>

namespace nash2x2 {

// A file as the file system knows it: the device and inode of the file, or,
// for a file not yet there, of the nearest folder above it that exists,
// with the rest of the path below that folder ("pictures/range1.svg",
// with "." and ".." taken as the folders the run would make). "-" is the
// file standard output is open on.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    QString rest; // empty when the file is there
    bool known = false; // false when not even a folder above it could be read

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

FileIdentity IdentityOf(const QString& path);

// Whether writing `first` and `second` would write one file.
bool SameFile(const QString& first, const QString& second);

// The path a write of `path` creates or replaces: `path` itself, or, when
// it is a symbolic link (to a file not yet there, too), where the chain of
// links ends.
QString WrittenPath(const QString& path);

// The reason for an errno value in the user's language: "нет места на
// устройстве" / "No space left on device". A value without a text of its
// own is named by its number.
QString FailureReason(int error);

} // namespace nash2x2
