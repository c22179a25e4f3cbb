// SPDX-License-Identifier: MIT
#include "analysis/grading.h"

#include "analysis/texts.h"

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <utility>

namespace nash2x2 {

namespace {

// A claimed set at one n, its ends in order.
struct SetAtN {
    // Each low end is at most its high end, as Evaluate arranges. Equal, Within and SameShape
    // compare end with end and rely on it. A single value has both ends equal.
    Rational pLow;
    Rational pHigh;
    Rational qLow;
    Rational qHigh;
};

// Gives the claimed set's four ends as numbers, or nothing when any one of them has no value at n;
// callers report that as Undefined, not as a wrong set.
std::optional<SetAtN> Evaluate(const AnswerSet& set, const Rational& n)
{
    std::array<std::optional<Rational>, 4> ends = {set.pLow.At(n), set.pHigh.At(n), set.qLow.At(n), set.qHigh.At(n)};
    if (!ends[0] || !ends[1] || !ends[2] || !ends[3])
        return std::nullopt;
    SetAtN value{std::move(*ends[0]), std::move(*ends[1]), std::move(*ends[2]), std::move(*ends[3])};
    // A person's [1/3;0] means the interval between the two.
    if (value.pLow > value.pHigh)
        std::swap(value.pLow, value.pHigh);
    if (value.qLow > value.qHigh)
        std::swap(value.qLow, value.qHigh);
    return value;
}

// The ends are exact rationals, so equality needs no tolerance: 1/3 matches 1/3 and nothing near
// it.
bool Equal(const SetAtN& set, const ExactPiece& piece)
{
    return set.pLow == piece.p.low && set.pHigh == piece.p.high && set.qLow == piece.q.low && set.qHigh == piece.q.high;
}

// Containment is closed: a claimed set that shares an end with the piece still lies within it.
bool Within(const SetAtN& set, const ExactPiece& piece)
{
    return piece.p.low <= set.pLow && set.pHigh <= piece.p.high && piece.q.low <= set.qLow && set.qHigh <= piece.q.high;
}

// Tells a set drawn to the wrong ends from one that is somewhere else: the two must meet, and must
// be a single value or an interval in the same directions. Claimed p=0, q[0;1/2] has the shape of
// a piece p=0, q[1/3;1], since p is single in both, q is an interval in both, and they share q
// from 1/3 to 1/2.
bool SameShape(const SetAtN& set, const ExactPiece& piece)
{
    const bool overlaps
        = set.pLow <= piece.p.high && piece.p.low <= set.pHigh && set.qLow <= piece.q.high && piece.q.low <= set.qHigh;
    return overlaps && (set.pLow == set.pHigh) == (piece.p.low == piece.p.high)
        && (set.qLow == set.qHigh) == (piece.q.low == piece.q.high);
}

// What a claimed set is at n: one of the game's sets (its index), or the
// reason it is not, naming a set of the game by `piece` where it has one.
struct Classified {
    // Set only on an exact match, and then reason and piece keep their defaults.
    std::optional<std::size_t> found;
    GradeReason reason;
    std::optional<std::size_t> piece;
};

// The tests run from best to worst knowledge of the set: an exact match, then ends that are no
// probabilities, then a corner that is not an equilibrium, and last a set of equilibria that is
// not a whole piece. Each test relies on the earlier ones having returned.
Classified Classify(const GameAnalysis& analysis, const GameAtN& game, const SetAtN& set)
{
    Classified result;
    for (std::size_t i = 0; i < game.pieces.size(); ++i) {
        if (Equal(set, game.pieces[i])) {
            result.found = i;
            return result;
        }
    }
    const auto probability = [](const Rational& x) { return x >= 0 && x <= 1; };
    // Comes before the corners, so CheckProfile is only asked about p and q from 0 to 1.
    if (!probability(set.pLow) || !probability(set.pHigh) || !probability(set.qLow) || !probability(set.qHigh)) {
        result.reason.kind = GradeReason::Kind::OutsideSquare;
        return result;
    }
    // The gains from deviating are bilinear in (p, q): none anywhere in the
    // set when none at its corners.
    for (const Rational* p : {&set.pLow, &set.pHigh}) {
        for (const Rational* q : {&set.qLow, &set.qHigh}) {
            const ProfileCheck check = CheckProfile(analysis, game.n, *p, *q);
            if (check.equilibrium)
                continue;
            for (std::size_t i = 0; i < game.pieces.size(); ++i) {
                // A segment or area that meets a piece of its own kind is reported as having wrong
                // ends, which tells more than one failing corner would. A single profile has no
                // ends to correct and goes on to NotEquilibrium.
                if (SameShape(set, game.pieces[i]) && !(set.pLow == set.pHigh && set.qLow == set.qHigh)) {
                    result.reason.kind = GradeReason::Kind::WrongEnds;
                    result.piece = i;
                    return result;
                }
            }
            result.reason.kind = GradeReason::Kind::NotEquilibrium;
            for (std::size_t player = 0; player < check.players.size(); ++player) {
                const PlayerCheck& side = check.players[player];
                // Players are indexed from 0 in the check and numbered from 1 in the reason.
                if (side.deviation)
                    result.reason.gains.push_back({static_cast<int>(player) + 1, *side.deviation, side.gain});
            }
            result.reason.point = set.pLow == set.pHigh && set.qLow == set.qHigh;
            result.reason.p = *p;
            result.reason.q = *q;
            return result;
        }
    }
    // Every corner passed, so the whole set consists of equilibria, yet it equals no piece. The
    // first piece that holds it is named; when none does, `piece` stays empty and the reason can
    // name no larger set.
    result.reason.kind = GradeReason::Kind::PartOfSet;
    for (std::size_t i = 0; i < game.pieces.size(); ++i) {
        if (Within(set, game.pieces[i])) {
            result.piece = i;
            break;
        }
    }
    return result;
}

// The claimed sets of one line compared with the game's on one part of n:
// whether they are the same, else the first reason, and which of the
// game's sets no claimed one matched.
struct PartResult {
    // `right` turns false with the first failure, a missing set included, so a right result has an
    // empty `missing`.
    bool right = true;
    GradeReason reason;
    std::vector<std::size_t> missing;
};

// `matches(set, i)`: whether the claimed set is the game's set i all
// through the part. `texts`: the game's sets as the listing writes them.
PartResult CompareSets(const GameAnalysis& analysis, const std::vector<AnswerSet>& sets, const GameAtN& sample,
    const std::vector<std::string>& texts, const std::function<bool(const AnswerSet&, std::size_t)>& matches,
    Disclosure disclosure)
{
    PartResult result;
    std::vector<bool> matched(texts.size(), false);
    // Keeps the first reason and drops later ones, so the order of the checks below decides what
    // the student is told.
    const auto fail = [&result](GradeReason reason) {
        if (result.right)
            result.reason = std::move(reason);
        result.right = false;
    };
    for (const AnswerSet& set : sets) {
        GradeReason reason;
        reason.set = set.text;
        std::optional<std::size_t> found;
        for (std::size_t i = 0; i < texts.size() && !found; ++i) {
            if (matches(set, i))
                found = i;
        }
        if (found) {
            // Naming a set again makes the line wrong here, although the set itself is one of the
            // game's.
            if (matched[*found]) {
                reason.kind = GradeReason::Kind::SetTwice;
                fail(std::move(reason));
            }
            matched[*found] = true;
            continue;
        }
        // No set of the game matched through the whole part, so the claim is now looked at as
        // numbers, at the sample, to find out why.
        const std::optional<SetAtN> value = Evaluate(set, sample.n);
        if (!value) {
            reason.kind = GradeReason::Kind::Undefined;
            fail(std::move(reason));
            continue;
        }
        Classified classified = Classify(analysis, sample, *value);
        // On 0<n<4 the sample is 2. A claimed end n/4 is 1/2 there and equals a true end of 1/2,
        // though they differ at every other n; without this the set would be taken as found and
        // leave no reason.
        if (classified.found) {
            // Equal at the sample only: an end that is another function of n.
            classified.reason.kind = GradeReason::Kind::WrongEnds;
            classified.piece = classified.found;
        }
        classified.reason.set = set.text;
        // The larger set is named whatever the disclosure. For wrong ends the true set would be
        // the correction itself, so that waits for Disclosure::Full.
        if (classified.piece && classified.reason.kind == GradeReason::Kind::PartOfSet)
            classified.reason.truth = texts[*classified.piece];
        if (classified.piece && classified.reason.kind == GradeReason::Kind::WrongEnds
            && disclosure == Disclosure::Full)
            classified.reason.truth = texts[*classified.piece];
        fail(std::move(classified.reason));
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!matched[i])
            result.missing.push_back(i);
    }
    // Reported last, so a missing set becomes the reason only when nothing was wrong with the sets
    // that were claimed.
    if (!result.missing.empty()) {
        GradeReason reason;
        reason.kind = GradeReason::Kind::SetMissing;
        reason.count = result.missing.size();
        if (disclosure == Disclosure::Full)
            reason.truth = texts[result.missing.front()];
        fail(std::move(reason));
    }
    return result;
}

Ratio ConstantRatio(int value)
{
    // Writes 0 or 1 as a ratio over the constant 1, so that SameFunction can compare all ends of a
    // piece alike.
    return *MakeRatio(Affine{0, value}, Affine{0, 1});
}

// x n + y times u n + v, as the coefficients of n^2, n and 1.
std::array<Rational, 3> Product(const Affine& x, const Affine& y)
{
    // For (n + 1)(2n + 3) this gives 2, 3 + 2 = 5 and 3.
    return {Rational(x.a * y.a), Rational(x.a * y.b + x.b * y.a), Rational(x.b * y.b)};
}

// Whether two ratios are the same function of n on the open part between
// `low` and `high`: their cross products agree as polynomials, and the
// claimed one's denominator has no root inside.
bool SameFunction(
    const Ratio& claimed, const Ratio& truth, const std::optional<Rational>& low, const std::optional<Rational>& high)
{
    // Cross products compare ratios without reducing them: 2n/(2n+2) equals n/(n+1), since both
    // products are 2n^2 + 2n.
    if (Product(claimed.numerator, truth.denominator) != Product(truth.numerator, claimed.denominator))
        return false;
    const Affine& denominator = claimed.denominator;
    // A ratio 0/0 would pass the cross products against anything, so a constant denominator must
    // not be 0.
    if (denominator.IsConstant())
        return denominator.b != 0;
    const Rational root = denominator.Root();
    // The claimed (n-2)/(2n-4) is 1/2 except at n=2, where it has no value: refused on 0<n<4,
    // accepted on 2<n<4, because the part does not contain its ends.
    return !((!low || root > *low) && (!high || root < *high));
}

// The part of n between two consecutive values of the refinement, or one.
struct Part {
    // An absent end means unbounded on that side. For a point both ends and the sample are the
    // same value.
    std::optional<Rational> low;
    std::optional<Rational> high;
    bool point = false;
    Rational sample;

