// SPDX-License-Identifier: MIT
#include "cli/batch.h"

#include "analysis/affine.h"
#include "analysis/conversions.h"
#include "analysis/errors.h"
#include "analysis/game.h"
#include "analysis/texts.h"
#include "cli/json.h"
#include "cli/options.h"
#include "cli/request.h"

#include <cstring>
#include <string>
#include <utility>

namespace nash2x2::cli {

namespace {

// Large enough for a whole longest line and its "\r\n" many times over.
constexpr std::size_t BlockBytes = 1 << 16;

// Output is gathered and written in blocks of about this size.
constexpr std::size_t FlushBytes = 1 << 15;

// Turns a stream of text lines into JSON Lines, one object for each game and each failing line.
// RunBatch pulls lines from LineReader, cuts off the comment, splits the rest into fields, has
// them parsed and gathers the results in one buffer. A line and its fields are views into the
// reader's block, not copies, so they hold only until the next call of Next, which may move the
// block's bytes.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

LineReader::LineReader(Input& in)
    : source_(in)
    , block_(BlockBytes)
{
}

// Needs free room behind the pending bytes, since a read of zero bytes is taken for the end of the
// input. Both callers see to it: Next comes here with at most MaxLineBytes + 1 bytes pending,
// SkipRest with none.
void LineReader::Fill()
{
    // Keep the unread part of the block and read behind it.
    const std::size_t pending = end_ - begin_;
    if (begin_ != 0 && pending != 0)
        std::memmove(block_.data(), block_.data() + begin_, pending);
    begin_ = 0;
    end_ = pending;
    const std::size_t got = source_.Read(block_.data() + end_, block_.size() - end_);
    if (got == 0)
        exhausted_ = true;
    else
        end_ += got;
}

// Refills as often as needed without keeping any of the line. If the input ends first it just
// stops, and the following Next returns false.
void LineReader::SkipRest()
{
    for (;;) {
        const auto* start = block_.data() + begin_;
        if (const void* newline = std::memchr(start, '\n', end_ - begin_)) {
            begin_ = static_cast<std::size_t>(static_cast<const char*>(newline) - block_.data()) + 1;
            return;
        }
        begin_ = end_;
        if (exhausted_)
            return;
        Fill();
    }
}

bool LineReader::Next(std::string_view& line, bool& tooLong)
{
    tooLong = false;
    for (;;) {
        const char* start = block_.data() + begin_;
        // 4097 pending bytes without a newline may still be a full line of 4096 and its "\r"; from
        // 4098 on the line is too long whatever follows.
        const std::size_t pending = end_ - begin_;
        const void* newline = std::memchr(start, '\n', pending);
        std::size_t length = 0;
        if (newline != nullptr) {
            length = static_cast<std::size_t>(static_cast<const char*>(newline) - start);
            // Consumed before the length check below, so a line of 4097 bytes without "\r" is
            // reported once and reading goes on behind it.
            begin_ += length + 1;
        } else if (pending > MaxLineBytes + 1) {
            // Longer than any line with its "\r" could be.
            tooLong = true;
            line = {};
            SkipRest();
            return true;
        } else if (exhausted_) {
            // A line cut short by a failed read is not a line.
            if (pending == 0 || source_.Error() != 0)
                return false;
            length = pending;
            begin_ = end_;
        } else {
            Fill();
            continue;
        }
        line = {start, length};
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.size() > MaxLineBytes) {
            tooLong = true;
            line = {};
        }
        return true;
    }
}

// Blanks, or one comma with blanks around it, end a field: "1 , 2" gives two fields, "1,,2" three.
// Counting goes on past eight though storing stops, so the caller can report the real number.
// Entries beyond the count keep what an earlier line left there.
std::size_t SplitFields(std::string_view line, std::array<std::string_view, 8>& fields)
{
    std::size_t count = 0;
    const auto store = [&](std::string_view field) {
        if (count < fields.size())
            fields[count] = field;
        ++count;
    };
    std::size_t i = 0;
    const std::size_t size = line.size();
    while (i < size && IsBlank(line[i]))
        ++i;
    if (i == size)
        return 0;
    for (;;) {
        const std::size_t first = i;
        while (i < size && !IsBlank(line[i]) && line[i] != ',')
            ++i;
        store(line.substr(first, i - first));
        while (i < size && IsBlank(line[i]))
            ++i;
        if (i == size)
            return count;
        if (line[i] == ',') {
            ++i;
            while (i < size && IsBlank(line[i]))
                ++i;
            if (i == size) {
                store({}); // a trailing comma ends in an empty field
                return count;
            }
        }
    }
}

std::string_view WithoutComment(std::string_view line)
{
    return line.substr(0, line.find('#'));
}

bool IsSkipped(std::string_view line)
{
    line = WithoutComment(line);
    std::size_t i = 0;
    while (i < line.size() && IsBlank(line[i]))
        ++i;
    return i == line.size();
}

int RunBatch(Input& in, Output& out, const std::optional<Rational>& n)
{
    LineReader reader(in);
    std::string buffer;
    buffer.reserve(FlushBytes + 2 * MaxLineBytes);
    std::array<std::string_view, 8> fields;
    Request request; // its payoffs' storage serves every line
    std::string_view line;
    bool tooLong = false;
    std::int64_t number = 0;
    bool failed = false;
    const auto fail = [&](std::string_view error) {
        failed = true;
        buffer += "{\"line\":";
        AppendJsonInteger(buffer, number);
        buffer += ",\"error\":";
        AppendJsonString(buffer, error);
        buffer += "}\n";
    };
    while (reader.Next(line, tooLong)) {
        ++number;
        if (tooLong) {
            fail("line too long.");
        } else if (line = WithoutComment(line); !IsSkipped(line)) {
            const std::size_t count = SplitFields(line, fields);
            if (count != 7 && count != 8) {
                fail(PayoffCountError(count));
            } else {
                // The payoffs are read before any of this line's object is in the buffer, so a
                // failure leaves no half-written object in front of the error.
                try {
                    ReadRequestPayoffs(std::span(fields).first(count), request);
                } catch (const InputError& error) {
                    fail(error.Message());
                    continue;
                }
                buffer += "{\"line\":";
                AppendJsonInteger(buffer, number);
                buffer += ',';
                const Game game = request.state ? Game(*request.state) : Game(std::move(request.payoffs));
                if (n)
                    AppendGameAtNMembers(buffer, game, game.At(*n));
                else
                    AppendGameMembers(buffer, game);
                buffer += "}\n";
            }
        }
        if (buffer.size() >= FlushBytes) {
            // A failed write ends the batch with the rest of the input unread; RunCommandLine
            // finds the cause in the stream's Error().
            if (!out.Write(buffer))
                return failed ? 1 : 0;
            buffer.clear();
        }
    }
    out.Write(buffer);
    return failed ? 1 : 0;
}

} // namespace nash2x2::cli
