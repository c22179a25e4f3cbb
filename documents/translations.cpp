// SPDX-License-Identifier: MIT
#include "documents/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace nash2x2 {

Language PreferredLanguage(const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        // "C" and "POSIX" name no language: the program's own, Russian.
        if (name.startsWith(QLatin1String("ru")) || name == QLatin1String("C") || name == QLatin1String("POSIX"))
            return Language::Russian;
        if (name.startsWith(QLatin1String("en")))
            return Language::English;
    }
    return Language::Russian;
}

std::optional<Language> LanguageNamed(std::string_view name)
{
    if (name == "ru")
        return Language::Russian;
    if (name == "en")
        return Language::English;
    return std::nullopt;
}

Language ChosenLanguage(std::string_view option)
{
    if (const std::optional<Language> named = LanguageNamed(option))
        return *named;
    // Under the C locale LANGUAGE does not count, as for gettext's programs.
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C)
        return Language::Russian;
    return PreferredLanguage(system.uiLanguages());
}

char TypedDecimalSeparator()
{
    // A translated text, so that it follows the translation installed.
    const QString separator = QCoreApplication::translate(
        "Language", ",", "the decimal separator typed numbers take besides the point: one character");
    return separator.size() == 1 && separator.front().unicode() < 0x80 ? static_cast<char>(separator.front().unicode())
                                                                       : '.';
}

Translations::Translations(Language language)
    : language_(language)
{
    const QString code = language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
    // Russian is the source language, but its counted texts ("%n …") take
    // their plural forms from a translation of their own.
    (void)program_.load(QStringLiteral(":/i18n/nash2x2_") + code + QStringLiteral(".qm"));
    // Missing where Qt's translations are not installed: Qt's own texts then
    // stay in English.
    (void)qt_.load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString Translations::Translate(const char* context, const char* source) const
{
    const QString translated = program_.translate(context, source);
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

void Translations::Install()
{
    QCoreApplication::installTranslator(&qt_);
    QCoreApplication::installTranslator(&program_);
}

} // namespace nash2x2