    [[nodiscard]] NInterval AsRange() const
    {
        NInterval range;
        range.low = low;
        range.high = high;
        range.lowClosed = range.highClosed = point;
        return range;
    }
};

// Cuts the line of n into open parts and points, in ascending order. The values 0 and 4 give five
// parts: n<0 with sample -1, n=0, 0<n<4 with sample 2, n=4, and n>4 with sample 5. Without values
// there is one unbounded part.
std::vector<Part> Refinement(std::vector<Rational> values)
{
    // Duplicates must go: two equal values would leave an open part between them that holds no n,
    // with a sample lying outside it.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    std::vector<Part> parts;
    parts.reserve(2 * values.size() + 1);
    for (std::size_t i = 0; i <= values.size(); ++i) {
        Part open;
        if (i > 0)
            open.low = values[i - 1];
        if (i < values.size())
            open.high = values[i];
        if (open.low && open.high)
            open.sample = (*open.low + *open.high) / 2;
        else if (open.low)
            open.sample = *open.low + 1;
        else if (open.high)
            open.sample = *open.high - 1;
        parts.push_back(std::move(open));
        if (i < values.size())
            parts.push_back(Part{values[i], values[i], true, values[i]});
    }
    return parts;
}

std::string RootText(const std::optional<Ratio>& root)
{
    return root ? RatioText(*root) : std::string();
}

const Ratio& EndRatio(End end, const std::optional<Ratio>& root, const Ratio& zero, const Ratio& one)
{
    // A Root end reads `root` without a test, so the caller must have a ratio for that player. The
    // result refers to one of the arguments, which must outlive it.
    return end == End::Zero ? zero : (end == End::One ? one : *root);
}

// Starts a grade with one LineGrade for each answer line, in the same order, so that index j means
// the same line in both. `read[j]` tells the graders which readings hold an AnswerLine; std::get
// on the others would throw.
Grade Unread(const std::vector<NumberedAnswerLine>& answer, std::vector<bool>& read)
{
    Grade grade;
    grade.empty = answer.empty();
    read.assign(answer.size(), false);
    for (std::size_t j = 0; j < answer.size(); ++j) {
        LineGrade& line = grade.lines.emplace_back();
        line.number = answer[j].number;
        if (const auto* error = std::get_if<AnswerError>(&answer[j].reading)) {
            line.verdict = Verdict::Unread;
            line.reason.kind = GradeReason::Kind::Unread;
            line.reason.error = *error;
        } else {
            read[j] = true;
        }
    }
    return grade;
}

void MarkWrong(LineGrade& line, GradeReason reason)
{
    // The first verdict stands: an unread line stays unread, and a wrong one keeps its first
    // reason.
    if (line.verdict != Verdict::Right)
        return;
    line.verdict = Verdict::Wrong;
    line.reason = std::move(reason);
}

} // namespace

