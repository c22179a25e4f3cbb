// SPDX-License-Identifier: MIT
// What a screen reader gets, read through Qt's own accessibility interfaces
// as the AT-SPI bridge reads them: the diagrams as images that say what they
// show, p* as one object, the range labels tied to their diagrams, and the
// listing reached without a key after a calculation.
#include "analysis/texts.h"
#include "tests/support/language.h"
#include "tests/window/windowfixture.h"

#include <QAccessible>
#include <QMenu>
#include <QTimer>

#include <ostream>

namespace nash2x2 {
namespace {

using testsupport::InRunLanguage;
using testsupport::RunLanguage;
using testsupport::Tr;

QAccessibleInterface* Accessible(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    EXPECT_NE(accessible, nullptr) << widget->objectName().toStdString();
    return accessible;
}

QString Description(QWidget* widget)
{
    return Accessible(widget)->text(QAccessible::Description);
}

// The names of a control's children on the accessibility tree.
QStringList ChildNames(QWidget* widget)
{
    QAccessibleInterface* accessible = Accessible(widget);
    QStringList names;
    for (int i = 0; i < accessible->childCount(); ++i)
        names << accessible->child(i)->text(QAccessible::Name);
    return names;
}

struct NamedGame {
    const char* name;
    std::array<const char*, 7> payoffs;
    const char* qStar; // as player 1's view says it, reduced; empty when there is none
    std::vector<const char*> playerOneWords; // where S11 and S12 are best
    const char* pStarName;
    std::vector<const char*> playerOneWordsInEnglish;

    [[nodiscard]] std::vector<const char*> PlayerOneWords() const
    {
        return RunLanguage() == Language::English ? playerOneWordsInEnglish : playerOneWords;
    }

    friend void PrintTo(const NamedGame& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

class DescribedViewsTest : public testsupport::WindowFixture, public ::testing::WithParamInterface<NamedGame> {
protected:
    void ExpectEmpty()
    {
        for (ImageBox* image : c_.diagrams) {
            SCOPED_TRACE(image->objectName().toStdString());
            QAccessibleInterface* accessible = Accessible(image);
            EXPECT_EQ(accessible->role(), QAccessible::Graphic);
            EXPECT_TRUE(accessible->text(QAccessible::Description)
                            .startsWith(InRunLanguage("Диаграмма пуста", "The diagram is empty")));
            EXPECT_FALSE(accessible->state().focusable);
        }
        // Neither p* nor the empty range labels are on the tree.
        for (QFrame* panel : c_.diagramPanels)
            for (const QString& name : ChildNames(panel))
                EXPECT_TRUE(name.isEmpty() || name.startsWith(InRunLanguage("Наилучш", "Best response")))
                    << name.toStdString();
    }
};

TEST_P(DescribedViewsTest, EachViewSaysWhatItShowsAndChangeDataEmptiesThem)
{
    const NamedGame& game = GetParam();
    SetPayoffs(game.payoffs);
    ExpectEmpty();
    Click(c_.calculateButton);
    ExpectEmpty(); // calculating draws nothing yet

    Click(c_.playerOneViewButton);
    const QString playerOne = Description(c_.diagrams[0]);
    EXPECT_TRUE(Accessible(c_.diagrams[0])->state().focusable);
    const QString qStar = QString::fromUtf8(game.qStar);
    EXPECT_TRUE(
        playerOne.contains(qStar.isEmpty() ? InRunLanguage("q* нет", "no q*") : QStringLiteral("q* = ") + qStar + '.'))
        << playerOne.toStdString();
    for (const char* words : game.PlayerOneWords())
        EXPECT_TRUE(playerOne.contains(QString::fromUtf8(words))) << playerOne.toStdString() << " / " << words;

    const QStringList listing = c_.listingMemo->toPlainText().split('\n');
    for (std::size_t view = 0; view < c_.responseViewButtons.size(); ++view) {
        SCOPED_TRACE(view);
        ImageBox* image = c_.diagrams[view + 1];
        Click(c_.responseViewButtons[view]);
        const QString text = Description(image);
        EXPECT_TRUE(Accessible(image)->state().focusable);
        const QString range
            = c_.responseViewButtons[view]->text().remove(Tr("ControlTexts", "Показать q(p) %1").arg(QString()));
        EXPECT_TRUE(text.startsWith(InRunLanguage("Наилучшие ответы при ", "Best responses for ") + range + '.'))
            << text.toStdString();
        EXPECT_TRUE(text.contains(InRunLanguage(". Игрок 1: ", ". Player 1: "))
            && text.contains(InRunLanguage("; игрок 2: ", "; player 2: ")));
        EXPECT_TRUE(text.contains(QString::fromUtf8(game.pStarName) + '.')) << text.toStdString();
        for (const char* words : game.PlayerOneWords())
            EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << text.toStdString();
        // The equilibria as the listing's line for this range has them.
        const QString ending = QStringLiteral(",  ") + range;
        for (const QString& line : listing) {
            if (!line.endsWith(ending) || !line.startsWith(QStringLiteral("E=  ")))
                continue;
            const QString pieces = line.mid(4, line.size() - 4 - ending.size()).replace(QStringLiteral(",  "), ", ");
            EXPECT_TRUE(text.endsWith(InRunLanguage("Равновесия: ", "Equilibria: ") + pieces + '.'))
                << text.toStdString();
        }
        // The range label is on the tree, tied to its diagram.
        const auto labels = Accessible(image)->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0].first->object(), c_.rangeLabels[view]);
        EXPECT_TRUE(ChildNames(c_.diagramPanels[view + 1]).contains(range));
    }
    // p* is one object beside the last view; its parts are not spoken apart.
    const QStringList beside = ChildNames(c_.diagramPanels[3]);
    EXPECT_TRUE(beside.contains(QString::fromUtf8(game.pStarName))) << beside.join(" | ").toStdString();
    for (QLabel* part : {c_.pStarBar, c_.pStarNumerator, c_.pStarDenominator})
        EXPECT_FALSE(beside.contains(Accessible(part)->text(QAccessible::Name))) << part->objectName().toStdString();
    EXPECT_EQ(beside.size(), 3); // the image, the range label and p*

