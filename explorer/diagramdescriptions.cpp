// SPDX-License-Identifier: MIT
#include "explorer/diagramdescriptions.h"

#include "analysis/gameatn.h"
#include "analysis/texts.h"
#include "graphs/rationaltext.h"

#include <QCoreApplication>
#include <QStringList>

#include <string>

namespace nash2x2 {

namespace {

QString FromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

// A linear payoff difference over [0; 1] of the opponent's probability, by
// its signs at both ends: positive means the first strategy is best.
struct Difference {
    int atZero = 0;
    int atOne = 0;
};

// "S11 — при q < 1/2, S12 — при q > 1/2, при q = 1/2 обе равноценны" and the
// like: where each strategy is best, the point where they tie being `root`.
QString BestResponseWords(
    Difference difference, const QString& variable, const QString& first, const QString& second, const QString& root)
{
    const auto strategy = [&](int sign) { return sign > 0 ? first : second; };
    if (difference.atZero == difference.atOne) {
        if (difference.atZero == 0)
            return QCoreApplication::translate("DiagramDescriptions", "при любом %1 %2 и %3 равноценны")
                .arg(variable, first, second);
        return QCoreApplication::translate("DiagramDescriptions", "%1 — при любом %2")
            .arg(strategy(difference.atZero), variable);
    }
    QStringList parts;
    if (difference.atZero != 0)
        parts << QCoreApplication::translate("DiagramDescriptions", "%1 — при %2 < %3")
                     .arg(strategy(difference.atZero), variable, root);
    if (difference.atOne != 0)
        parts << QCoreApplication::translate("DiagramDescriptions", "%1 — при %2 > %3")
                     .arg(strategy(difference.atOne), variable, root);
    parts << QCoreApplication::translate("DiagramDescriptions", "при %1 = %2 %3 и %4 равноценны")
                 .arg(variable, root, first, second);
    return parts.join(QStringLiteral(", "));
}

// Player 1's difference f1(q) = q a - (1 - q) c: -c at q = 0, a at q = 1.
// It holds no n, so any range's game tells it.
Difference PlayerOneDifference(const GameAtN& game)
{
    return {-sgn(game.differences.c), sgn(game.differences.a)};
}

// q* reduced, or nothing when player 1 is never indifferent at a single q.
QString ReducedQStar(const GameAtN& game)
{
    return game.qStar ? RationalQString(*game.qStar) : QString();
}

QString PlayerOneWords(const GameAtN& game)
{
    const Difference difference = PlayerOneDifference(game);
    const QString root = difference.atZero == 0 ? QStringLiteral("0")
        : difference.atOne == 0                 ? QStringLiteral("1")
                                                : ReducedQStar(game);
    return BestResponseWords(difference, QStringLiteral("q"), QStringLiteral("S11"), QStringLiteral("S12"), root);
}

QString QStarSentence(const GameAtN& game)
{
    const QString qStar = ReducedQStar(game);
    if (qStar.isEmpty())
        return QCoreApplication::translate(
            "DiagramDescriptions", "Значения q* нет: игроку 1 не бывает все равно при одном q.");
    return QStringLiteral("q* = %1.").arg(qStar);
}

} // namespace

QString EmptyDiagramDescription()
{
    return QCoreApplication::translate(
        "DiagramDescriptions", "Диаграмма пуста: она заполнится после «Расчет» и кнопки «Показать».");
}

QString PlayerOneViewDescription(const Game& game)
{
    const GameAtN& any = game.In(SideOfB21::At);
    return QCoreApplication::translate("DiagramDescriptions", "Наилучший ответ игрока 1 p(q): %1. %2")
        .arg(PlayerOneWords(any), QStarSentence(any));
}

QString ResponseViewDescription(const Game& game, SideOfB21 range, const QString& decimalSeparator)
{
    const SevenPayoffs& state = game.Seven().value();
    const GameAtN& in = game.In(range);
    // Player 2's difference f2(p) = p d + (1 - p) e: e at p = 0, d at p = 1.
    const Difference two{sgn(in.differences.e), sgn(in.differences.d)};
    const QString pStar = FromStd(PStarText(state));
    const QString root = two.atZero == 0 ? QStringLiteral("0")
        : two.atOne == 0                 ? QStringLiteral("1")
                                         : QStringLiteral("p*");
    const std::string pRoot = PStarText(state);
    const std::string qRoot = DisplayedQ(state, decimalSeparator.toStdString());
    QStringList pieces;
    for (const ExactPiece& piece : in.pieces) {
        std::string line;
        AppendPiece(line, piece.shape, pRoot, qRoot);
        pieces << FromStd(line);
    }
    return QCoreApplication::translate(
        "DiagramDescriptions", "Наилучшие ответы при %1. Игрок 1: %2; игрок 2: %3. %4 p* = %5. Равновесия: %6.")
        .arg(FromStd(SideText(state, range)), PlayerOneWords(in),
            BestResponseWords(two, QStringLiteral("p"), QStringLiteral("S21"), QStringLiteral("S22"), root),
            QStarSentence(in), pStar, pieces.join(QStringLiteral(", ")));
}

QString BestResponsesAtN(const GameAtN& game)
{
    // Player 2's difference f2(p) = p d + (1 - p) e: e at p = 0, d at p = 1.
    const Difference two{sgn(game.differences.e), sgn(game.differences.d)};
    const QString root = two.atZero == 0 ? QStringLiteral("0")
        : two.atOne == 0                 ? QStringLiteral("1")
        : game.pStar                     ? RationalQString(*game.pStar)
                                         : QStringLiteral("p*");
    return QCoreApplication::translate("DiagramDescriptions", "Игрок 1: %1; игрок 2: %2.")
        .arg(PlayerOneWords(game),
            BestResponseWords(two, QStringLiteral("p"), QStringLiteral("S21"), QStringLiteral("S22"), root));
}

QString PStarAccessibleName(const SevenPayoffs& state)
{
    return QStringLiteral("p* = ") + FromStd(PStarText(state));
}

} // namespace nash2x2
