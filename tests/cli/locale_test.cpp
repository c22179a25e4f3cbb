// SPDX-License-Identifier: MIT
// The command line decides the decimal separator without Qt; Qt's own
// locale data is the independent model it must agree with, for every
// locale Qt knows and for names as the environment writes them.
#include "cli/locale.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <string>

namespace nash2x2::cli {
namespace {

std::string QtSeparator(const QString& name)
{
    return QLocale(name).decimalPoint().toStdString();
}

TEST(DecimalSeparatorTest, AgreesWithQtForEveryLocale)
{
    const QList<QLocale> all
        = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    ASSERT_GT(all.size(), 300);
    int checked = 0;
    for (const QLocale& locale : all) {
        // Only names that lead Qt back to the same locale: a script that the
        // name leaves out may pick another one.
        const QString name = locale.name();
        if (QLocale(name) != locale)
            continue;
        EXPECT_EQ(std::string(DecimalSeparatorOf(name.toStdString())), locale.decimalPoint().toStdString())
            << name.toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 300);
}

TEST(DecimalSeparatorTest, ReadsNamesAsTheEnvironmentWritesThem)
{
    for (const char* name : {"ru_RU.UTF-8", "ru_RU", "ru", "en_US.UTF-8", "de_DE@euro", "de_CH.UTF-8", "fr_CA.UTF-8",
             "sr_Latn_RS@latin", "es_419", "es_MX", "ar_EG.UTF-8", "ar_MA", "pt-BR", "en_ZA", "C", "C.UTF-8", "POSIX",
             "", "xx_YY", "ru_XX", "123", "de_DE.ISO-8859-1"})
        EXPECT_EQ(std::string(DecimalSeparatorOf(name)), QtSeparator(QString::fromLatin1(name))) << name;
}

} // namespace
} // namespace nash2x2::cli
