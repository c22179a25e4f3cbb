// SPDX-License-Identifier: MIT
#include "documents/derivationtext.h"

#include "analysis/derivation.h"
#include "analysis/gameanalysis.h"
#include "analysis/gametype.h"
#include "analysis/texts.h"
#include "documents/gametypetext.h"
#include "graphs/rationaltext.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace nash2x2 {

namespace {

// Writes out the solution of one game at a fixed n as translated paragraphs that show their
// arithmetic. DerivationText builds a DerivationWords, which takes the differences, stars and best
// responses from DerivationAt, evaluates the eight payoffs at n, and joins the paragraphs in
// Text(). Both players go through the same methods, steered by the tables PlayerOne and PlayerTwo,
// whose names and indices must agree with the order of the payoffs and of the differences a, c, d,
// e. The small helpers before them choose signs and brackets, so that a number reads correctly
// wherever it stands in a formula.
const QChar Minus(0x2212);
const QString Times = QStringLiteral("·");

// Every minus sign is a true one, in the formulas and in the listing's
// notation (ranges, profiles) alike, so the text never mixes two.
QString WithMinus(QString text)
{
    // Replaces every hyphen, whatever it stands for, so it is applied to numbers and notation
    // only; a translated sentence with a hyphenated word would be spoiled by it.
    return text.replace(QLatin1Char('-'), Minus);
}

QString Number(const Rational& value)
{
    // The bracketing helpers below all start from this text, so their results differ in brackets
    // only and can be compared as strings, as StarSentences does.
    return WithMinus(RationalQString(value));
}

// A number multiplied by something: negatives and fractions in brackets.
QString Factor(const Rational& value)
{
    const QString text = Number(value);
    // −2 becomes "(−2)" and 3/2 becomes "(3/2)", while 3 stays bare; without brackets a product
    // such as 4·−2 would put two operators side by side.
    return value < 0 || value.get_den() != 1 ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}

// A numerator over a bracketed denominator: fractions in brackets, so
// that (3/2)/2 never reads as 3/(2/2).
QString Numerator(const Rational& value)
{
    const QString text = Number(value);
    // Unlike in Factor, a whole negative stays bare, because it opens the quotient: −1 over −4
    // reads "−1/(−4)".
    return value.get_den() != 1 ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}

// The listing's notation with a true minus sign.
QString Listed(const std::string& text)
{
    return WithMinus(QString::fromStdString(text));
}

// A number after a minus sign: negatives in brackets.
QString Subtrahend(const Rational& value)
{
    const QString text = Number(value);
    // A positive fraction needs no brackets here, so 1/2 gives "3 − 1/2", but −1/2 gives "3 −
    // (−1/2)".
    return value < 0 ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}

// slope·x + constant, simplified: "3·q − 1", "−q", "(5/2)·p", "2".
QString Linear(const Rational& slope, const Rational& constant, const QString& x)
{
    QString text;
    if (slope != 0) {
        // The sign is written apart from the size, so a slope of −5/2 gives "−(5/2)·q", and a size
        // of 1 leaves just the sign and the name.
        const Rational size = abs(slope);
        if (slope < 0)
            text += Minus;
        if (size != 1)
            text += (size.get_den() != 1 ? QLatin1Char('(') + Number(size) + QLatin1Char(')') : Number(size)) + Times;
        text += x;
    }
    // The text is still empty only when the slope is 0; the constant is then the whole answer and
    // is written even if it is 0.
    if (text.isEmpty())
        return Number(constant);
    // A zero constant adds nothing after the slope term. A negative one becomes the subtraction of
    // its size, so slope 2 and constant −5 give "2·q − 5" and not "2·q + −5".
    if (constant > 0)
        text += QStringLiteral(" + ") + Number(constant);
    else if (constant < 0)
        text += QLatin1Char(' ') + Minus + QLatin1Char(' ') + Number(Rational(-constant));
    return text;
}

// A payoff or a difference as a function of n: "(1/2)·n − 2", "−n + 1".
QString Expression(const Affine& value)
{
    return Linear(value.a, value.b, QStringLiteral("n"));
}

QString Relation(int sign)
{
    // Only the sign of the argument counts, not its size, so the result of cmp() can be passed as
    // it comes.
    return sign < 0 ? QStringLiteral("<") : (sign == 0 ? QStringLiteral("=") : QStringLiteral(">"));
}

// The order of the payoffs: A11 B11 A12 B12 A21 B21 A22 B22.
constexpr std::array<const char*, 8> PayoffNames = {"A11", "B11", "A12", "B12", "A21", "B21", "A22", "B22"};

// What one player's paragraph names: the player's strategies, the other's
// probability, the payoffs of each strategy against the other's two, and
// the two differences that make up the gain of the first strategy over the
// second.
struct PlayerSymbols {
    // Besides being printed, the number selects the formula: Player and StarSentences test it for
    // 1 to choose between the form with c and the form with e.
    int number;
    int other;
    const char* first;
    const char* second;
    const char* otherFirst;
    const char* otherSecond;
    const char* own; // the player's own probability of the first strategy
    const char* x; // the other's
    // Names the value of x that leaves this player indifferent, so player 1's table holds q*, a
    // probability of player 2.
    const char* star;
    const char* payoff; // "u1"
    std::array<std::size_t, 4> payoffs; // first against otherFirst, against otherSecond; second likewise
    // The two differences: name, its payoffs (minuend, subtrahend), and
    // whether it is the gain of the first strategy (else of the second).
    struct Difference {
        const char* name;
        std::size_t minuend;
        std::size_t subtrahend;
        // Decides the wording only, that is, which strategy is said to gain over which; the value
        // of the difference comes from the derivation.
        bool firstGains;
    };
    // The first entry must be the difference against otherFirst and the second the one against
    // otherSecond: Player names the opposing strategy by position.
    std::array<Difference, 2> differences;
    std::array<std::size_t, 2> differenceIndex; // into Derivation::differences
    const char* gain; // the gain in the differences' names
    const char* equation; // where the gain is 0
    const char* starFormula;
    const char* starDenominator; // the denominator's name, 0 where there is no star
    const char* bothZero;
};

// c is A22 − A12, what S12 gains over S11 against S22, so it enters the gain of S11 with a minus.
// Solving a·q = c·(1 − q) gives c/(a + c): a = 1 and c = 3 make q* = 3/4.
const PlayerSymbols PlayerOne
    = {1, 2, "S11", "S12", "S21", "S22", "p", "q", "q*", "u1", {0, 2, 4, 6}, {{{"a", 0, 4, true}, {"c", 6, 2, false}}},
        {0, 1}, "a·q − c·(1 − q)", "a·q = c·(1 − q)", "c/(a + c)", "a + c", "a = c = 0"};
// Both d and e are gains of S21 over S22, so here the gain is a sum. Setting it to 0 gives e/(e −
// d): d = 3 and e = −1 make p* = 1/4. The payoffs run B11, B21, B12, B22, because it is player 1's
// strategy that varies within each of player 2's.
const PlayerSymbols PlayerTwo
    = {2, 1, "S21", "S22", "S11", "S12", "q", "p", "p*", "u2", {1, 5, 3, 7}, {{{"d", 1, 3, true}, {"e", 5, 7, true}}},
        {2, 3}, "d·p + e·(1 − p)", "d·p + e·(1 − p) = 0", "e/(e − d)", "e − d", "d = e = 0"};

QString Latin(const char* text)
{
    return QString::fromUtf8(text);
}

// The words' own context for the translation, "Derivation".
class DerivationWords {
    // Supplies a static tr(), which the static methods and the lambdas below can call without an
    // object. The Russian source text is the lookup key and also what is shown when no translation
    // is found, so rewording a sentence detaches its existing translations.
    Q_DECLARE_TR_FUNCTIONS(Derivation)

public:
    // Keeps references to both arguments, so they must outlive the object. The derivation is
    // computed here once, and all the paragraphs read from it.
    DerivationWords(const Game& game, const GameAtN& atN)
        : game_(game)
        , atN_(atN)
        , derivation_(DerivationAt(game.Analysis(), atN))
    {
        // Each payoff is a·n + b, so (1/2)·n − 2 at n = 6 is stored as 1. The index is the one
        // PayoffNames and the player tables use.
        for (std::size_t i = 0; i < values_.size(); ++i)
            values_[i] = game.Payoffs()[i].At(atN.n);
    }

