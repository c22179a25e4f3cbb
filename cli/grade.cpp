// SPDX-License-Identifier: MIT
#include "cli/grade.h"

#include "analysis/exercise.h"
#include "analysis/gradetexts.h"
#include "analysis/profilecheck.h"
#include "cli/json.h"
#include "cli/request.h"

#include <cerrno>
#include <cstdlib>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace nash2x2::cli {

namespace {

// Exit statuses, as the command line's others.
constexpr int AllRight = 0;
// Returned when every line was read but the grade is not all right. An unread line gives Refused
// instead, since RunGrade asks about those first.
constexpr int NotAllRight = 1;
constexpr int Refused = 2;

// The command line's core has no Qt, so no Qt translation: its few words
// of grading come in both languages here, Russian first as everywhere.
std::string Say(bool english, std::string_view russian, std::string_view inEnglish)
{
    // The views may point into temporaries of the calling expression, as in ReadAnswerText, so the
    // chosen one is copied into a string that outlives them.
    return std::string(english ? inEnglish : russian);
}

// Whether a locale name ("en_GB.UTF-8", "ru_RU", "C") is English's.
bool NamesEnglish(std::string_view name)
{
    // The language code must be the whole name or be followed by "_", "." or "@". A bare prefix
    // test would also take a name such as "eng".
    return name == "en" || name.starts_with("en_") || name.starts_with("en.") || name.starts_with("en@");
}

bool NamesRussian(std::string_view name)
{
    return name == "ru" || name.starts_with("ru_") || name.starts_with("ru.") || name.starts_with("ru@");
}

std::string Quoted(bool english, std::string_view text)
{
    return english ? "'" + std::string(text) + "'" : "«" + std::string(text) + "»";
}

std::string Number(std::size_t value)
{
    return std::to_string(value);
}

// A file's descriptor, closed when done.
class OpenedFile {
public:
    // A failed open does not throw: the descriptor stays negative and the cause is kept, so the
    // caller asks Error() before using Descriptor().
    explicit OpenedFile(const std::string& path)
    {
#ifdef _WIN32
        // Binary mode keeps the runtime from translating "\r\n" and from ending the text at a
        // Ctrl-Z byte. ReadAnswerText strips the '\r' itself.
        descriptor_ = _open(path.c_str(), _O_RDONLY | _O_BINARY);
#else
        // O_CLOEXEC keeps a program started by this process from inheriting the descriptor.
        descriptor_ = open(path.c_str(), O_RDONLY | O_CLOEXEC); // NOLINT(cppcoreguidelines-pro-type-vararg)
#endif
        // errno is taken at once, before another library call can overwrite it.
        if (descriptor_ < 0)
            error_ = errno;
    }
    ~OpenedFile()
    {
#ifdef _WIN32
        if (descriptor_ >= 0)
            _close(descriptor_);
#else
        if (descriptor_ >= 0)
            close(descriptor_);
#endif
    }
    // A copy would close the same descriptor twice, and by the second time the number may belong
    // to another open file.
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;
    OpenedFile(OpenedFile&&) = delete;
    OpenedFile& operator=(OpenedFile&&) = delete;

    [[nodiscard]] int Descriptor() const
    {
        return descriptor_;
    }
    [[nodiscard]] int Error() const
    {
        return error_;
    }

private:
    int descriptor_ = -1;
    // Zero means the file opened; RunGrade relies on that.
    int error_ = 0;
};

// The same two counts are worded by what was graded: 2 right of 3 gives "sets found: 2 of 3" at n
// and "ranges right: 2 of 3" for every n.
std::string ScoreText(const Grade& grade, bool atN, bool english)
{
    const std::string counts = Number(grade.right) + Say(english, " из ", " of ") + Number(grade.total);
    if (atN)
        return Say(english, "найдено множеств: ", "sets found: ") + counts;
    return Say(english, "верных диапазонов: ", "ranges right: ") + counts;
}

std::string_view VerdictName(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Right:
        return "right";
    case Verdict::Wrong:
        return "wrong";
    case Verdict::Unread:
        break;
    }
    return "unread";
}

} // namespace

