// SPDX-License-Identifier: MIT
#include "graphs/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace nash2x2 {

namespace {

// The first of the families that is installed; the first one when none is.
// The plain list of installed families is read, not hasFamily(), which
// would resolve aliases through fontconfig; it is read once for all three
// fonts, as each choice is made once.
QString InstalledFamily(const QStringList& families)
{
    static const QStringList installed = QFontDatabase::families();
    for (const QString& family : families) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return families.front();
}

} // namespace

QFont WindowFont()
{
    static const QString family = InstalledFamily({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    QFont font(family);
    font.setPixelSize(11);
    return font;
}

QFont TitleFont()
{
    // Liberation Serif has Times New Roman's metrics.
    static const QString family
        = InstalledFamily({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    QFont font(family);
    font.setPixelSize(19);
    return font;
}

QFont CreditFont()
{
    static const QString family
        = InstalledFamily({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), WindowFont().family()});
    QFont font(family);
    font.setPixelSize(11);
    return font;
}

} // namespace nash2x2