    QString Text() const
    {
        // The order is that of the argument: the payoffs and best responses come first, and the
        // range, dominance, type and equilibria after them use the differences a, c, d and e that
        // the players' paragraphs introduce.
        const QStringList paragraphs
            = {Introduction(), Player(PlayerOne, derivation_.playerOne), Player(PlayerTwo, derivation_.playerTwo),
                RangeParagraph(), DominanceParagraph(), TypeParagraph(), Conclusion()};
        return paragraphs.join(QStringLiteral("\n\n"));
    }

private:
    [[nodiscard]] QString N() const { return Number(atN_.n); }

    QString Introduction() const
    {
        QString text = tr("Игра при n = %1. p — вероятность, с которой игрок 1 выбирает S11, q — вероятность, "
                          "с которой игрок 2 выбирает S21.")
                           .arg(N());
        QStringList varying;
        // Only payoffs that change with n are listed, each as its expression and its value: 2·n −
        // 1 in A11 at n = 3 gives "A11 = 2·n − 1 = 5".
        for (std::size_t i = 0; i < values_.size(); ++i) {
            const Affine& payoff = game_.Payoffs()[i];
            if (!payoff.IsConstant())
                varying << Latin(PayoffNames[i]) + QStringLiteral(" = ") + Expression(payoff) + QStringLiteral(" = ")
                        + Number(values_[i]);
        }
        text += QLatin1Char(' ')
            + (varying.isEmpty() ? tr("Ни один выигрыш не зависит от n.")
                                 : tr("От n зависят выигрыши %1.").arg(varying.join(QStringLiteral(", "))));
        return text;
    }

