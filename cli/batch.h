// SPDX-License-Identifier: MIT
// Batch mode: games from a stream, one per line, to JSON Lines. It streams:
// memory stays the same however long the input is.
#pragma once

#include "analysis/gameatn.h"
#include "cli/streams.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace nash2x2::cli {

// The longest line a batch takes, in bytes, not counting its line end.
inline constexpr std::size_t MaxLineBytes = 4096;

// Reads lines straight from a stream's buffer, keeping at most one line
// (up to MaxLineBytes) besides a fixed block: a longer line is reported as
// too long and the rest of it skipped unread.
class LineReader {
public:
    explicit LineReader(Input& in);

    // The next line without its "\n" and its trailing "\r"; false at the end.
    // A last line without "\n" still counts. When `tooLong` is set, `line`
    // is empty. A read that fails ends the lines as the end would; the
    // input's Error() tells the two apart.
    bool Next(std::string_view& line, bool& tooLong);

private:
    void Fill();
    void SkipRest();

    Input& source_;
    std::vector<char> block_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool exhausted_ = false;
};

// The fields of a line: separated by blanks, tabs or one comma (so "1,,2"
// holds an empty field). Returns how many there are; the first eight are
// stored. An expression in n inside a batch line has no blanks.
std::size_t SplitFields(std::string_view line, std::array<std::string_view, 8>& fields);

// The line up to its comment: "#" and what follows it are not read.
std::string_view WithoutComment(std::string_view line);

// Whether a line holds no game: empty or only blanks, once its comment is
// left out.
bool IsSkipped(std::string_view line);

// Reads games from `in`, seven or eight payoffs a line, and writes one JSON
// object per game line to `out`, with "line" (counted from 1), as --json
// would with n when given; a line
// that fails gives {"line":K,"error":"…"}. Returns 1 when some line failed,
// else 0. Every line read before a failure of `in` is written; a failure of
// `out` stops at once. Both are left in the streams' Error() for the caller.
[[nodiscard]] int RunBatch(Input& in, Output& out, const std::optional<Rational>& n);

} // namespace nash2x2::cli
