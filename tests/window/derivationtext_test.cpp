// SPDX-License-Identifier: MIT
// The explorer's derivation as words: each player's best strategy on each
// side of the point of indifference, as the definition's payoffs say; every
// equilibrium in the conclusion with both payoffs, as an enumeration from
// the definition finds them; the game's numbers, the range and why, in the
// run's language.
#include "documents/derivationtext.h"

#include "analysis/gameanalysis.h"
#include "analysis/texts.h"
#include "tests/analysis/definition.h"
#include "tests/support/language.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace nash2x2 {
namespace {

using testmodel::Q;
using testmodel::Values;
using testsupport::HasCyrillic;
using testsupport::InRunLanguage;
using testsupport::RunLanguage;

// The comparisons and failure messages below go through this, so that a mismatch is printed as
// readable UTF-8 text.
std::string Str(const QString& text)
{
    return text.toStdString();
}

// A game of eight payoffs in the order A11 B11 A12 B12 A21 B21 A22 B22, at n.
struct NamedGame {
    // Doubles as the name of the parameterized test, so it must be unique within a suite and made
    // of letters, digits and underscores.
    const char* name;
    // Each payoff is text that ParseAffine reads: a constant such as "-10" or an expression in n
    // such as "(n-4)/2". In most of the games B22 is plain "n".
    std::array<const char*, 8> payoffs;
    // Text for ParseN, which may be a fraction such as "5/2". Studied does not read it: each test
    // parses it and passes it to At.
    const char* n;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of NamedGame. Without it a failing parameter would be shown as raw bytes.
void PrintTo(const NamedGame& game, std::ostream* out)
{
    *out << game.name << " at n = " << game.n;
}

Game Studied(const NamedGame& g)
{
    AffinePayoffs payoffs;
    for (std::size_t i = 0; i < payoffs.size(); ++i)
        payoffs[i] = ParseAffine(g.payoffs[i]);
    return Game(payoffs);
}

// Turns payoffs that depend on n into the plain numbers the testmodel functions take, in the same
// order. For HawkDoveBelowCost at n = 2, (n-4)/2 becomes -1 and n/2 becomes 1.
Values ValuesAt(const AffinePayoffs& payoffs, const Rational& n)
{
    Values values;
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = payoffs[i].At(n);
    return values;
}

// A number as the derivation writes it, with a true minus sign.
QString Number(const Q& value)
{
    // The hyphen of get_str() is replaced by U+2212, so -1/2 is searched for as "−1/2". With the
    // hyphen left in, no sentence with a negative number would match.
    return QString::fromStdString(value.get_str()).replace(QLatin1Char('-'), QChar(0x2212));
}

// The tests rely on positions in this list: 1 and 2 are the paragraphs of players 1 and 2, and the
// last one is the conclusion. A third newline in a row would stay at the start of the next
// paragraph, which is what ParagraphsDefineEverySymbolTheyUse looks for.
QStringList Paragraphs(const QString& text)
{
    return text.split(QStringLiteral("\n\n"));
}

const std::vector<NamedGame> NamedGames = {
    {"MatchingPennies", {"1", "-1", "-1", "1", "-1", "1", "1", "n"}, "-1"},
    {"MatchingPenniesAtB21", {"1", "-1", "-1", "1", "-1", "1", "1", "n"}, "1"},
    {"PrisonersDilemma", {"3", "3", "0", "5", "5", "0", "1", "n"}, "1"},
    {"Chicken", {"0", "0", "-1", "1", "1", "-1", "-10", "n"}, "-10"},
    {"StagHunt", {"4", "4", "0", "3", "3", "0", "2", "n"}, "2"},
    {"BattleOfTheSexes", {"3", "2", "0", "0", "0", "0", "2", "n"}, "3"},
    {"BattleOfTheSexesAtFraction", {"3", "2", "0", "0", "0", "0", "2", "n"}, "5/2"},
    // Hawk-Dove with V = n and a fight costing 4: mixed below 4, hawk above,
    // and at 0 and 4 whole segments.
    {"HawkDoveBelowCost", {"(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"}, "2"},
    {"HawkDoveAtCost", {"(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"}, "4"},
    {"HawkDoveAboveCost", {"(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"}, "6"},
    {"HawkDoveAtZero", {"(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"}, "0"},
    {"AllZeros", {"0", "0", "0", "0", "0", "0", "0", "0"}, "0"},
    // a + c = 0 with c != 0, and p* = 1.
    {"ConstantGain", {"1", "0", "2", "0", "0", "0", "1", "n"}, "1"},
    // q* = (-3/2)/(-2) and p* = (3/2)/2: fractions over numbers.
    {"HawkDoveAtThree", {"(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"}, "3"},
    // One range n>1 of dominance in which c = 2 - n and e = 3 - n vanish:
    // degenerate at n = 2 and n = 3 only.
    {"InnerDegenerate", {"n", "n", "n", "1", "0", "3", "2", "n"}, "2"},
    {"InnerDegenerateBetween", {"n", "n", "n", "1", "0", "3", "2", "n"}, "5/2"},
};

class DerivationWordsTest : public ::testing::TestWithParam<NamedGame> { };

// The gain of the player's first strategy over the second against x, the
// other's probability of their first strategy, from the definition.
Q Gain(const Values& v, int player, const Q& x)
{
    // The last two arguments are p and q. A pure strategy's payoff depends on the other's
    // probability alone, so the player's own is passed as 0. Q(...) turns each difference into a
    // value, giving both branches one type. In MatchingPennies player 1's gain is -1 - 1 = -2 at q
    // = 0 and 1 - (-1) = 2 at q = 1.
    return player == 1 ? Q(testmodel::PurePayoff(v, 1, true, 0, x) - testmodel::PurePayoff(v, 1, false, 0, x))
                       : Q(testmodel::PurePayoff(v, 2, true, x, 0) - testmodel::PurePayoff(v, 2, false, x, 0));
}

// The sentences that name the player's best strategy, worked out from the
// sign of the gain on each side of the point where it is 0.
QStringList ExpectedBestResponses(const Values& v, int player)
{
    // x is the other player's probability, which the gain depends on, and own is the one the
    // player chooses: q and p for player 1, p and q for player 2.
    const QString x = QString::fromLatin1(player == 1 ? "q" : "p");
    const QString own = QString::fromLatin1(player == 1 ? "p" : "q");
    const QString star = x + QLatin1Char('*');
    const QString first = QString::fromLatin1(player == 1 ? "S11" : "S21");
    const QString second = QString::fromLatin1(player == 1 ? "S12" : "S22");
    const QString name = QString::number(player);
    // Takes a gain that is not 0, since 0 would be worded as negative. The calls below keep to
    // this: they pass a gain whose sign was just checked, or one taken strictly to one side of the
    // root.
    const auto best = [&](const Q& gain) {
        return (gain > 0 ? InRunLanguage(
                    "разность положительна: наилучший ответ — ", "the difference is positive: the best response is ")
                         : InRunLanguage("разность отрицательна: наилучший ответ — ",
                             "the difference is negative: the best response is "))
            + (gain > 0 ? first : second) + QStringLiteral(" (") + own
            + (gain > 0 ? QStringLiteral(" = 1).") : QStringLiteral(" = 0)."));
    };
    // The arg call belongs to the InRunLanguage text and not to the whole sum, so the numbers in
    // where are never searched for placeholders.
    const auto indifferent = [&](const QString& where) {
        return where
            + InRunLanguage("разность равна 0: игроку %1 все равно, и наилучший ответ — любое %2 от 0 до 1.",
                "the difference is 0: player %1 is indifferent, and every %2 from 0 to 1 is a best response.")
                  .arg(name, own);
    };
    // The gains at the two ends settle everything: a linear function is fixed by two values, and
    // its sign at 0 and 1 tells whether it crosses 0 between them.
    const Q at0 = Gain(v, player, 0);
    const Q at1 = Gain(v, player, 1);
    // With both ends 0 the gain is 0 throughout, as for both players in AllZeros. This has to
    // return before the root is computed, which would be 0/0.
    if (at0 == 0 && at1 == 0)
        return {InRunLanguage("При любом %1 игроку %2 все равно, и наилучший ответ — любое %3 от 0 до 1.",
            "For every %1 player %2 is indifferent, and every %3 from 0 to 1 is a best response.")
                    .arg(x, name, own)};
    // The gain is linear in x: 0 inside [0, 1] only where the ends differ
    // in sign or one of them is 0.
    if ((at0 > 0 && at1 > 0) || (at0 < 0 && at1 < 0))
        return {InRunLanguage("При любом %1 от 0 до 1 ", "For every %1 from 0 to 1 ").arg(x) + best(at0)};
    // The zero of at0 + (at1 - at0)·x. The two returns above leave ends that differ, so the
    // divisor is not 0, and the root lies in [0, 1]. In MatchingPennies player 1 has at0 = -2 and
    // at1 = 2, hence -2/(-4) = 1/2.
    const Q root = at0 / (at0 - at1);
    // Ends in a space because the verdict follows directly: "For q < " + "q* = 1/2 " + "the
    // difference is negative: …".
    const QString where = star + QStringLiteral(" = ") + Number(root) + QLatin1Char(' ');
    QStringList sentences;
    // At root 0 there is no probability below it, so this sentence is left out. Otherwise the
    // midpoint of [0, root] stands for the whole side, as the sign cannot change there.
    // MatchingPenniesAtB21 is such a case for player 2: the gain is 0 at p = 0 and -2 at p = 1.
    if (root > 0)
        sentences << InRunLanguage("При %1 < ", "For %1 < ").arg(x) + where + best(Gain(v, player, root / 2));
    sentences << indifferent(InRunLanguage("При %1 = ", "At %1 = ").arg(x) + where);
    // The mirror case: at root 1 nothing lies above. In HawkDoveAtCost player 1's gain is 4 - 2 =
    // 2 at q = 0 and 0 at q = 1, so the root is 2/2 = 1 and two sentences remain.
    if (root < 1)
        sentences << InRunLanguage("При %1 > ", "For %1 > ").arg(x) + where + best(Gain(v, player, (root + 1) / 2));
    return sentences;
}

TEST_P(DerivationWordsTest, NamesTheBestStrategyOnEachSideAsTheDefinitionDoes)
{
    const Game game = Studied(GetParam());
    const GameAtN atN = game.At(ParseN(GetParam().n));
    const QStringList paragraphs = Paragraphs(DerivationText(game, atN));
    ASSERT_GE(paragraphs.size(), 3);
    const Values v = ValuesAt(game.Payoffs(), atN.n);
    for (const int player : {1, 2}) {
        const QString& paragraph = paragraphs[player];
        const QStringList expected = ExpectedBestResponses(v, player);
        for (const QString& sentence : expected)
            EXPECT_TRUE(paragraph.contains(sentence)) << Str(sentence) << "\nin\n" << Str(paragraph);
        // And no other answer.
        EXPECT_EQ(paragraph.count(InRunLanguage("наилучший ответ", "best response")), expected.size())
            << Str(paragraph);
    }
}

// The corners and the centre of a piece.
std::vector<std::pair<Q, Q>> PointsOf(const ExactPiece& piece)
{
    // For a single point all five coincide, and for a segment the corners repeat its two ends. The
    // centre is there for the equilibrium check, as it catches a piece whose ends are equilibria
    // but whose middle is not.
    return {{piece.p.low, piece.q.low}, {piece.p.low, piece.q.high}, {piece.p.high, piece.q.low},
        {piece.p.high, piece.q.high}, {Q((piece.p.low + piece.p.high) / 2), Q((piece.q.low + piece.q.high) / 2)}};
}

// The same grid as the definition's, in steps of 1/4 as well, so that
// whole segments of equilibria are met away from their ends.
std::vector<Q> Grid(const std::optional<Q>& root)
{
    // The root is the indifference point of the probability the grid is for, when there is one; a
    // mixed equilibrium at, say, 1/3 would be missed by quarters alone.
    std::vector<Q> grid = testmodel::Grid(root);
    for (int i = 1; i < 4; ++i)
        grid.emplace_back(i, 4);
    return grid;
}

TEST_P(DerivationWordsTest, ConcludesWithEveryEquilibriumAndBothPayoffs)
{
    const Game game = Studied(GetParam());
    const GameAtN atN = game.At(ParseN(GetParam().n));
    const QStringList paragraphs = Paragraphs(DerivationText(game, atN));
    const QStringList lines = paragraphs.last().split(QLatin1Char('\n'));
    const Values v = ValuesAt(game.Payoffs(), atN.n);
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(atN.pieces.size()) + 1) << Str(paragraphs.last());
    EXPECT_TRUE(lines[0].contains(QStringLiteral("n = ") + Number(atN.n))) << Str(lines[0]);