    // "u1(S11) = A11·q + A12·(1 − q) = 3·q + 0·(1 − q) = 3·q"
    QString ExpectedPayoff(const PlayerSymbols& s, bool first) const
    {
        // The four indices hold the first strategy's pair and then the second's, so the second
        // strategy starts at 2.
        const std::size_t against1 = s.payoffs[first ? 0 : 2];
        const std::size_t against2 = s.payoffs[first ? 1 : 3];
        const QString x = Latin(s.x);
        const QString rest = QStringLiteral("(1 ") + Minus + QLatin1Char(' ') + x + QLatin1Char(')');
        // Three forms of one sum: names, numbers, and the simplified line. The last follows from
        // y·x + z·(1 − x) = (y − z)·x + z, so payoffs 1 and 4 end in "1·q + 4·(1 − q) = −3·q + 4".
        return Latin(s.payoff) + QLatin1Char('(') + Latin(first ? s.first : s.second) + QStringLiteral(") = ")
            + Latin(PayoffNames[against1]) + Times + x + QStringLiteral(" + ") + Latin(PayoffNames[against2]) + Times
            + rest + QStringLiteral(" = ") + Factor(values_[against1]) + Times + x + QStringLiteral(" + ")
            + Factor(values_[against2]) + Times + rest + QStringLiteral(" = ")
            + Linear(Rational(values_[against1] - values_[against2]), values_[against2], x);
    }

