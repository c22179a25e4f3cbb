// SPDX-License-Identifier: MIT
// The one way this program writes a file. Every file is made in memory
// first, then written to a temporary file beside its target, synced and
// renamed over the target only when whole, so a failed write (a missing
// folder, no permission, a full disk) leaves no half-written file behind. A
// set of files is written all or none. Needs Qt Core alone: what a file
// holds is made by the caller (pictures, PDF, LaTeX), and the refusals are
// asked before anything is made. Each function returns an empty text on
// success, or the message to show the user, in the user's language.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QByteArray;
class QIODevice;

namespace nash2x2 {

// Writes a file's content to `device`; false when it could not be made.
using ContentWriter = std::function<bool(QIODevice& device)>;

// `bytes` as the file at `path`.
[[nodiscard]] QString SaveBytes(const QString& path, const QByteArray& bytes);

// The content `write` makes, in memory first, as the file at `path`. A
// regular file (or a new one) is replaced whole; a device or a FIFO, which
// a rename would replace, is written directly (a FIFO with no reader waits
// for one, as the shell's ">" does); "-" is standard output. A link is
// written through, also to a file not yet there. RefusalToWrite is asked
// first.
[[nodiscard]] QString SaveMade(const QString& path, const ContentWriter& write);

// One file of a set: its name in the set's folder and what makes it.
struct FileOfSet {
    QString name;
    ContentWriter write;
};

// The files in `folder`, made when missing, all or none: each written
// under a temporary name beside its target, and all renamed into place only
// when every one is written; after a failure to make or write them (a full
// disk, no permission) no file of the set has changed, and a folder made
// for them is gone. The renames come last and each is atomic; one that
// fails (the folder changed under the run) leaves the ones before it done.
// RefusalOfFileSet is asked first.
[[nodiscard]] QString SaveFileSet(const QString& folder, const std::vector<FileOfSet>& files);

// Whether the files of one run may be written: empty when `paths` name
// different files, else the message naming the first two that are one file
// by any name (see SameFile: "-" and /dev/stdout, a link, "dir/.."): one
// would overwrite the other, or both would run together on standard output;
// or when one, not yet there, would have to be the folder of another.
QString RefusalOfOneFileTwice(const QStringList& paths);

// Whether `path` may be written: empty when it may, else the message. A
// regular file (or none) is replaced whole, a device or a FIFO is written
// directly, "-" is standard output; a folder or a socket is refused.
QString RefusalToWrite(const QString& path);

// Whether the files `names` may be written into `folder` as a set: empty
// when they may, else the message. Any of them that stands there must be a
// regular file, not a symbolic link, a folder or a device (in a folder
// others can write to, a planted link would send the file anywhere); and
// the folder, or the nearest one above it that exists, must be a folder.
QString RefusalOfFileSet(const QString& folder, const QStringList& names);

// "Не удалось записать файл «…»: …": the message of a write that failed.
QString WriteFailedText(const QString& path, const QString& reason);

} // namespace nash2x2
