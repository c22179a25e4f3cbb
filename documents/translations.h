// SPDX-License-Identifier: MIT
// The window's language: Russian, the language the program is written in,
// or English. The program's own texts and Qt's (context menus, dialogs) are
// loaded for the same language.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <optional>
#include <string_view>

namespace nash2x2 {

enum class Language { Russian, English };

// English when the user's languages name English before Russian; Russian
// otherwise, the C locale included.
Language PreferredLanguage(const QStringList& uiLanguages);

// "ru" and "en", as --lang takes them; nothing for any other text.
std::optional<Language> LanguageNamed(std::string_view name);

// The language --lang names, or else the system's: Russian under the C
// locale, whatever LANGUAGE says.
Language ChosenLanguage(std::string_view option);

// The decimal separator the window's number fields take besides the point:
// the window's language's, whatever the locale (',' in Russian, so under
// the C locale too, where the window speaks Russian; '.' in English).
char TypedDecimalSeparator();

// The translations of one language, the program's and Qt's. Usable without
// an application object (the command line has none).
class Translations {
public:
    explicit Translations(Language language);

    [[nodiscard]] Language Chosen() const { return language_; }

    // The text in this language; the source text when it has no translation.
    [[nodiscard]] QString Translate(const char* context, const char* source) const;

    // Makes every tr() of the application speak this language.
    void Install();

private:
    Language language_;
    QTranslator program_; // for Russian, the source language, only the plural forms
    QTranslator qt_;
};

} // namespace nash2x2