    QString Player(const PlayerSymbols& s, const PlayerDerivation& side) const
    {
        QStringList lines;
        // The numbers are made strings so that one arg() call takes all six values and fills the
        // placeholders in a single pass; %1 occurs twice and is filled in both places.
        lines << tr("Игрок %1 выбирает между %2 и %3, а игрок %4 выбирает %5 с вероятностью %6. Ожидаемые выигрыши "
                    "игрока %1:")
                     .arg(QString::number(s.number), Latin(s.first), Latin(s.second), QString::number(s.other),
                         Latin(s.otherFirst), Latin(s.x));
        lines << ExpectedPayoff(s, true) << ExpectedPayoff(s, false);

        // The differences that make up the gain, each with what it means.
        for (std::size_t i = 0; i < s.differences.size(); ++i) {
            const PlayerSymbols::Difference& difference = s.differences[i];
            // The derivation keeps a, c, d, e in one array, so player 1 reads entries 0 and 1 and
            // player 2 entries 2 and 3.
            const Rational& value = derivation_.differences[s.differenceIndex[i]].value;
            const QString against = Latin(i == 0 ? s.otherFirst : s.otherSecond);
            // With A11 = 3 and A21 = −1 the line opens "a = A11 − A21 = 3 − (−1) = 4", followed by
            // what the difference means.
            lines << Latin(difference.name) + QStringLiteral(" = ") + Latin(PayoffNames[difference.minuend])
                    + QLatin1Char(' ') + Minus + QLatin1Char(' ') + Latin(PayoffNames[difference.subtrahend])
                    + QStringLiteral(" = ") + Number(values_[difference.minuend]) + QLatin1Char(' ') + Minus
                    + QLatin1Char(' ') + Subtrahend(values_[difference.subtrahend]) + QStringLiteral(" = ")
                    + Number(value) + QStringLiteral(": ")
                    + tr("выигрыш от %1 сверх %2 против %3.")
                          .arg(Latin(difference.firstGains ? s.first : s.second),
                              Latin(difference.firstGains ? s.second : s.first), against);
        }

        // The gain of the first strategy over the second.
        const QString x = Latin(s.x);
        const QString rest = QStringLiteral("(1 ") + Minus + QLatin1Char(' ') + x + QLatin1Char(')');
        // Player 1's formula is written with − c, so c itself is put in; side.againstSecond is
        // already −c there and would turn the sign twice. For player 2 it is e and fits the plus.
        // With a = 1 and c = 1 the line reads "1·q − 1·(1 − q) = 2·q − 1".
        const QString substituted = s.number == 1
            ? Factor(side.againstFirst) + Times + x + QLatin1Char(' ') + Minus + QLatin1Char(' ')
                + Factor(derivation_.differences[1].value) + Times + rest
            : Factor(side.againstFirst) + Times + x + QStringLiteral(" + ") + Factor(side.againstSecond) + Times + rest;
        lines << tr("Разность:") + QLatin1Char(' ') + Latin(s.payoff) + QLatin1Char('(') + Latin(s.first)
                + QStringLiteral(") ") + Minus + QLatin1Char(' ') + Latin(s.payoff) + QLatin1Char('(') + Latin(s.second)
                + QStringLiteral(") = ") + Latin(s.gain) + QStringLiteral(" = ") + substituted + QStringLiteral(" = ")
                + Linear(side.slope, side.againstSecond, x) + QLatin1Char('.');

        lines << StarSentences(s, side);
        lines << BestResponseSentences(s, side);
        return lines.join(QLatin1Char('\n'));
    }

    QString StarSentences(const PlayerSymbols& s, const PlayerDerivation& side) const
    {
        const QString star = Latin(s.star);
        // Without a star the slope is 0 and the gain is the same for every x. What remains to tell
        // apart is a gain that is 0 everywhere and one that is 0 nowhere.
        if (!side.star) {
            if (side.againstSecond == 0)
                return tr("Здесь %1, поэтому разность равна 0 при любом %2 и %3 нет.")
                    .arg(Latin(s.bothZero), Latin(s.x), star);
            // With a + c = 0 the gain a·q − c·(1 − q) shrinks to −c, so a = 2 and c = −2 print "−c
            // = 2". With e = d player 2's gain is e.
            const QString constant = s.number == 1 ? Minus + QStringLiteral("c = ") + Number(side.againstSecond)
                                                   : QStringLiteral("e = ") + Number(side.againstSecond);
            return tr("Здесь %1 = 0, поэтому разность равна %2 при любом %3 и нигде не равна 0: %4 нет.")
                .arg(Latin(s.starDenominator), constant, Latin(s.x), star);
        }
        // The numbers of the formula: c / (a + c), or e / (e - d).
        const Rational numerator = s.number == 1 ? derivation_.differences[1].value : side.againstSecond;
        // Player 2's slope is d − e, while the formula divides by e − d, hence the change of sign:
        // d = 3 and e = −1 give slope 4, denominator −4, and the text "−1/(−4) = 1/4".
        const Rational denominator = s.number == 1 ? side.slope : Rational(-side.slope);
        // c/(a + c) = 2/4 = 1/2, leaving out a middle step that says nothing new.
        QString value = Numerator(numerator) + QLatin1Char('/') + Factor(denominator);
        // The comparison is of texts, not values. 1 over 2 already reads "1/2" and is left alone,
        // while 1 over −2 reads "1/(−2)" and gets " = −1/2" added.
        if (value != Number(*side.star))
            value += QStringLiteral(" = ") + Number(*side.star);
        QString text = tr("Игроку %1 все равно, какую стратегию выбрать, когда разность равна 0: %2, то есть %3 = %4.")
                           .arg(QString::number(s.number), Latin(s.equation), star,
                               Latin(s.starFormula) + QStringLiteral(" = ") + value);
        // Here the star is taken from the analysis as a function of n, not from the derivation at
        // n; a constant one would only repeat the number just given.
        const std::optional<Ratio>& ratio = s.number == 1 ? game_.Analysis().QStar() : game_.Analysis().PStar();
        if (ratio && !ratio->IsConstant())
            text += QLatin1Char(' ')
                + tr("Как функция n: %1 = %2.").arg(star, WithMinus(QString::fromStdString(RatioText(*ratio))));
        // x is a probability, so a zero of the gain outside [0, 1] is never reached and one best
        // response holds for all x.
        if (!side.StarInSquare())
            text += QLatin1Char(' ')
                + tr("%1 = %2 лежит вне отрезка [0, 1], поэтому на нем разность не меняет знак.")
                      .arg(star, Number(*side.star));
        return text;
    }

