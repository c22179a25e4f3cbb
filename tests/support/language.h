// SPDX-License-Identifier: MIT
// The language a test run's window speaks, and the window's texts as it
// shows them: the Russian source text, translated in the English run.
#pragma once

#include "documents/translations.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>

namespace nash2x2::testsupport {

// The language the test program's application chose, as the program would.
inline Language RunLanguage()
{
    return ChosenLanguage({});
}

// A source text as the window shows it in this run.
inline QString Tr(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source);
}

// A test's own words for a part of a text, in this run's language.
inline QString InRunLanguage(const char* russian, const char* english)
{
    return QString::fromUtf8(RunLanguage() == Language::English ? english : russian);
}

inline bool HasCyrillic(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

} // namespace nash2x2::testsupport
