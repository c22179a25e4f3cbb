// SPDX-License-Identifier: MIT
#include "window/gametypetext.h"

#include <QCoreApplication>

namespace nash2x2 {

namespace {

// The words' own context for the translation, "GameType".
class GameTypeWords {
    // Gives this plain class a static tr() in the context GameType. The Russian literals are the
    // lookup keys as well as the text shown when no translation is found, so editing one detaches
    // it from its existing translations.
    Q_DECLARE_TR_FUNCTIONS(GameType)

public:
    static QString Of(GameType type)
    {
        // With no default label, compilers can warn when a new enumerator is left out. Degenerate
        // breaks out to the final return, which keeps a value on every path.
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
        // Built the same way: Harmony leaves the switch and takes the final return.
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
};

} // namespace

QString GameTypeText(GameType type)
{
    return GameTypeWords::Of(type);
}

QString SymmetricNameText(SymmetricName name)
{
    // The argument's enum type picks the overload.
    return GameTypeWords::Of(name);
}

} // namespace nash2x2