// A value other than "en" or "ru", the empty one included, counts as not given and leaves the
// choice to the environment.
bool EnglishMessages(std::string_view option)
{
    if (option == "en" || option == "ru")
        return option == "en";
    std::string_view locale;
    // The first variable that is set and not empty decides, even when it names neither language:
    // LC_ALL=de_DE hides LANG=en_US.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable); // NOLINT(concurrency-mt-unsafe): read before any thread
        if (value != nullptr && *value != '\0') {
            locale = value;
            break;
        }
    }
    // Returns before LANGUAGE is read, so LANGUAGE=en together with LANG=C still gives Russian.
    if (locale.empty() || locale == "C" || locale.starts_with("C.") || locale == "POSIX")
        return false;
    // LANGUAGE lists the user's languages in order of preference.
    const char* languages = std::getenv("LANGUAGE"); // NOLINT(concurrency-mt-unsafe): read before any thread
    std::string_view list = languages != nullptr ? languages : "";
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view name = list.substr(0, colon);
        // Other languages are passed over: "de:en:ru" gives English and "de:ru:en" Russian.
        if (NamesEnglish(name) || NamesRussian(name))
            return NamesEnglish(name);
        // The last name needs its own case: npos + 1 wraps to 0, so substr would return the same
        // list and the loop would never end.
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    // Reached when the list names neither language: "en_GB.UTF-8" gives English, "de_DE" Russian.
    return NamesEnglish(locale);
}

std::optional<std::vector<std::string>> ReadAnswerText(Input& in, bool english, std::string& error)
{
    // The last element is the line being built, so there must be one from the start for back() to
    // be valid. Its size is also the current line's number, counted from 1, which the error
    // message uses.
    std::vector<std::string> lines(1);
    std::size_t total = 0;
    char buffer[4096];
    for (;;) {
        const std::size_t got = in.Read(buffer, sizeof buffer);
        if (got == 0)
            break;
        total += got;
        // Tested before the new bytes are split into lines, so what is stored never passes the
        // limit. An answer of exactly MaxAnswerBytes is accepted.
        if (total > MaxAnswerBytes) {
            error = Say(english, "ответ длиннее " + Number(MaxAnswerBytes) + " байт",
                "the answer is longer than " + Number(MaxAnswerBytes) + " bytes");
            return std::nullopt;
        }
        for (std::size_t i = 0; i < got; ++i) {
            if (buffer[i] == '\n') {
                // Looks at the stored line and not at the buffer, so a "\r\n" split between two
                // reads is still recognised.
                if (!lines.back().empty() && lines.back().back() == '\r')
                    lines.back().pop_back();
                lines.emplace_back();
                continue;
            }
            lines.back() += buffer[i];
            if (lines.back().size() > MaxAnswerLineBytes) {
                error = Say(english,
                    "строка " + Number(lines.size()) + " длиннее " + Number(MaxAnswerLineBytes) + " байт",
                    "line " + Number(lines.size()) + " is longer than " + Number(MaxAnswerLineBytes) + " bytes");
                return std::nullopt;
            }
        }
    }
    // The loop ends on a read of 0 bytes whether the input ended or failed, so the error is
    // checked before the text is taken as whole.
    if (in.Error() != 0) {
        error = SystemErrorText(in.Error());
        return std::nullopt;
    }
    // A final newline has opened an element that is no line: "a\nb\n" and "a\nb" both give two
    // lines, and empty input gives none.
    if (lines.back().empty())
        lines.pop_back();
    else if (lines.back().back() == '\r')
        lines.back().pop_back();
    return lines;
}