    Click(c_.changeDataButton);
    ExpectEmpty();
}

INSTANTIATE_TEST_SUITE_P(NamedGames, DescribedViewsTest,
    ::testing::Values(
        NamedGame{"matching pennies", {"1", "-1", "-1", "1", "-1", "1", "1"}, "1/2",
            {"S12 — при q < 1/2", "S11 — при q > 1/2", "при q = 1/2 S11 и S12 равноценны"}, "p* = (n-1)/(n-3)",
            {"S12 when q < 1/2", "S11 when q > 1/2", "at q = 1/2, S11 and S12 are equally good"}},
        NamedGame{"prisoner's dilemma", {"3", "3", "0", "5", "5", "0", "1"}, "-1", {"S12 — при любом q"},
            "p* = (n)/(n-2)", {"S12 for any q"}},
        NamedGame{"chicken", {"0", "0", "-1", "1", "1", "-1", "-10"}, "9/10",
            {"S11 — при q < 9/10", "S12 — при q > 9/10"}, "p* = (n+1)/(n)", {"S11 when q < 9/10", "S12 when q > 9/10"}},
        NamedGame{"all zeros", {"0", "0", "0", "0", "0", "0", "0"}, "", {"при любом q S11 и S12 равноценны"},
            "p* = (n)/(n)", {"for any q, S11 and S12 are equally good"}},
        NamedGame{"the initial game", {"10", "20", "0", "0", "10", "19", "15"}, "1",
            {"S12 — при q < 1", "при q = 1 S11 и S12 равноценны"}, "p* = (n-19)/(n+1)",
            {"S12 when q < 1", "at q = 1, S11 and S12 are equally good"}}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

using WindowAccessibilityTest = testsupport::WindowFixture;

TEST_F(WindowAccessibilityTest, TheWindowNamesTheProgramAndTheCreditIsNotEditable)
{
    QAccessibleInterface* window = Accessible(window_.get());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Description),
        InRunLanguage("Nash2x2: равновесия по Нэшу в игре 2×2", "Nash2x2: Nash equilibria of a 2×2 game"));
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Form1"));
    EXPECT_FALSE(Accessible(c_.creditMemo)->state().editable);
    EXPECT_TRUE(Accessible(c_.payoffEdits[0])->state().editable);
}

// After a calculation a screen reader lands on the listing; without one the
// focus goes where it always went.
TEST_F(WindowAccessibilityTest, ACalculationTakesAScreenReaderToTheListing)
{
    struct Case {
        bool screenReader;
        bool byEnter;
        QWidget* focus;
    };
    for (const Case& test : {Case{true, true, c_.listingMemo}, Case{true, false, c_.listingMemo},
             Case{false, true, c_.playerOneViewButton}}) {
        SCOPED_TRACE(testing::Message() << test.screenReader << test.byEnter);
        screenReader_ = test.screenReader;
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        if (test.byEnter) {
            c_.payoffEdits[2]->setFocus(Qt::TabFocusReason);
            QTest::keyClick(c_.payoffEdits[2], Qt::Key_Return);
        } else {
            Click(c_.calculateButton);
        }
        EXPECT_EQ(QApplication::focusWidget(), test.focus);
        // Spoken whole with the focus, not only its first line.
        EXPECT_EQ(Description(c_.listingMemo), c_.listingMemo->toPlainText());
        Click(c_.changeDataButton);
        EXPECT_EQ(Description(c_.listingMemo), QString());
    }
}

// A diagram takes the focus without a mark over its raster, and its context
// menu opens from the keyboard.
TEST_F(WindowAccessibilityTest, AFocusedDiagramLooksTheSameAndOpensItsMenuFromTheKeyboard)
{
    Click(c_.calculateButton);
    Click(c_.playerOneViewButton);
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    const QImage unfocused = c_.diagramPanels[0]->grab().toImage();
    c_.diagrams[0]->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(c_.diagrams[0]->hasFocus());
    EXPECT_EQ(c_.diagramPanels[0]->grab().toImage(), unfocused);
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Menu, Qt::NoModifier}, {Qt::Key_F10, Qt::ShiftModifier}}) {
        QString seen;
        QTimer::singleShot(0, [&seen] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                seen = menu->actions().value(0)->text();
                menu->close();
            }
        });
        QTest::keyClick(c_.diagrams[0], key, modifiers);
        EXPECT_EQ(seen, Tr("ImageBox", "Копировать рисунок"));
    }
}

} // namespace
} // namespace nash2x2