    QStringList BestResponseSentences(const PlayerSymbols& s, const PlayerDerivation& side) const
    {
        const QString x = Latin(s.x);
        const QString own = Latin(s.own);
        const QString player = QString::number(s.number);
        // This lambda and the two after it treat whatever is not Best::First as the second
        // strategy, so Best::Either has to be handled before they are called, as the branch on
        // throughout does.
        const auto sign = [](Best best) { return best == Best::First ? tr("положительна") : tr("отрицательна"); };
        const auto strategy = [&s](Best best) { return Latin(best == Best::First ? s.first : s.second); };
        // own is the probability of the player's first strategy, so a positive gain means playing
        // it with probability 1 and a negative one with probability 0.
        const auto pure = [](Best best) { return best == Best::First ? QStringLiteral("1") : QStringLiteral("0"); };
        if (side.throughout) {
            const Best best = *side.throughout;
            if (best == Best::Either)
                return {tr("При любом %1 игроку %2 все равно, и наилучший ответ — любое %3 от 0 до 1.")
                            .arg(x, player, own)};
            return {tr("При любом %1 от 0 до 1 разность %2: наилучший ответ — %3 (%4 = %5).")
                        .arg(x, sign(best), strategy(best), own, pure(best))};
        }
        // Reads side.star without a test, so a side that has no throughout must have a star.
        const QString star = Latin(s.star) + QStringLiteral(" = ") + Number(*side.star);
        QStringList sentences;
        // Either side of the star may be missing, and its sentence is then left out: a star at 0
        // has no probability below it, and one at 1 has none above.
        if (side.below)
            sentences << tr("При %1 < %2 разность %3: наилучший ответ — %4 (%5 = %6).")
                             .arg(x, star, sign(*side.below), strategy(*side.below), own, pure(*side.below));
        sentences << tr("При %1 = %2 разность равна 0: игроку %3 все равно, и наилучший ответ — любое %4 от 0 до 1.")
                         .arg(x, star, player, own);
        if (side.above)
            sentences << tr("При %1 > %2 разность %3: наилучший ответ — %4 (%5 = %6).")
                             .arg(x, star, sign(*side.above), strategy(*side.above), own, pure(*side.above));
        return sentences;
    }