    const std::vector<std::string> profiles = PieceTextsAtN(atN);
    for (std::size_t i = 0; i < atN.pieces.size(); ++i) {
        const ExactPiece& piece = atN.pieces[i];
        // Every point of the piece is an equilibrium by the definition.
        for (const auto& [p, q] : PointsOf(piece))
            EXPECT_TRUE(testmodel::IsEquilibrium(v, p, q))
                << profiles[i] << " at " << p.get_str() << ", " << q.get_str();
        // Each payoff is bilinear in p and q: its extremes are at the corners.
        const auto payoff = [&](int player) {
            std::vector<Q> values;
            for (const auto& [p, q] : PointsOf(piece))
                values.push_back(testmodel::Payoff(v, player, p, q));
            const auto [low, high] = std::minmax_element(values.begin(), values.end());
            if (*low == *high)
                return Number(*low);
            return InRunLanguage("от %1 до %2", "from %1 to %2").arg(Number(*low), Number(*high));
        };
        const QString expected = QString::fromStdString(profiles[i]).replace(QLatin1Char('-'), QChar(0x2212))
            + InRunLanguage(": выигрыш игрока 1 — %1, игрока 2 — %2.", ": player 1 gets %1, player 2 gets %2.")
                  .arg(payoff(1), payoff(2));
        EXPECT_EQ(Str(lines[static_cast<qsizetype>(i) + 1]), Str(expected));
    }
    // Every equilibrium the definition finds lies in a listed piece.
    for (const Q& p : Grid(testmodel::PIndifference(v))) {
        for (const Q& q : Grid(testmodel::QIndifference(v))) {
            if (!testmodel::IsEquilibrium(v, p, q))
                continue;
            const bool listed = std::any_of(atN.pieces.begin(), atN.pieces.end(), [&](const ExactPiece& piece) {
                return piece.p.low <= p && p <= piece.p.high && piece.q.low <= q && q <= piece.q.high;
            });
            EXPECT_TRUE(listed) << "(" << p.get_str() << ", " << q.get_str() << ") missing";
        }
    }
}

// Paragraphs apart by one blank line, every symbol defined before the range
// is explained with it, and, in English, no Russian left.
TEST_P(DerivationWordsTest, ParagraphsDefineEverySymbolTheyUse)
{
    const Game game = Studied(GetParam());
    const QString text = DerivationText(game, game.At(ParseN(GetParam().n)));
    const QStringList paragraphs = Paragraphs(text);
    EXPECT_EQ(paragraphs.size(), 7) << Str(text);
    for (const QString& paragraph : paragraphs)
        EXPECT_FALSE(paragraph.trimmed().isEmpty() || paragraph.startsWith(QLatin1Char('\n'))) << Str(text);
    const QString minus(QChar(0x2212));
    const std::array<QString, 4> definitions = {QStringLiteral("a = A11 ") + minus + QStringLiteral(" A21"),
        QStringLiteral("c = A22 ") + minus + QStringLiteral(" A12"),
        QStringLiteral("d = B11 ") + minus + QStringLiteral(" B12"),
        QStringLiteral("e = B21 ") + minus + QStringLiteral(" B22")};
    for (const QString& definition : definitions) {
        EXPECT_TRUE(paragraphs[1].contains(definition) || paragraphs[2].contains(definition)) << Str(definition);
    }
    EXPECT_FALSE(text.contains(QLatin1Char('K'))) << Str(text);
    // One minus sign throughout, the listing's notation too (a hyphen only
    // inside words), and no fraction over a fraction without brackets
    // ("-3/2/(-2)").
    static const QRegularExpression hyphenMinus(QStringLiteral("-[0-9(npq]|[0-9)]-"));
    EXPECT_FALSE(hyphenMinus.match(text).hasMatch()) << Str(hyphenMinus.match(text).captured());
    static const QRegularExpression ambiguous(QStringLiteral("[0-9)]/[0-9") + QChar(0x2212) + QStringLiteral("]+/"));
    EXPECT_FALSE(ambiguous.match(text).hasMatch()) << Str(ambiguous.match(text).captured());
    if (RunLanguage() == Language::English) {
        EXPECT_FALSE(HasCyrillic(text)) << Str(text);
    }
}

// Runs each test of the suite once per game and names the run after the game.
INSTANTIATE_TEST_SUITE_P(NamedGames, DerivationWordsTest, ::testing::ValuesIn(NamedGames),
    [](const ::testing::TestParamInfo<NamedGame>& info) { return std::string(info.param.name); });

// The words of one derivation, in Russian and in English.
struct Phrases {
    NamedGame game;
    // Each phrase is looked for anywhere in the text, so it may be part of a sentence, and the
    // order in the list is not checked. The two lists need not match in length.
    std::vector<const char*> russian;
    std::vector<const char*> english;
};

// Shows the game alone; the phrase that was not found is printed by the test together with the
// whole text.
void PrintTo(const Phrases& phrases, std::ostream* out)
{
    PrintTo(phrases.game, out);
}

class DerivationPhrasesTest : public ::testing::TestWithParam<Phrases> { };

TEST_P(DerivationPhrasesTest, WorksThroughTheGamesNumbers)
{
    const Phrases& c = GetParam();
    const Game game = Studied(c.game);
    const QString text = DerivationText(game, game.At(ParseN(c.game.n)));
    for (const char* phrase : RunLanguage() == Language::English ? c.english : c.russian)
        EXPECT_TRUE(text.contains(QString::fromUtf8(phrase))) << phrase << "\nin\n" << Str(text);
}

INSTANTIATE_TEST_SUITE_P(NamedGames, DerivationPhrasesTest,
    ::testing::Values(
        Phrases{NamedGames[0],
            {"Игра при n = −1.", "От n зависят выигрыши B22 = n = −1.",
                "u1(S11) = A11·q + A12·(1 − q) = 1·q + (−1)·(1 − q) = 2·q − 1",
                "u1(S12) = A21·q + A22·(1 − q) = (−1)·q + 1·(1 − q) = −2·q + 1",
                "a = A11 − A21 = 1 − (−1) = 2: выигрыш от S11 сверх S12 против S21.",
                "c = A22 − A12 = 1 − (−1) = 2: выигрыш от S12 сверх S11 против S22.",
                "u1(S11) − u1(S12) = a·q − c·(1 − q) = 2·q − 2·(1 − q) = 4·q − 2.",
                "u2(S21) = B11·p + B21·(1 − p) = (−1)·p + 1·(1 − p) = −2·p + 1",
                "d = B11 − B12 = −1 − 1 = −2: выигрыш от S21 сверх S22 против S11.",
                "e = B21 − B22 = 1 − (−1) = 2: выигрыш от S21 сверх S22 против S12.",
                "u2(S21) − u2(S22) = d·p + e·(1 − p) = (−2)·p + 2·(1 − p) = −4·p + 2.",
                "Игроку 1 все равно, какую стратегию выбрать, когда разность равна 0: a·q = c·(1 − q), то есть q* = "
                "c/(a + c) = 2/4 = 1/2.",
                "p* = e/(e − d) = 2/4 = 1/2.", "Как функция n: p* = (n−1)/(n−3).", "n = −1 лежит в диапазоне n<1.",
                "e = −n + 1 равна 0 при n = 1, а при n < 1 e > 0.", "От n не зависят: a = 2, c = 2, d = −2.",
                "Внутри диапазона n<1 ни одна из разностей не обращается в 0",
                "Игрок 1: ни одна стратегия не доминирует другую (a = 2, c = 2).", "Тип игры при n = −1: циклическая.",
                "Равновесия при n = −1"},
            {"The game at n = −1.", "Payoffs that depend on n: B22 = n = −1.",
                "u1(S11) = A11·q + A12·(1 − q) = 1·q + (−1)·(1 − q) = 2·q − 1",
                "a = A11 − A21 = 1 − (−1) = 2: the gain of S11 over S12 against S21.",
                "c = A22 − A12 = 1 − (−1) = 2: the gain of S12 over S11 against S22.",
                "Player 1 is indifferent between the two strategies where the difference is 0: a·q = c·(1 − q), that "
                "is, q* = c/(a + c) = 2/4 = 1/2.",
                "As a function of n, p* = (n−1)/(n−3).", "n = −1 lies in the range n<1.",
                "e = −n + 1 is 0 at n = 1, and for n < 1, e > 0.", "Independent of n: a = 2, c = 2, d = −2.",
                "Player 1: neither strategy dominates the other (a = 2, c = 2).", "Type of the game at n = −1: cyclic.",
                "The equilibria at n = −1"}},
        // n = B21: a range of its own.
        Phrases{NamedGames[1],
            {"Диапазон n=1 — одна точка.", "e = −n + 1 равна 0 как раз при n = 1.",
                "Поэтому при n = 1 равновесия не такие, как при n чуть меньше или чуть больше.",
                "Игрок 2: S22 слабо доминирует S21 (d = −2, e = 0).", "Тип игры при n = 1: вырожденная."},
            {"The range n=1 is a single point.", "e = −n + 1 is 0 exactly at n = 1.",
                "So the equilibria at n = 1 differ from those for n slightly below or above it.",
                "Player 2: S22 weakly dominates S21 (d = −2, e = 0).", "Type of the game at n = 1: degenerate."}},
        Phrases{NamedGames[2],
            {"u1(S11) = A11·q + A12·(1 − q) = 3·q + 0·(1 − q) = 3·q",
                "u1(S12) = A21·q + A22·(1 − q) = 5·q + 1·(1 − q) = 4·q + 1",
                "u1(S11) − u1(S12) = a·q − c·(1 − q) = (−2)·q − 1·(1 − q) = −q − 1.", "q* = c/(a + c) = 1/(−1) = −1.",
                "q* = −1 лежит вне отрезка [0, 1]", "Игрок 1: S12 строго доминирует S11 (a = −2, c = 1).",
                "Игрок 2: S22 строго доминирует S21 (d = −2, e = −1).", "Тип игры при n = 1: доминирование.",
                "такой вид называют «дилемма заключенного»"},
            {"q* = −1 lies outside [0, 1]", "Player 1: S12 strictly dominates S11 (a = −2, c = 1).",
                "Type of the game at n = 1: dominance.", "prisoner's dilemma"}},
        // Every payoff but two depends on n, and the name comes from the
        // other labelling (S12 and S22 first).
        Phrases{NamedGames[7],
            {"От n зависят выигрыши A11 = (1/2)·n − 2 = −1, B11 = (1/2)·n − 2 = −1, A12 = n = 2, B21 = n = 2, "
             "A22 = (1/2)·n = 1, B22 = (1/2)·n = 1.",
                "a = (1/2)·n − 2 равна 0 при n = 4, а при n < 4 a < 0.",
                "c = −(1/2)·n равна 0 при n = 0, а при n > 0 c < 0.", "n = 2 лежит в диапазоне 0<n<4.",
                "Тип игры при n = 2: антикоординация.", "ястребы и голуби"},
            {"Payoffs that depend on n: A11 = (1/2)·n − 2 = −1, B11 = (1/2)·n − 2 = −1, A12 = n = 2, B21 = n = 2, "
             "A22 = (1/2)·n = 1, B22 = (1/2)·n = 1.",
                "c = −(1/2)·n is 0 at n = 0, and for n > 0, c < 0.", "Type of the game at n = 2: anti-coordination."}},
        Phrases{NamedGames[8],
            {"Диапазон n=4 — одна точка.", "a = (1/2)·n − 2 равна 0 как раз при n = 4.",
                "При q < q* = 1 разность положительна: наилучший ответ — S11 (p = 1).",
                "Игрок 1: S11 слабо доминирует S12 (a = 0, c = −2)."},
            {"The range n=4 is a single point.", "Player 1: S11 weakly dominates S12 (a = 0, c = −2)."}},
        Phrases{NamedGames[11],
            {"Ни один выигрыш не зависит от n.", "Здесь a = c = 0, поэтому разность равна 0 при любом q и q* нет.",
                "Игрок 1: S11 и S12 дают одно и то же против любой стратегии другого (a = 0, c = 0).",
                "n = 0 лежит в диапазоне n∈ℝ."},
            {"No payoff depends on n.", "Here a = c = 0, so the difference is 0 for every q and there is no q*.",
                "Player 1: S11 and S12 give the same against either strategy of the other (a = 0, c = 0)."}},
        Phrases{NamedGames[12],
            {"Здесь a + c = 0, поэтому разность равна −c = 1 при любом q и нигде не равна 0: q* нет."},
            {"Here a + c = 0, so the difference is −c = 1 for every q and never 0: there is no q*."}},
        Phrases{NamedGames[13], {"q* = c/(a + c) = (−3/2)/(−2) = 3/4.", "p* = e/(e − d) = (3/2)/2 = 3/4."},
            {"q* = c/(a + c) = (−3/2)/(−2) = 3/4.", "p* = e/(e − d) = (3/2)/2 = 3/4."}},
        Phrases{NamedGames[14],
            {"Тип игры при n = 2: вырожденная.", "Тип игры в диапазоне n>1: доминирование; при n=2, n=3 вырожденная."},
            {"Type of the game at n = 2: degenerate.",
                "Type of the game in the range n>1: dominance; degenerate at n=2, n=3."}},
        Phrases{NamedGames[15],
            {"Тип игры при n = 5/2: доминирование.",
                "Тип игры в диапазоне n>1: доминирование; при n=2, n=3 вырожденная."},
            {"Type of the game at n = 5/2: dominance.",
                "Type of the game in the range n>1: dominance; degenerate at n=2, n=3."}},
        // Player 2's S21 dominates, so c = n changing sign at 0 leaves the one
        // equilibrium alone: one range, with c's root inside.
        Phrases{{"MergedRange", {"1", "1", "0", "0", "0", "1", "n", "0"}, "3"},
            {"c = n равна 0 при n = 0, а при n > 0 c > 0.",
                "В диапазон n∈ℝ входят точки, где разности равны 0 (c = 0 при n = 0), но по обе стороны от них "
                "равновесия того же вида, поэтому это один диапазон."},
            {"The range n∈ℝ takes in points where differences are 0 (c = 0 at n = 0)"}},
        // d = -n is 0 at the range's closed end n = 0, where the equilibria
        // are already those of n > 0; a = n - 1 is 0 inside it.
        Phrases{{"RootAtAClosedEnd", {"n", "-n", "3", "0", "1", "2", "3", "4"}, "2"},
            {"На конце диапазона n>=0 разность равна 0 (d = 0 при n = 0), но равновесия там уже того же вида",
                "В диапазон n>=0 входят точки, где разности равны 0 (a = 0 при n = 1)"},
            {"At the end of the range n>=0 a difference is 0 (d = 0 at n = 0)", "(a = 0 at n = 1)"}}),
    [](const ::testing::TestParamInfo<Phrases>& info) { return std::string(info.param.game.name); });

// The seven-payoff form is the same derivation as the eight-payoff one.
TEST(DerivationSevenPayoffs, SameWordsAsTheGameOfEightPayoffs)
{
    SevenPayoffs state;
    state.A11 = 3;
    state.B11 = 2;
    state.A12 = 0;
    state.B12 = 0;
    state.A21 = 0;
    state.B21 = 0;
    state.A22 = 2;
    const Rational n(-3);
    const Game seven(state);
    EXPECT_EQ(Str(DerivationText(state, EvaluateAt(state, n))), Str(DerivationText(seven, seven.At(n))));
    EXPECT_EQ(Str(DerivationText(seven, seven.At(n))),
        Str(DerivationText(Studied({"", {"3", "2", "0", "0", "0", "0", "2", "n"}, "-3"}),
            Studied({"", {"3", "2", "0", "0", "0", "0", "2", "n"}, "-3"}).At(n))));
}

} // namespace
} // namespace nash2x2
