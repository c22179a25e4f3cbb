// SPDX-License-Identifier: MIT
// The window's language: chosen from the user's languages, Qt's own menus
// speaking the same one, and in English no Russian word left anywhere a user
// or a screen reader meets it.
#include "explorer/explorewindow.h"
#include "tests/support/language.h"
#include "tests/window/windowfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>

#include <memory>

namespace nash2x2 {
namespace {

using testsupport::HasCyrillic;
using testsupport::RunLanguage;

TEST(LanguageChoice, EnglishOnlyWhereItComesBeforeRussian)
{
    struct Case {
        QStringList uiLanguages;
        Language expected;
    };
    const Case cases[] = {
        {{QStringLiteral("en-US")}, Language::English},
        {{QStringLiteral("en-GB"), QStringLiteral("ru-RU")}, Language::English},
        {{QStringLiteral("ru-RU"), QStringLiteral("en-US")}, Language::Russian},
        {{QStringLiteral("de-DE"), QStringLiteral("en-US"), QStringLiteral("ru")}, Language::English},
        {{QStringLiteral("de-DE"), QStringLiteral("ru-RU"), QStringLiteral("en")}, Language::Russian},
        {{QStringLiteral("de-DE")}, Language::Russian},
        {{QStringLiteral("C")}, Language::Russian},
        {{QStringLiteral("C"), QStringLiteral("en")}, Language::Russian},
        {{}, Language::Russian},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PreferredLanguage(c.uiLanguages), c.expected) << c.uiLanguages.join(u',').toStdString();
    EXPECT_EQ(LanguageNamed("en"), Language::English);
    EXPECT_EQ(LanguageNamed("ru"), Language::Russian);
    for (const char* name : {"", "EN", "en_US", "de"})
        EXPECT_EQ(LanguageNamed(name), std::nullopt) << name;
    EXPECT_EQ(ChosenLanguage("en"), Language::English); // --lang wins over the system
    EXPECT_EQ(ChosenLanguage("ru"), Language::Russian);
}

// CTest runs this program again under a Russian and an English locale; the
// plain run takes the locale it is given.
TEST(LanguageChoice, TheRunsLocaleDecides)
{
    const QByteArray locale = qgetenv("LC_ALL");
    if (locale.startsWith("en") && qgetenv("LANGUAGE").startsWith("en"))
        EXPECT_EQ(RunLanguage(), Language::English);
    else if ((locale.startsWith("ru") && !qgetenv("LANGUAGE").startsWith("en")) || locale.startsWith("C"))
        EXPECT_EQ(RunLanguage(), Language::Russian);
    else
        GTEST_SKIP() << "the language comes from the environment (LC_ALL '" << locale.toStdString() << "')";
}

using LanguageTest = testsupport::WindowFixture;

// Qt's own texts come from its translations (qtbase_ru.qm): a payoff
// field's menu in Russian, as the rest of the window.
TEST_F(LanguageTest, PayoffFieldMenuSpeaksTheWindowsLanguage)
{
    const std::unique_ptr<QMenu> menu(c_.payoffEdits[0]->createStandardContextMenu());
    int entries = 0;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        ++entries;
        EXPECT_EQ(HasCyrillic(action->text()), RunLanguage() == Language::Russian) << action->text().toStdString();
    }
    EXPECT_GE(entries, 5); // undo, redo, cut, copy, paste, delete, select all
}

// Every text of a control and every name and description a screen reader
// gets, of the window and of the explorer.
QStringList TextsOf(const QWidget& root, const QWidget* creditMemo)
{
    QStringList texts = {root.windowTitle(), root.toolTip(), root.accessibleName(), root.accessibleDescription()};
    for (const QWidget* w : root.findChildren<QWidget*>()) {
        texts << w->toolTip() << w->accessibleName() << w->accessibleDescription();
        if (const auto* label = qobject_cast<const QLabel*>(w))
            texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            texts << button->text();
        if (const auto* edit = qobject_cast<const QLineEdit*>(w))
            texts << edit->text() << edit->placeholderText();
        if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w)) {
            QStringList lines = memo->toPlainText().split(u'\n');
            if (w == creditMemo && lines.size() > 1)
                lines.removeAt(1); // the maker, a build option: only the default one is translated
            texts << lines;
        }
        if (const auto* table = qobject_cast<const QTableWidget*>(w)) {
            for (int column = 0; column < table->columnCount(); ++column) {
                if (const QTableWidgetItem* header = table->horizontalHeaderItem(column))
                    texts << header->text();
                for (int row = 0; row < table->rowCount(); ++row)
                    if (const QTableWidgetItem* item = table->item(row, column))
                        texts << item->text();
            }
        }
        for (const QAction* action : w->actions())
            texts << action->text();
    }
    return texts;
}

TEST_F(LanguageTest, EnglishLeavesNoRussianWord)
{
    if (RunLanguage() != Language::English)
        GTEST_SKIP() << "looks at the English window; this run speaks Russian";
    // Games whose explorer and diagrams say the most: a mixed equilibrium, a
    // segment, three equilibria, a whole square of them.
    const std::array<std::array<const char*, 7>, 4> games = {{
        {"1", "-1", "-1", "1", "-1", "1", "1"},
        {"10", "20", "0", "0", "10", "19", "15"},
        {"3", "3", "0", "5", "5", "0", "1"},
        {"0", "0", "0", "0", "0", "0", "0"},
    }};
    for (const auto& game : games) {
        SCOPED_TRACE(game[0] + std::string(" ") + game[1]);
        Click(c_.changeDataButton);
        SetPayoffs(game);
        Click(c_.calculateButton);
        for (QPushButton* button : c_.ViewButtons())
            Click(button);
        Click(c_.aboutButton);
        Click(c_.exploreButton);
        ASSERT_NE(window_->Explorer(), nullptr);
        for (const QWidget* root : std::initializer_list<const QWidget*>{window_.get(), window_->Explorer()}) {
            for (const QString& text : TextsOf(*root, c_.creditMemo))
                EXPECT_FALSE(HasCyrillic(text)) << root->objectName().toStdString() << ": " << text.toStdString();
        }
    }
}

} // namespace
} // namespace nash2x2