    QString RangeParagraph() const
    {
        // Must keep the order of derivation_.differences, since the loop reads both with one
        // index.
        static constexpr std::array<const char*, 4> names = {"a", "c", "d", "e"};
        const NInterval& range = game_.Analysis().Ranges().at(derivation_.rangeIndex);
        const QString rangeText = Listed(NIntervalText(range));
        QStringList sentences;
        sentences << (derivation_.singlePoint ? tr("Диапазон %1 — одна точка.").arg(rangeText)
                                              : tr("n = %1 лежит в диапазоне %2.").arg(N(), rangeText));
        QStringList constant;
        QStringList inside;
        QStringList ends;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const DifferenceDerivation& difference = derivation_.differences[i];
            const QString name = Latin(names[i]);
            // A difference without a root gets no sentence of its own; it is collected here and
            // named with its value in one sentence after the loop.
            if (!difference.root) {
                constant << name + QStringLiteral(" = ") + Number(difference.value);
                continue;
            }
            const Rational& root = *difference.root;
            // At the root itself there is no side to compare. Elsewhere both relations are worked
            // out: c = n − 2 at n = 5 is said to be 0 at n = 2, and for n > 2, c > 0.
            if (root == atN_.n)
                sentences
                    << tr("%1 = %2 равна 0 как раз при n = %3.").arg(name, Expression(difference.expression), N());
            else
                sentences << tr("%1 = %2 равна 0 при n = %3, а при n %4 %3 %1 %5 0.")
                                 .arg(name, Expression(difference.expression), Number(root),
                                     Relation(cmp(atN_.n, root)), Relation(sgn(difference.value)));
            // A root outside the range needs no more than its sentence above; one inside, or at an
            // end that belongs to the range, is kept for the closing explanation.
            if (difference.rootInsideRange)
                inside << name + QStringLiteral(" = 0 ") + tr("при n = %1").arg(Number(root));
            if (difference.rootAtClosedEnd)
                ends << name + QStringLiteral(" = 0 ") + tr("при n = %1").arg(Number(root));
        }
        if (!constant.isEmpty())
            sentences << tr("От n не зависят: %1.").arg(constant.join(QStringLiteral(", ")));
        // Explains why the range ends where it does, in one of three ways: a single point differs
        // from its neighbours, a range with no root inside keeps its signs, and one with roots
        // inside keeps its kind of equilibria across them.
        if (derivation_.singlePoint)
            sentences << tr("Поэтому при n = %1 равновесия не такие, как при n чуть меньше или чуть больше.").arg(N());
        else if (inside.isEmpty())
            sentences << tr("Внутри диапазона %1 ни одна из разностей не обращается в 0, поэтому знаки a, c, d и e на "
                            "нем те же, что при n = %2, и вид равновесий во всем диапазоне один и тот же.")
                             .arg(rangeText, N());
        else
            sentences << tr("В диапазон %1 входят точки, где разности равны 0 (%2), но по обе стороны от них "
                            "равновесия того же вида, поэтому это один диапазон.")
                             .arg(rangeText, inside.join(QStringLiteral(", ")));
        // Comes in addition to the sentence chosen above. A single point is left out, because its
        // ends are the point itself.
        if (!derivation_.singlePoint && !ends.isEmpty())
            sentences << tr("На конце диапазона %1 разность равна 0 (%2), но равновесия там уже того же вида, что "
                            "внутри него, поэтому эта точка входит в диапазон.")
                             .arg(rangeText, ends.join(QStringLiteral(", ")));
        return sentences.join(QLatin1Char(' '));
    }

    static QString DominanceSentence(
        int player, Dominance kind, const char* first, const char* second, const QString& why)
    {
        const QString p = QString::number(player);
        const QString s1 = Latin(first);
        const QString s2 = Latin(second);
        // The dominating strategy has to come first in the sentence, so the two cases for the
        // second strategy pass s2 before s1.
        switch (kind) {
        case Dominance::FirstStrictly:
            return tr("Игрок %1: %2 строго доминирует %3 (%4).").arg(p, s1, s2, why);
        case Dominance::FirstWeakly:
            return tr("Игрок %1: %2 слабо доминирует %3 (%4).").arg(p, s1, s2, why);
        case Dominance::SecondStrictly:
            return tr("Игрок %1: %2 строго доминирует %3 (%4).").arg(p, s2, s1, why);
        case Dominance::SecondWeakly:
            return tr("Игрок %1: %2 слабо доминирует %3 (%4).").arg(p, s2, s1, why);
        case Dominance::Equivalent:
            return tr("Игрок %1: %2 и %3 дают одно и то же против любой стратегии другого (%4).").arg(p, s1, s2, why);
        // Leaves the switch for the last return, which names no strategies; that return also gives
        // a text for a value no case covers.
        case Dominance::Neither:
            break;
        }
        return tr("Игрок %1: ни одна стратегия не доминирует другую (%2).").arg(p, why);
    }

    QString DominanceParagraph() const
    {
        // The values are given as the reason. For player 1 opposite signs mean dominance, as c
        // counts in favour of S12: a = 2 and c = −1 make S11 better against both strategies. For
        // player 2 it is equal signs of d and e.
        const auto& v = derivation_.differences;
        const QString separator = QStringLiteral(", ");
        return tr("Доминирование при n = %1.").arg(N()) + QLatin1Char(' ')
            + DominanceSentence(1, derivation_.playerOne.dominance, "S11", "S12",
                QStringLiteral("a = ") + Number(v[0].value) + separator + QStringLiteral("c = ") + Number(v[1].value))
            + QLatin1Char(' ')
            + DominanceSentence(2, derivation_.playerTwo.dominance, "S21", "S22",
                QStringLiteral("d = ") + Number(v[2].value) + separator + QStringLiteral("e = ") + Number(v[3].value));
    }

