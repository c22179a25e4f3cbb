// SPDX-License-Identifier: MIT
#include "window/derivationtext.h"

#include "analysis/derivation.h"
#include "analysis/texts.h"
#include "graphs/rationaltext.h"
#include "window/rangemap.h"

#include <QCoreApplication>
#include <QStringList>

namespace nash2x2 {

namespace {

// Writes the derivation as four paragraphs: player 1's indifference point, player 2's, the range
// of n, and dominance. DerivationWords::Of takes the computed values from DerivationAt, chooses
// sentences by which of them are present and by their signs, and fills in the numbers through
// Number, Term and Relation. It is a class member only so that tr has a context for the
// translation. The overload for a StudiedGame does not come this way and returns the single line
// at n.
QString Number(std::int64_t value)
{
    return QString::number(value);
}

// A term of a difference: negative numbers in brackets.
QString Term(std::int64_t value)
{
    return value < 0 ? QStringLiteral("(") + Number(value) + QStringLiteral(")") : Number(value);
}

// For exact values, needed where n is subtracted: with B21 = 4 and n = -1/2 the text reads 4 -
// (-1/2).
QString Term(const Rational& value)
{
    return value < 0 ? QStringLiteral("(") + RationalQString(value) + QStringLiteral(")") : RationalQString(value);
}

// Takes the sign of left minus right and returns the symbol that belongs between the two.
QString Relation(int sign)
{
    return sign < 0 ? QStringLiteral("<") : (sign == 0 ? QStringLiteral("=") : QStringLiteral(">"));
}

// The words' own context for the translation, "Derivation".
class DerivationWords {
    Q_DECLARE_TR_FUNCTIONS(Derivation)

public:
    static QString Of(const GameState& state, const GameAtN& game);
};

// The game must have been evaluated from this same state, since sentences such as B21 - n = e mix
// numbers from both.
QString DerivationWords::Of(const GameState& state, const GameAtN& game)
{
    const Derivation d = DerivationAt(state, game);
    const QString n = RationalQString(game.n);
    QStringList paragraphs;

    // Player 1.
    QString one
        = tr("Игрок 1 сравнивает S11 и S12. Против S21: a = A11 - A21 = %1 - %2 = %3; против S22: "
             "c = A22 - A12 = %4 - %5 = %6.")
              .arg(Number(state.A11), Term(state.A21), Number(d.a), Number(state.A22), Term(state.A12), Number(d.c));
    if (d.a == 0 && d.c == 0)
        one += QLatin1Char(' ') + tr("a = c = 0: игроку 1 все равно при любом q.");
    else if (!d.qStar)
        one += QLatin1Char(' ') + tr("Ему все равно, когда q·a = (1 - q)·c, но a + c = 0 при c ≠ 0: такого q нет.");
    else {
        // Solving for q gives q·(a + c) = c. With a = 2 and c = 3, q* is 3/5; with a = -3 and c =
        // 1 the text shows 1/(-2) = -1/2, a point outside the square.
        one += QLatin1Char(' ')
            + tr("Ему все равно, когда q·a = (1 - q)·c, то есть при q* = c/(a + c) = %1/%2 = %3.")
                  .arg(Number(d.c), Term(d.a + d.c), RationalQString(*d.qStar));
        one += QLatin1Char(' ')
            + (d.qStarInside ? tr("0 < q* < 1: при q < q* и при q > q* игрок 1 выбирает разные стратегии.")
                             : tr("q* не лежит строго между 0 и 1: внутри квадрата точки безразличия нет."));
    }
    paragraphs << one;

    // Player 2.
    QString two = tr("Игрок 2 сравнивает S21 и S22. Против S11: d = B11 - B12 = %1 - %2 = %3; против S12: "
                     "e = B21 - n = %4 - %5 = %6.")
                      .arg(Number(state.B11), Term(state.B12), Number(d.d), Number(state.B21), Term(game.n),
                          RationalQString(d.e));
    // The general formula comes first: PStarText is given the state without n. The value at this n
    // follows below.
    two += QLatin1Char(' ')
        + tr("Ему все равно, когда p·d + (1 - p)·e = 0, то есть при p* = e/(e - d) = %1.")
              .arg(QString::fromStdString(PStarText(state)));
    if (d.pStar) {
        two += QLatin1Char(' ') + tr("При n = %1: p* = %2.").arg(n, RationalQString(*d.pStar));
        two += QLatin1Char(' ')
            + (d.pStarInside ? tr("0 < p* < 1: при p < p* и при p > p* игрок 2 выбирает разные стратегии.")
                             : tr("p* не лежит строго между 0 и 1: внутри квадрата точки безразличия нет."));
    } else if (d.d == 0) {
        // With d = 0 the difference is (1 - p)·e. Had e been nonzero, p* would be e/e = 1, so a
        // missing p* means that e is zero too.
        two += QLatin1Char(' ') + tr("При n = %1 d = e = 0: игроку 2 все равно при любом p.").arg(n);
    } else {
        // Here e = d and neither is zero, so p·d + (1 - p)·e equals d at every p and never reaches
        // zero. With d = 1 and B21 = 2 this happens at n = 1.
        two += QLatin1Char(' ') + tr("При n = %1 знаменатель n + K равен нулю: p* нет.").arg(n);
    }
    paragraphs << two;

    // The range, and why it decides the picture.
    const int e = sgn(d.e);
    const int dSign = Sign(d.d);
    // As e = B21 - n, the sign of n - B21 is that of -e: n = 5 and B21 = 3 give 5 > 3 and e < 0.
    QString range = tr("Диапазон: n %1 B21 (%2 %1 %3), поэтому e %4 0; d %5 0.")
                        .arg(Relation(-e), n, Number(state.B21), Relation(e), Relation(dSign));
    // The order of the cases matters. Player 2's difference is an average of e and d weighted by
    // p, so it changes sign inside the square only if theirs are opposite. Both zero must be
    // caught before the test for >= 0, which would accept it, and what is left for the last branch
    // has neither sign positive.
    if ((e > 0 && dSign < 0) || (e < 0 && dSign > 0))
        range
            += QLatin1Char(' ') + tr("Знаки e и d противоположны: наилучший ответ игрока 2 переключается при p = p*.");
    else if (e == 0 && dSign == 0)
        range += QLatin1Char(' ') + tr("e = d = 0: игроку 2 все равно при любом p.");
    else if (e >= 0 && dSign >= 0)
        range += QLatin1Char(' ') + tr("e и d не меньше нуля: S21 для игрока 2 не хуже S22 при любом p.");
    else
        range += QLatin1Char(' ') + tr("e и d не больше нуля: S22 для игрока 2 не хуже S21 при любом p.");
    range += QLatin1Char(' ')
        + tr("Во всем диапазоне знак e один и тот же, поэтому и вид равновесий один: %1.")
              .arg(RangeMap::SummaryOf(game));
    paragraphs << range;

    // Dominance.
    const auto dominance = [](const QString& player, Dominance kind, const QString& first, const QString& second) {
        // The two Second cases swap the arguments, so that the dominating strategy is named first
        // in the sentence. Neither leaves the switch for the general sentence below it.
        switch (kind) {
        case Dominance::FirstStrictly:
            return tr("%1: %2 строго доминирует %3.").arg(player, first, second);
        case Dominance::FirstWeakly:
            return tr("%1: %2 слабо доминирует %3.").arg(player, first, second);
        case Dominance::SecondStrictly:
            return tr("%1: %2 строго доминирует %3.").arg(player, second, first);
        case Dominance::SecondWeakly:
            return tr("%1: %2 слабо доминирует %3.").arg(player, second, first);
        case Dominance::Equivalent:
            return tr("%1: %2 и %3 дают одно и то же, ни одна не доминирует другую.").arg(player, first, second);
        case Dominance::Neither:
            break;
        }
        return tr("%1: ни одна стратегия не доминирует другую.").arg(player);
    };
    paragraphs << tr("Доминирование при n = %1.").arg(n) + QLatin1Char(' ')
            + dominance(tr("Игрок 1"), d.playerOne, QStringLiteral("S11"), QStringLiteral("S12")) + QLatin1Char(' ')
            + dominance(tr("Игрок 2"), d.playerTwo, QStringLiteral("S21"), QStringLiteral("S22"));
    return paragraphs.join(QStringLiteral("\n\n"));
}

} // namespace

QString DerivationText(const GameState& state, const GameAtN& game)
{
    return DerivationWords::Of(state, game);
}

QString DerivationText(const StudiedGame&, const GameAtN& atN)
{
    return QString::fromStdString(LineAtN(atN)); // for now: the line at n
}

} // namespace nash2x2
