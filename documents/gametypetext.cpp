// SPDX-License-Identifier: MIT
#include "documents/gametypetext.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstddef>
#include <vector>

namespace nash2x2 {

namespace {

// The words' own context for the translation, "GameType".
class GameTypeWords {
    // Gives the class a static tr() without making it a QObject.
    Q_DECLARE_TR_FUNCTIONS(GameType)

public:
    static QString Of(GameType type)
    {
        // Without a default the compiler can warn about an enumerator added later. Degenerate
        // leaves the switch for the last return, which also answers a value outside the list.
        switch (type) {
        case GameType::Dominance:
            return tr("доминирование");
        case GameType::Coordination:
            return tr("координация");
        case GameType::AntiCoordination:
            return tr("антикоординация");
        case GameType::Cyclic:
            return tr("циклическая");
        case GameType::Degenerate:
            break;
        }
        return tr("вырожденная");
    }

    static QString Of(SymmetricName name)
    {
        // Built as the switch above, with Harmony as the name that falls to the last return.
        switch (name) {
        case SymmetricName::PrisonersDilemma:
            return tr("дилемма заключенного");
        case SymmetricName::Chicken:
            return tr("ястребы и голуби (цыпленок)");
        case SymmetricName::StagHunt:
            return tr("охота на оленя");
        case SymmetricName::Deadlock:
            return tr("тупик");
        case SymmetricName::Harmony:
            break;
        }
        return tr("гармония");
    }

    // One clause for each type the range has apart from its own, in the
    // order the parts come: "при n=2, n=3 вырожденная".
    static QString Of(const RangeType& type, QChar minus)
    {
        QString text = Of(type.type);
        // Marks the parts already named, so that parts of one type share a clause at the place of
        // the first. Degenerate at n=2, cyclic at n=3 and degenerate at n=4 give "при n=2, n=4
        // вырожденная", then "при n=3 циклическая".
        std::vector<bool> done(type.exceptions.size(), false);
        for (std::size_t i = 0; i < type.exceptions.size(); ++i) {
            if (done[i])
                continue;
            QStringList parts;
            // Starting at i is enough, as an earlier part of this type would have marked this one
            // done. The part at i matches itself, so the clause has at least one part.
            for (std::size_t j = i; j < type.exceptions.size(); ++j) {
                if (type.exceptions[j].type == type.exceptions[i].type) {
                    done[j] = true;
                    parts << QString::fromStdString(NIntervalText(type.exceptions[j].part))
                                 .replace(QLatin1Char('-'), minus);
                }
            }
            // The second text given to tr is a note for translators and is not shown. Both places
            // are filled by one arg call, so inserted text is not searched for places again.
            text += QStringLiteral("; ")
                + tr("при %1 %2", "a range's type at its inner points: at n=2 degenerate")
                      .arg(parts.join(QStringLiteral(", ")), Of(type.exceptions[i].type));
        }
        return text;
    }
};

} // namespace

QString GameTypeText(GameType type)
{
    return GameTypeWords::Of(type);
}

QString SymmetricNameText(SymmetricName name)
{
    return GameTypeWords::Of(name);
}

QString RangeTypeText(const RangeType& type, QChar minus)
{
    return GameTypeWords::Of(type, minus);
}

} // namespace nash2x2