    static QString TypeExplanation(GameType type)
    {
        switch (type) {
        case GameType::Dominance:
            return tr("Хотя бы у одного игрока есть строго доминирующая стратегия, поэтому равновесие одно, и оно "
                      "чистое.");
        case GameType::Coordination:
            return tr("Каждому игроку выгодно выбрать то же, что и другой: равновесия (s11;s21), (s12;s22) и одно "
                      "смешанное.");
        case GameType::AntiCoordination:
            return tr("Каждому игроку выгодно выбрать не то, что другой: равновесия (s11;s22), (s12;s21) и одно "
                      "смешанное.");
        case GameType::Cyclic:
            return tr("Один игрок хочет совпасть с другим, а другой — разойтись: чистых равновесий нет, единственное "
                      "равновесие смешанное.");
        // Shares the return after the switch, so the function ends with a text on every path.
        case GameType::Degenerate:
            break;
        }
        return tr("Одна из разностей a, c, d, e равна 0: игроку все равно против одной из чистых стратегий другого, "
                  "и равновесия могут заполнять целые отрезки.");
    }

    QString TypeParagraph() const
    {
        // The range's type at every n of it, which names the type at n too.
        const RangeType rangeType = RangeTypeOf(game_.Analysis(), atN_.rangeIndex);
        // Taking the type at n from the range's type keeps this sentence in step with the one
        // about the whole range below.
        const GameType type = rangeType.At(atN_.n);
        QString text
            = tr("Тип игры при n = %1: %2.").arg(N(), GameTypeText(type)) + QLatin1Char(' ') + TypeExplanation(type);
        // Without exceptions the type at n is the type of the whole range, and a second sentence
        // would say the same thing.
        if (!rangeType.exceptions.empty())
            text += QLatin1Char(' ')
                + tr("Тип игры в диапазоне %1: %2.")
                      .arg(Listed(NIntervalText(game_.Analysis().Ranges().at(atN_.rangeIndex))),
                          RangeTypeText(rangeType, Minus));
        // Symmetry is tested at this n, so a game whose payoffs vary with n may get the name at
        // one n and not at another.
        if (const auto name = SymmetricNameAt(game_.Payoffs(), atN_.n))
            text += QLatin1Char(' ') + tr("Игра симметрична, такой вид называют «%1».").arg(SymmetricNameText(*name));
        return text;
    }

    QString Conclusion() const
    {
        // A piece can hold many equilibria, so its payoff is an interval: equal ends print as one
        // number, and 0 and 3 print as from 0 to 3.
        const auto payoff = [](const ExactInterval& interval) {
            if (interval.low == interval.high)
                return Number(interval.low);
            return tr("от %1 до %2").arg(Number(interval.low), Number(interval.high));
        };
        QStringList lines;
        lines << tr("Равновесия при n = %1 — профили, в которых стратегия каждого игрока — наилучший ответ на "
                    "стратегию другого:")
                     .arg(N());
        // The texts are matched to atN_.pieces by position, so there must be a piece for every
        // text, in the same order.
        const std::vector<std::string> pieces = PieceTextsAtN(atN_);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const ExactPiece& piece = atN_.pieces[i];
            lines << tr("%1: выигрыш игрока 1 — %2, игрока 2 — %3.")
                         .arg(Listed(pieces[i]), payoff(piece.u1), payoff(piece.u2));
        }
        return lines.join(QLatin1Char('\n'));
    }

    const Game& game_;
    const GameAtN& atN_;
    Derivation derivation_;
    std::array<Rational, 8> values_; // the payoffs at n
};

} // namespace

QString DerivationText(const Game& game, const GameAtN& atN)
{
    return DerivationWords(game, atN).Text();
}

QString DerivationText(const SevenPayoffs& state, const GameAtN& game)
{
    // The temporary Game lives until the end of this full expression, long enough for the
    // references DerivationWords keeps; the returned text holds none of them.
    return DerivationText(Game(state), game);
}

} // namespace nash2x2
