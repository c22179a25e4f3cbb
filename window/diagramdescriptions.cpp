// SPDX-License-Identifier: MIT
#include "window/diagramdescriptions.h"

#include "analysis/texts.h"

#include <QStringList>

#include <numeric>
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
            return QStringLiteral("при любом %1 %2 и %3 равноценны").arg(variable, first, second);
        return QStringLiteral("%1 — при любом %2").arg(strategy(difference.atZero), variable);
    }
    QStringList parts;
    if (difference.atZero != 0)
        parts << QStringLiteral("%1 — при %2 < %3").arg(strategy(difference.atZero), variable, root);
    if (difference.atOne != 0)
        parts << QStringLiteral("%1 — при %2 > %3").arg(strategy(difference.atOne), variable, root);
    parts << QStringLiteral("при %1 = %2 %3 и %4 равноценны").arg(variable, root, first, second);
    return parts.join(QStringLiteral(", "));
}

// Player 1's difference f1(q) = q a - (1 - q) c: -c at q = 0, a at q = 1.
Difference PlayerOneDifference(const GameState& state)
{
    const std::int64_t a = std::int64_t{state.A11} - state.A21;
    const std::int64_t c = std::int64_t{state.A22} - state.A12;
    return {Sign(-c), Sign(a)};
}

// q* reduced, or nothing when player 1 is never indifferent at a single q.
QString ReducedQStar(const GameState& state)
{
    const std::optional<Fraction> qStar = QStar(state);
    if (!qStar)
        return {};
    const std::int64_t divisor = std::gcd(qStar->numerator, qStar->denominator);
    const std::int64_t numerator = qStar->numerator / divisor;
    const std::int64_t denominator = qStar->denominator / divisor;
    if (denominator == 1)
        return QString::number(numerator);
    return QString::number(numerator) + QLatin1Char('/') + QString::number(denominator);
}

QString PlayerOneWords(const GameState& state)
{
    const Difference difference = PlayerOneDifference(state);
    const QString qStar = ReducedQStar(state);
    const QString root = difference.atZero == 0 ? QStringLiteral("0")
        : difference.atOne == 0                 ? QStringLiteral("1")
                                                : qStar;
    return BestResponseWords(difference, QStringLiteral("q"), QStringLiteral("S11"), QStringLiteral("S12"), root);
}

QString QStarSentence(const GameState& state)
{
    const QString qStar = ReducedQStar(state);
    if (qStar.isEmpty())
        return QStringLiteral("Значения q* нет: игроку 1 не бывает все равно при одном q.");
    return QStringLiteral("q* = %1.").arg(qStar);
}

} // namespace

QString EmptyDiagramDescription()
{
    return QStringLiteral("Диаграмма пуста: она заполнится после «Расчет» и кнопки «Показать».");
}

QString PlayerOneViewDescription(const GameState& state)
{
    return QStringLiteral("Наилучший ответ игрока 1 p(q): ") + PlayerOneWords(state) + QStringLiteral(". ")
        + QStarSentence(state);
}

QString ResponseViewDescription(const GameState& state, Range range, const QString& decimalSeparator)
{
    // Player 2's difference f2(p) = p d + (1 - p) e: e at p = 0, d at p = 1.
    const Difference two{ESign(range), Sign(std::int64_t{state.B11} - state.B12)};
    const QString pStar = FromStd(PStarText(state));
    const QString root = two.atZero == 0 ? QStringLiteral("0")
        : two.atOne == 0                 ? QStringLiteral("1")
                                         : QStringLiteral("p*");
    QString text = QStringLiteral("Наилучшие ответы при ") + FromStd(RangeText(state, range)) + QStringLiteral(". ");
    text += QStringLiteral("Игрок 1: ") + PlayerOneWords(state) + QStringLiteral("; ");
    text += QStringLiteral("игрок 2: ")
        + BestResponseWords(two, QStringLiteral("p"), QStringLiteral("S21"), QStringLiteral("S22"), root)
        + QStringLiteral(". ");
    text += QStarSentence(state) + QStringLiteral(" p* = ") + pStar + QStringLiteral(". ");
    const std::string pRoot = PStarText(state);
    const std::string qRoot = DisplayedQ(state, decimalSeparator.toStdString());
    QStringList pieces;
    for (const Piece& piece : EquilibriumPieces(state, range)) {
        std::string line;
        AppendPiece(line, piece, pRoot, qRoot);
        pieces << FromStd(line);
    }
    text += QStringLiteral("Равновесия: ") + pieces.join(QStringLiteral(", ")) + QLatin1Char('.');
    return text;
}

QString PStarAccessibleName(const GameState& state)
{
    return QStringLiteral("p* = ") + FromStd(PStarText(state));
}

} // namespace nash2x2
