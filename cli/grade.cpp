// SPDX-License-Identifier: MIT
#include "cli/grade.h"

#include "analysis/exercise.h"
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
constexpr int NotAllRight = 1;
constexpr int Refused = 2;

// The command line's core has no Qt, so no Qt translation: its few words
// of grading come in both languages here, Russian first as everywhere.
std::string Say(bool english, std::string_view russian, std::string_view inEnglish)
{
    return std::string(english ? inEnglish : russian);
}

// Whether a locale name ("en_GB.UTF-8", "ru_RU", "C") is English's.
bool NamesEnglish(std::string_view name)
{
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

std::string ErrorKindText(const AnswerError& error, bool english)
{
    using Kind = AnswerError::Kind;
    switch (error.kind) {
    case Kind::ExpectedSet:
        return Say(english, "ожидается «(» или диапазон n", "expected '(' or the range of n");
    case Kind::ExpectedPlayer1:
        return Say(english, "ожидается s11, s12 или p*s11+(1-p)*s12", "expected s11, s12 or p*s11+(1-p)*s12");
    case Kind::ExpectedSeparator:
        return Say(english, "ожидается «;»", "expected ';'");
    case Kind::ExpectedPlayer2:
        return Say(english, "ожидается s21, s22 или q*s21+(1-q)*s22", "expected s21, s22 or q*s21+(1-q)*s22");
    case Kind::ExpectedClose:
        return Say(english, "ожидается «)»", "expected ')'");
    case Kind::ExpectedInterval:
        return Say(english, "ожидается p=…, p[…;…], q=… или q[…;…]", "expected p=…, p[…;…], q=… or q[…;…]");
    case Kind::ExpectedBracket:
        return Say(english, "ожидается «]»", "expected ']'");
    case Kind::IntervalOfPure:
        return Say(english, "стратегия этого игрока чистая, интервал ей не нужен",
            "this player's strategy is pure and takes no interval");
    case Kind::IntervalTwice:
        return Say(english, "интервал этого игрока уже указан", "this player's interval is given twice");
    case Kind::NotAValue:
        return Quoted(english, error.found)
            + Say(english, " — не число и не дробь от n", " is not a number or a ratio in n");
    case Kind::NotANumber:
        return Quoted(english, error.found) + Say(english, " — не число", " is not a number");
    case Kind::ExpectedRange:
        return Say(english, "ожидается диапазон n, например 0<n<4", "expected a range of n such as 0<n<4");
    case Kind::EmptyRange:
        return Say(english, "в диапазоне нет ни одного n", "the range holds no n");
    case Kind::ExpectedComma:
        return Say(english, "ожидается «,» между множествами", "expected ',' between the sets");
    case Kind::ExpectedEnd:
        break;
    }
    return Say(english, "после диапазона ожидается конец строки", "expected the end of the line after the range");
}

std::string Number(std::size_t value)
{
    return std::to_string(value);
}

// " for 0<n<4" where the reason names a range.
std::string Where(const GradeReason& reason, bool english)
{
    return reason.range.empty() ? std::string() : Say(english, " при ", " for ") + reason.range;
}

// "player 2 gains 1/3 by playing s22", for each player who gains, joined
// by "; " as --check joins them; without the amount for a range of n.
std::string Deviation(const GradeReason& reason, bool english)
{
    std::string text;
    for (const GradeReason::Gain& gain : reason.gains) {
        if (!text.empty())
            text += "; ";
        text += Say(english, "игрок ", "player ") + Number(static_cast<std::size_t>(gain.player));
        const std::string strategy(StrategyText(gain.deviation));
        if (reason.range.empty())
            text += Say(english, " выигрывает " + RationalText(gain.amount) + ", перейдя на " + strategy,
                " gains " + RationalText(gain.amount) + " by playing " + strategy);
        else
            text += Say(english, " выигрывает, перейдя на " + strategy, " gains by playing " + strategy);
    }
    return text;
}

std::string BoundText(bool start, const Rational& value, bool closed)
{
    return std::string(start ? (closed ? "n>=" : "n>") : (closed ? "n<=" : "n<")) + RationalText(value);
}

std::string RangeEndText(const GradeReason& reason, bool english)
{
    const bool start = reason.kind == GradeReason::Kind::RangeStart;
    if (reason.found && *reason.found == reason.expected)
        return "n=" + RationalText(reason.expected)
            + Say(english, " не входит в этот диапазон", " does not belong to this range");
    std::string text = start ? Say(english, "диапазон должен начинаться с ", "the range should begin with ")
                             : Say(english, "диапазон должен кончаться на ", "the range should end with ");
    text += BoundText(start, reason.expected, reason.expectedClosed);
    if (reason.found) {
        text += start ? Say(english, ", а не с ", ", not ") : Say(english, ", а не на ", ", not ");
        text += BoundText(start, *reason.found, reason.foundClosed);
    }
    return text;
}

// A file's descriptor, closed when done.
class OpenedFile {
public:
    explicit OpenedFile(const std::string& path)
    {
#ifdef _WIN32
        descriptor_ = _open(path.c_str(), _O_RDONLY | _O_BINARY);
#else
        descriptor_ = open(path.c_str(), O_RDONLY | O_CLOEXEC); // NOLINT(cppcoreguidelines-pro-type-vararg)
#endif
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
    int error_ = 0;
};

std::string ScoreText(const Grade& grade, bool atN, bool english)
{
    const std::string counts = Number(grade.right) + Say(english, " из ", " of ") + Number(grade.total);
    if (atN)
        return Say(english, "найдено множеств: ", "sets found: ") + counts;
    return Say(english, "верных диапазонов: ", "ranges right: ") + counts;
}

std::optional<GameType> TypeNamed(std::string_view name)
{
    if (name == "dominance")
        return GameType::Dominance;
    if (name == "coordination")
        return GameType::Coordination;
    if (name == "anti-coordination")
        return GameType::AntiCoordination;
    if (name == "cyclic")
        return GameType::Cyclic;
    return std::nullopt;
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

bool EnglishMessages(std::string_view option)
{
    if (option == "en" || option == "ru")
        return option == "en";
    std::string_view locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable); // NOLINT(concurrency-mt-unsafe): read before any thread
        if (value != nullptr && *value != '\0') {
            locale = value;
            break;
        }
    }
    if (locale.empty() || locale == "C" || locale.starts_with("C.") || locale == "POSIX")
        return false;
    // LANGUAGE lists the user's languages in order of preference.
    const char* languages = std::getenv("LANGUAGE"); // NOLINT(concurrency-mt-unsafe): read before any thread
    std::string_view list = languages != nullptr ? languages : "";
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view name = list.substr(0, colon);
        if (NamesEnglish(name) || NamesRussian(name))
            return NamesEnglish(name);
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return NamesEnglish(locale);
}

std::optional<std::vector<std::string>> ReadAnswerText(Input& in, bool english, std::string& error)
{
    std::vector<std::string> lines(1);
    std::size_t total = 0;
    char buffer[4096];
    for (;;) {
        const std::size_t got = in.Read(buffer, sizeof buffer);
        if (got == 0)
            break;
        total += got;
        if (total > MaxAnswerBytes) {
            error = Say(english, "ответ длиннее " + Number(MaxAnswerBytes) + " байт",
                "the answer is longer than " + Number(MaxAnswerBytes) + " bytes");
            return std::nullopt;
        }
        for (std::size_t i = 0; i < got; ++i) {
            if (buffer[i] == '\n') {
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
    if (in.Error() != 0) {
        error = SystemErrorText(in.Error());
        return std::nullopt;
    }
    if (lines.back().empty())
        lines.pop_back();
    else if (lines.back().back() == '\r')
        lines.back().pop_back();
    return lines;
}

std::string AnswerErrorText(std::size_t line, const AnswerError& error, bool english)
{
    return Say(english, "строка ", "line ") + Number(line) + Say(english, ", столбец ", ", column ")
        + Number(error.column) + ": " + ErrorKindText(error, english);
}

std::string ReasonText(const GradeReason& reason, bool english, const std::optional<Rational>& n)
{
    using Kind = GradeReason::Kind;
    const std::string& set = reason.set;
    switch (reason.kind) {
    case Kind::None:
        return {};
    case Kind::Unread:
        return Say(english, "столбец ", "column ") + Number(reason.error.column) + ": "
            + ErrorKindText(reason.error, english);
    case Kind::NotEquilibrium: {
        if (reason.point)
            return set + Say(english, " — не равновесие", " is not an equilibrium") + Where(reason, english) + ": "
                + Deviation(reason, english);
        const std::string corner = "p=" + RationalText(reason.p) + ", q=" + RationalText(reason.q);
        return set + Say(english, " — не только равновесия", " holds profiles that are not equilibria")
            + Where(reason, english) + Say(english, ": в ", ": at ") + corner + " " + Deviation(reason, english);
    }
    case Kind::PartOfSet:
        if (reason.truth.empty())
            return set
                + Say(english, " — равновесия, но не целое множество", " holds only equilibria, but is not a whole set")
                + Where(reason, english);
        return set + Say(english, " — равновесие, но часть множества ", " is an equilibrium, but part of the set ")
            + reason.truth + Where(reason, english);
    case Kind::WrongEnds:
        return Say(english, "у ", "") + set + Say(english, " неверные концы", " has wrong ends")
            + Where(reason, english)
            + (reason.truth.empty() ? std::string() : Say(english, ": множество — ", ": the set is ") + reason.truth);
    case Kind::OutsideSquare:
        return set + Say(english, ": p и q — вероятности, от 0 до 1", ": p and q are probabilities, from 0 to 1");
    case Kind::Undefined:
        return Say(english, "у ", "") + set + Say(english, " есть конец без значения", " has an end without a value")
            + Where(reason, english);
    case Kind::SetTwice:
        return set + Say(english, " указано дважды", " is given twice") + Where(reason, english);
    case Kind::SetMissing: {
        if (!reason.truth.empty()) {
            std::string text = Say(english, "не хватает множества ", "the set ") + reason.truth
                + Say(english, "", " is missing") + Where(reason, english);
            if (reason.count > 1)
                text += Say(english, " (и ещё " + Number(reason.count - 1) + ")",
                    " (and " + Number(reason.count - 1) + " more)");
            return text;
        }
        if (reason.count == 1)
            return Say(english, "не хватает одного множества", "one set is missing") + Where(reason, english);
        if (english)
            return Number(reason.count) + " sets are missing" + Where(reason, english);
        return (reason.range.empty() ? std::string() : "при " + reason.range + " ")
            + "не хватает множеств: " + Number(reason.count);
    }
    case Kind::CoveredTwice:
        return reason.range + Say(english, " уже есть в строке ", " is covered by line ") + Number(reason.otherLine)
            + Say(english, "", " as well");
    case Kind::RangeStart:
    case Kind::RangeEnd:
        return RangeEndText(reason, english);
    case Kind::WrongN:
        return Say(english, "строка — для ", "the line is for ") + reason.range
            + Say(english, ", а не для n=", ", not for n=") + (n ? RationalText(*n) : std::string());
    case Kind::NoRange:
        break;
    }
    return Say(english, "не указан диапазон n", "the range of n is missing");
}

int RunGrade(const Options& options, Input& in, Output& out, Output& err)
{
    const bool english = EnglishMessages(options.language);
    std::optional<GameAnalysis> analysis;
    std::optional<Rational> n;
    Disclosure disclosure = Disclosure::Full;
    if (options.seed) {
        // Without --kind and --type, the exercise the explorer opens.
        const bool course = options.exerciseKind || options.exerciseType;
        const bool ranges = course && options.exerciseKind.value_or("ranges") == "ranges";
        const Exercise exercise = course
            ? MakeExercise(*options.seed, ranges ? ExerciseKind::Ranges : ExerciseKind::AtN,
                TypeNamed(options.exerciseType.value_or("")))
            : MakeExercise(*options.seed);
        analysis.emplace(exercise.payoffs);
        if (!ranges)
            n = exercise.n;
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

    const std::string& path = *options.grade;
    std::string error;
    std::optional<std::vector<std::string>> text;
    if (path == "-") {
        text = ReadAnswerText(in, english, error);
        // A standard input that cannot be read is reported as for every run.
        if (!text && in.Error() != 0)
            return Refused;
    } else {
        const OpenedFile file(path);
        int failure = file.Error();
        if (failure == 0) {
            DescriptorInput input(file.Descriptor());
            text = ReadAnswerText(input, english, error);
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
    for (const LineGrade& line : grade.lines) {
        if (line.verdict == Verdict::Unread)
            err.Write(AnswerErrorText(line.number, line.reason.error, english) + '\n');
    }
    if (grade.AnyUnread())
        return Refused;
    return grade.AllRight() ? AllRight : NotAllRight;
}

} // namespace nash2x2::cli