bool Grade::AllRight() const
{
    // The lines are checked besides the counts because a superfluous wrong line can leave every
    // set found and nothing missing. An empty answer is never all right.
    return !empty && uncovered.empty() && missing == 0 && right == total
        && std::all_of(
            lines.begin(), lines.end(), [](const LineGrade& line) { return line.verdict == Verdict::Right; });
}

bool Grade::AnyUnread() const
{
    return std::any_of(
        lines.begin(), lines.end(), [](const LineGrade& line) { return line.verdict == Verdict::Unread; });
}

// Cuts n at the game's breakpoints and at every end the student wrote, so that on each part both
// the truth and the choice of covering lines are fixed. Each part is graded on its own, then the
// results are gathered three ways: by line for the verdicts, by uncovered stretch, and by range of
// the game for the score.
Grade GradeForEveryN(const GameAnalysis& analysis, const std::vector<NumberedAnswerLine>& answer, Disclosure disclosure)
{
    std::vector<bool> read;
    Grade grade = Unread(answer, read);
    grade.total = analysis.Ranges().size();

    std::vector<Rational> values = analysis.Breakpoints();
    // A null entry is a line that takes no part in the grading, because it was not read or lacks a
    // range it needs.
    std::vector<const AnswerLine*> lines(answer.size(), nullptr);
    for (std::size_t j = 0; j < answer.size(); ++j) {
        if (!read[j])
            continue;
        const AnswerLine& line = std::get<AnswerLine>(answer[j].reading);
        // In a game whose equilibria never change with n, a line without a
        // range is one for every n.
        if (!line.range && analysis.Ranges().size() == 1) {
            lines[j] = &line;
            continue;
        }
        if (!line.range) {
            GradeReason reason;
            reason.kind = GradeReason::Kind::NoRange;
            MarkWrong(grade.lines[j], std::move(reason));
            continue;
        }
        lines[j] = &line;
        // The student's own ends become cuts too; otherwise a line could cover only some of a
        // part, and the test at the part's sample would speak for all of it.
        for (const std::optional<Rational>* end : {&line.range->low, &line.range->high}) {
            if (*end)
                values.push_back(**end);
        }
    }
    const std::vector<Part> parts = Refinement(std::move(values));

    const std::string pRoot = RootText(analysis.PStar());
    const std::string qRoot = RootText(analysis.QStar());
    const Ratio zero = ConstantRatio(0);
    const Ratio one = ConstantRatio(1);

    // For each line, its parts in order: whether right there, and why not.
    struct LinePart {
        std::size_t part;
        bool right;
        GradeReason reason;
    };
    std::vector<std::vector<LinePart>> byLine(answer.size());
    std::vector<bool> partRight(parts.size(), false);
    // A set of pairs, so a piece missed on several parts of one range counts once.
    std::set<std::pair<std::size_t, std::size_t>> missing; // (range, piece)
    std::vector<bool> covered(parts.size(), false);

    for (std::size_t k = 0; k < parts.size(); ++k) {
        const Part& part = parts[k];
        std::vector<std::size_t> covering;
        for (std::size_t j = 0; j < lines.size(); ++j) {
            // One value decides for the whole part, since no line's range begins or ends inside
            // it.
            if (lines[j] && (!lines[j]->range || lines[j]->range->Contains(part.sample)))
                covering.push_back(j);
        }
        const std::size_t rangeIndex = analysis.RangeIndexOf(part.sample);
        const NInterval& range = analysis.Ranges()[rangeIndex];
        covered[k] = !covering.empty();
        // With no line here, all pieces of the range count as missing and no line gets the blame;
        // the gap itself is listed further down.
        if (covering.empty()) {
            for (std::size_t i = 0; i < range.pieces.size(); ++i)
                missing.emplace(rangeIndex, i);
            continue;
        }
        const std::string where = NIntervalText(part.AsRange());
        const GameAtN sample = analysis.At(part.sample);
        std::vector<std::string> texts;
        std::function<bool(const AnswerSet&, std::size_t)> matches;
        const auto same = [&](const Ratio& claimed, End end, const std::optional<Ratio>& root) {
            return SameFunction(claimed, EndRatio(end, root, zero, one), part.low, part.high);
        };
        // At a single n the claimed ends need only have the right values there. On an open part
        // they must be the same functions of n as the true ends, which no finite number of samples
        // would be asked to show.
        if (part.point) {
            texts = PieceTextsAtN(sample);
            matches = [&](const AnswerSet& set, std::size_t i) {
                const std::optional<SetAtN> value = Evaluate(set, part.sample);
                return value && Equal(*value, sample.pieces[i]);
            };
        } else {
            for (const Piece& piece : range.pieces)
                AppendPiece(texts.emplace_back(), piece, pRoot, qRoot);
            matches = [&](const AnswerSet& set, std::size_t i) {
                const Piece& piece = range.pieces[i];
                // An interval written high end first is the same set.
                const bool p
                    = (same(set.pLow, piece.p.low, analysis.PStar()) && same(set.pHigh, piece.p.high, analysis.PStar()))
                    || (same(set.pHigh, piece.p.low, analysis.PStar())
                        && same(set.pLow, piece.p.high, analysis.PStar()));
                const bool q
                    = (same(set.qLow, piece.q.low, analysis.QStar()) && same(set.qHigh, piece.q.high, analysis.QStar()))
                    || (same(set.qHigh, piece.q.low, analysis.QStar())
                        && same(set.qLow, piece.q.high, analysis.QStar()));
                return p && q;
            };
        }
        // Each line that covers the part is judged there; of several that
        // are right, the first keeps it and the others cover it twice.
        std::optional<std::size_t> firstRight;
        std::vector<std::size_t> missingHere;
        for (const std::size_t j : covering) {
            PartResult result = CompareSets(analysis, lines[j]->sets, sample, texts, matches, disclosure);
            // The first covering line sets what is missing, and the first right line replaces it
            // with an empty list. So a set left out by one line does not count as missing where
            // another line gives the whole answer.
            if (j == covering.front() || (result.right && !firstRight))
                missingHere = result.missing;
            if (!result.right) {
                result.reason.range = where;
                byLine[j].push_back({k, false, std::move(result.reason)});
                continue;
            }
            if (!firstRight) {
                firstRight = j;
                byLine[j].push_back({k, true, {}});
                continue;
            }
            GradeReason reason;
            reason.kind = GradeReason::Kind::CoveredTwice;
            reason.range = where;
            reason.otherLine = answer[*firstRight].number;
            byLine[j].push_back({k, false, std::move(reason)});
        }
        for (const std::size_t i : missingHere)
            missing.emplace(rangeIndex, i);
        // A second line over the part spoils it even when one of them is right, because the answer
        // then says two things about the same n.
        partRight[k] = firstRight && covering.size() == 1;
    }

    // The values no line covers, neighbouring parts joined.
    for (std::size_t k = 0; k < parts.size();) {
        if (covered[k]) {
            ++k;
            continue;
        }
        // The gap takes its low end from the first part and its high end from the last: uncovered
        // n=4 and n>4 are reported together as n>=4.
        NInterval gap = parts[k].AsRange();
        std::size_t last = k;
        while (last + 1 < parts.size() && !covered[last + 1])
            ++last;
        gap.high = parts[last].high;
        gap.highClosed = parts[last].point;
        grade.uncovered.push_back(NIntervalText(gap));
        k = last + 1;
    }

    for (std::size_t j = 0; j < answer.size(); ++j) {
        if (!lines[j])
            continue;
        std::vector<LinePart>& own = byLine[j];
        std::sort(own.begin(), own.end(), [](const LinePart& x, const LinePart& y) { return x.part < y.part; });
        const auto firstWrong = std::find_if(own.begin(), own.end(), [](const LinePart& x) { return !x.right; });
        if (firstWrong == own.end())
            continue;
        // Found from the back, so its distance must be turned into an index from the front: with 5
        // parts and 3 right ones at the end, the last wrong one is 5 - 1 - 3 = 1.
        const auto lastWrong = std::find_if(own.rbegin(), own.rend(), [](const LinePart& x) { return !x.right; });
        const auto wrongFrom = static_cast<std::size_t>(firstWrong - own.begin());
        const auto wrongTo = own.size() - 1 - static_cast<std::size_t>(lastWrong - own.rbegin());
        // True when the wrong parts form one unbroken run. Only then can moving one end of the
        // range put the line right.
        const bool allWrongBetween = std::all_of(own.begin() + static_cast<std::ptrdiff_t>(wrongFrom),
            own.begin() + static_cast<std::ptrdiff_t>(wrongTo) + 1, [](const LinePart& x) { return !x.right; });
        const AnswerRange range = lines[j]->range.value_or(AnswerRange{});
        GradeReason reason;
        if (allWrongBetween && wrongFrom == 0 && wrongTo + 1 < own.size()) {
            // Right from some value on: the range begins too early.
            const Part& first = parts[own[wrongTo + 1].part];
            reason.kind = GradeReason::Kind::RangeStart;
            // The first right part has a wrong one below it, so its low end exists. Say a line for
            // 0<n<6 is wrong on 0<n<4 and at n=4, and right on 4<n<6: the expected start is 4,
            // open, and the found one 0.
            reason.expected = *first.low;
            reason.expectedClosed = first.point;
            reason.found = range.low;
            reason.foundClosed = range.lowClosed;
        } else if (allWrongBetween && wrongFrom > 0 && wrongTo + 1 == own.size()) {
            // The mirror case: the last right part has a wrong one above it, so its high end
            // exists and is where the range should stop.
            const Part& last = parts[own[wrongFrom - 1].part];
            reason.kind = GradeReason::Kind::RangeEnd;
            reason.expected = *last.high;
            reason.expectedClosed = last.point;
            reason.found = range.high;
            reason.foundClosed = range.highClosed;
        } else {
            // Wrong throughout, or with right parts on both sides or in between: no single end
            // explains it, so the first wrong part gives the reason, with its own range of n.
            reason = firstWrong->reason;
        }
        MarkWrong(grade.lines[j], std::move(reason));
    }

    // The score counts whole ranges of the game: one wrong, uncovered or doubly covered part loses
    // the range.
    for (const NInterval& range : analysis.Ranges()) {
        bool right = true;
        for (std::size_t k = 0; k < parts.size() && right; ++k) {
            if (range.Contains(parts[k].sample))
                right = partRight[k];
        }
        grade.right += right ? 1 : 0;
    }
    grade.missing = missing.size();
    return grade;
}