// Works in three steps: find the game and perhaps n, read the answer, then grade and report.
// Whether `n` is set picks the grading function and the shape of the report.
int RunGrade(const Options& options, Input& in, Output& out, Output& err)
{
    const bool english = EnglishMessages(options.language);
    std::optional<GameAnalysis> analysis;
    std::optional<Rational> n;
    Disclosure disclosure = Disclosure::Full;
    if (options.seed) {
        // The explorer's exercise of the same seed, kind and type.
        const ExerciseKind kind
            = ExerciseKindNamed(options.exerciseKind.value_or("ranges")).value_or(ExerciseKind::Ranges);
        const bool ranges = kind == ExerciseKind::Ranges;
        const Exercise exercise
            = MakeExercise(*options.seed, kind, ExerciseTypeNamed(options.exerciseType.value_or("")));
        analysis.emplace(exercise.payoffs);
        // For an exercise on ranges n stays empty, which selects grading for every n below.
        if (!ranges)
            n = exercise.n;
        // Passed to the grader, and it also keeps "missing_sets" out of the JSON, so that an
        // exercise does not give its solution away.
        disclosure = Disclosure::Hidden;
    } else {
        std::string error;
        const std::optional<Request> request = ReadRequest(options, error);
        if (!request) {
            err.Write(error + '\n');
            return Refused;
        }
        if (request->General())
            analysis.emplace(request->payoffs);
        else
            analysis.emplace(*request->state);
        n = request->n;
    }

    // Dereferenced without a test: the caller must come here only when options.grade is set.
    const std::string& path = *options.grade;
    std::string error;
    std::optional<std::vector<std::string>> text;
    if (path == "-") {
        text = ReadAnswerText(in, english, error);
        // A standard input that cannot be read is reported as for every run.
        if (!text && in.Error() != 0)
            return Refused;
    } else {
        // Declared before `input`, so it is destroyed after it and the descriptor stays open while
        // it is read.
        const OpenedFile file(path);
        int failure = file.Error();
        if (failure == 0) {
            DescriptorInput input(file.Descriptor());
            text = ReadAnswerText(input, english, error);
            // Tells a failed read from a passed limit. Only the first gets the message with the
            // path below; for a limit, the text set by ReadAnswerText stands.
            failure = input.Error();
        }
        if (failure != 0)
            error = Say(english, "не удалось прочитать ", "cannot read ") + Quoted(english, path) + ": "
                + SystemErrorText(failure);
    }
    if (!text) {
        err.Write(error + '\n');
        return Refused;
    }

    std::vector<NumberedAnswerLine> answer;
    // Runs parallel to `answer` and points into `text`, which must not change until the report is
    // built.
    std::vector<const std::string*> written;
    for (std::size_t i = 0; i < text->size(); ++i) {
        const std::string& line = (*text)[i];
        if (IsBlankLine(line))
            continue;
        answer.push_back({i + 1, ReadAnswerLine(line)});
        written.push_back(&line);
    }
    const Grade grade = n ? GradeAtN(*analysis, *n, answer, disclosure) : GradeForEveryN(*analysis, answer, disclosure);

    std::string report;
    if (options.json) {
        report += "{\"right\":";
        report += grade.AllRight() ? "true" : "false";
        report += ",\"score\":[";
        AppendJsonInteger(report, static_cast<std::int64_t>(grade.right));
        report += ',';
        AppendJsonInteger(report, static_cast<std::int64_t>(grade.total));
        report += "],\"lines\":[";
        // written[j] is right only while the grader returns one LineGrade for each answer line, in
        // the same order.
        for (std::size_t j = 0; j < grade.lines.size(); ++j) {
            const LineGrade& line = grade.lines[j];
            report += j == 0 ? "{\"line\":" : ",{\"line\":";
            AppendJsonInteger(report, static_cast<std::int64_t>(line.number));
            report += ",\"text\":";
            AppendJsonString(report, *written[j]);
            report += ",\"verdict\":\"";
            report += VerdictName(line.verdict);
            report += "\",\"reason\":";
            if (line.verdict == Verdict::Right)
                report += "null";
            else
                AppendJsonString(report, ReasonText(line.reason, english, n));
            report += '}';
        }
        report += "],\"missing\":";
        AppendJsonInteger(report, static_cast<std::int64_t>(grade.missing));
        if (!n) {
            report += ",\"uncovered\":[";
            for (std::size_t i = 0; i < grade.uncovered.size(); ++i) {
                if (i > 0)
                    report += ',';
                AppendJsonString(report, grade.uncovered[i]);
            }
            report += ']';
        } else if (disclosure == Disclosure::Full) {
            // With the sets hidden this member is left out, and the reader learns only their
            // number from "missing".
            report += ",\"missing_sets\":[";
            for (std::size_t i = 0; i < grade.missingSets.size(); ++i) {
                if (i > 0)
                    report += ',';
                AppendJsonString(report, grade.missingSets[i]);
            }
            report += ']';
        }
        report += "}\n";
    } else {
        for (const LineGrade& line : grade.lines) {
            report += Say(english, "строка ", "line ") + Number(line.number) + ": ";
            switch (line.verdict) {
            case Verdict::Right:
                report += Say(english, "верно", "right");
                break;
            case Verdict::Wrong:
                report += Say(english, "неверно: ", "wrong: ") + ReasonText(line.reason, english, n);
                break;
            case Verdict::Unread:
                report += Say(english, "не прочитана: ", "unread: ") + ReasonText(line.reason, english, n);
                break;
            }
            report += '\n';
        }
        if (grade.empty)
            report += Say(english, "ответ пуст\n", "the answer is empty\n");
        for (const std::string& gap : grade.uncovered)
            report += gap + Say(english, ": нет ни в одной строке\n", " is not covered\n");
        for (const std::string& set : grade.missingSets)
            report += Say(english, "не найдено: ", "missing: ") + set + '\n';
        report += ScoreText(grade, n.has_value(), english) + '\n';
    }
    out.Write(report);
    // Unread lines are reported twice: in the report on `out`, with the other verdicts, and as
    // errors on `err`, for JSON too.
    for (const LineGrade& line : grade.lines) {
        if (line.verdict == Verdict::Unread)
            err.Write(AnswerErrorText(line.number, line.reason.error, english) + '\n');
    }
    // Tested before AllRight, so one unread line gives status 2 however good the others are.
    if (grade.AnyUnread())
        return Refused;
    return grade.AllRight() ? AllRight : NotAllRight;
}

} // namespace nash2x2::cli