// Grades the sets as numbers at one n, and pools them over all lines: `found` is shared, so sets
// may be spread over several lines, and one repeated on a later line counts as given twice. The
// score counts sets here, not ranges.
Grade GradeAtN(const GameAnalysis& analysis, const Rational& n, const std::vector<NumberedAnswerLine>& answer,
    Disclosure disclosure)
{
    std::vector<bool> read;
    Grade grade = Unread(answer, read);
    const GameAtN game = analysis.At(n);
    const std::vector<std::string> texts = PieceTextsAtN(game);
    grade.total = texts.size();
    std::vector<bool> found(texts.size(), false);
    std::vector<std::size_t> emptyLines;

    for (std::size_t j = 0; j < answer.size(); ++j) {
        if (!read[j])
            continue;
        const AnswerLine& line = std::get<AnswerLine>(answer[j].reading);
        // The line speaks of other values of n, so its sets are skipped and none of them counts as
        // found.
        if (line.range && !line.range->Contains(n)) {
            GradeReason reason;
            reason.kind = GradeReason::Kind::WrongN;
            reason.range = line.rangeText;
            MarkWrong(grade.lines[j], std::move(reason));
            continue;
        }
        // Can be judged only once every line has been read, when it is known whether sets are
        // missing.
        if (line.sets.empty())
            emptyLines.push_back(j);
        for (const AnswerSet& set : line.sets) {
            GradeReason reason;
            reason.set = set.text;
            const std::optional<SetAtN> value = Evaluate(set, n);
            if (!value) {
                reason.kind = GradeReason::Kind::Undefined;
                MarkWrong(grade.lines[j], std::move(reason));
                continue;
            }
            Classified classified = Classify(analysis, game, *value);
            if (classified.found) {
                if (found[*classified.found]) {
                    reason.kind = GradeReason::Kind::SetTwice;
                    MarkWrong(grade.lines[j], std::move(reason));
                }
                // Set for a repeated set as well; the repeat makes its line wrong but does not
                // take the set from the score.
                found[*classified.found] = true;
                continue;
            }
            classified.reason.set = set.text;
            // As in CompareSets: a partial set always has its larger set named, other reasons only
            // under full disclosure.
            const bool named = classified.reason.kind == GradeReason::Kind::PartOfSet || disclosure == Disclosure::Full;
            if (classified.piece && named)
                classified.reason.truth = texts[*classified.piece];
            MarkWrong(grade.lines[j], std::move(classified.reason));
        }
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (found[i]) {
            ++grade.right;
            continue;
        }
        ++grade.missing;
        if (disclosure == Disclosure::Full)
            grade.missingSets.push_back(texts[i]);
    }
    // A line that names no set says that nothing more is an equilibrium.
    for (const std::size_t j : emptyLines) {
        // An empty line is right when the other lines have named every set.
        if (grade.missing == 0)
            continue;
        GradeReason reason;
        reason.kind = GradeReason::Kind::SetMissing;
        reason.count = grade.missing;
        if (!grade.missingSets.empty())
            reason.truth = grade.missingSets.front();
        MarkWrong(grade.lines[j], std::move(reason));
    }
    return grade;
}

} // namespace nash2x2
