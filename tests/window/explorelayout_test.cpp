// SPDX-License-Identifier: MIT
// The explorer's layout as a student meets it: nothing moves when a verdict
// comes, no text is cut at the smallest size or a large one, in the run's
// language; and the copy key's command runs in a shell to what it says.
#include "explorer/explorewindow.h"
#include "tests/window/explorefixture.h"

#include "analysis/affine.h"
#include "analysis/errors.h"
#include "explorer/diagramview.h"
#include "graphs/responsediagram.h"
#include "tests/support/game.h"
#include "tests/support/tooltips.h"

#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace nash2x2 {
namespace {

std::string Str(const QString& text)
{
    return text.toStdString();
}

AffinePayoffs Payoffs(const std::vector<const char*>& texts)
{
    AffinePayoffs payoffs;
    for (std::size_t i = 0; i < payoffs.size(); ++i)
        payoffs[i] = ParseAffine(texts[i]);
    return payoffs;
}

// The games a student meets at the edges of the layout, each at an n.
struct LayoutGame {
    const char* name;
    std::vector<const char*> payoffs;
    const char* n;
};

const std::string NineDigits = "123456789";
const std::string SixtyDigits = std::string(30, '7') + std::string(30, '3');
const std::string NineDigitN = NineDigits + "n-" + NineDigits;
const std::string SixtyDigitN = "n-" + SixtyDigits;
const std::string Sixty = std::string(60, '7');
const std::string SixtyOther = std::string(59, '9') + "1";

const std::vector<LayoutGame>& LayoutGames()
{
    static const std::vector<LayoutGame> games = {
        {"hawk and dove", {"(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"}, "3"},
        {"nine ranges", {"2n-2", "2n-3", "-2", "2", "0", "3n+2", "n", "2"}, "1/2"},
        {"nine digits",
            {NineDigitN.c_str(), "987654321", "-987654321", NineDigits.c_str(), "-123456788", "987654320", "n", "-n"},
            "7"},
        {"sixty digits", {SixtyDigitN.c_str(), "-1", "-1", "1", "-1", "1", "1", SixtyDigitN.c_str()}, "5"},
        // A mixed equilibrium whose payoffs have about 120 digits.
        {"sixty-digit payoffs",
            {Sixty.c_str(), "0", "0", SixtyOther.c_str(), "0", Sixty.c_str(), SixtyOther.c_str(), "0"}, "0"},
    };
    return games;
}

// Lets the views lay themselves out: an item view does so after a pause.
void Settle()
{
    QCoreApplication::processEvents();
    QTest::qWait(5);
    QCoreApplication::processEvents();
}

void Show(ExploreWindow& window, const LayoutGame& game)
{
    window.SetGame(Game(Payoffs(game.payoffs)), ParseN(game.n));
    Settle();
}

// Where every control of the window lies, in the window's coordinates;
// the verdict's own text and scroll bar, inside its kept place, aside, and
// so the inner parts of the written answer and its verdicts, which scroll.
std::map<std::string, std::string> Places(const QWidget& window)
{
    std::vector<const QWidget*> scrolling;
    for (const char* name : {"checkVerdictArea", "answerEdit", "answerVerdicts"}) {
        if (const auto* area = window.findChild<QWidget*>(QLatin1String(name)))
            scrolling.push_back(area);
    }
    std::map<std::string, std::string> places;
    int unnamed = 0;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisible() || std::any_of(scrolling.begin(), scrolling.end(), [control](const QWidget* area) {
                return area->isAncestorOf(control);
            }))
            continue;
        const std::string name = control->objectName().isEmpty()
            ? std::string(control->metaObject()->className()) + "#" + std::to_string(unnamed++)
            : control->objectName().toStdString();
        const QPoint at = control->mapTo(&window, QPoint(0, 0));
        places[name] = std::to_string(at.x()) + "," + std::to_string(at.y()) + " " + std::to_string(control->width())
            + "x" + std::to_string(control->height());
    }
    return places;
}

// Every text the window shows in a label, a button, a group's title, a
// table's header or the diagram that its rectangle does not hold whole; a
// label that wraps must hold all its lines and its longest word, except
// the verdict, which scrolls. Only the strip may shorten its words (and
// tells them whole on hover), and the diagram a label too long for its
// line (likewise).
std::vector<std::string> CutTexts(const QWidget& window)
{
    std::vector<std::string> cut;
    const QWidget* verdictArea = window.findChild<QWidget*>(QStringLiteral("checkVerdictArea"));
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisible())
            continue;
        const QFontMetrics metrics = control->fontMetrics();
        const auto check = [&](const QString& text, int room) {
            if (metrics.horizontalAdvance(text) > room)
                cut.push_back(std::string(control->metaObject()->className()) + " "
                    + control->objectName().toStdString() + ": " + text.toStdString() + " ("
                    + std::to_string(metrics.horizontalAdvance(text)) + " > " + std::to_string(room) + ")");
        };
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            QString text = label->text();
            if (label->buddy())
                text.remove(QLatin1Char('&'));
            if (text.isEmpty() || (verdictArea && verdictArea->isAncestorOf(label)))
                continue;
            const int room = label->contentsRect().width() - 2 * label->margin();
            if (!label->wordWrap()) {
                check(text, room);
                continue;
            }
            for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                check(word, room);
            if (label->heightForWidth(label->width()) > label->height())
                cut.push_back("lines of " + label->objectName().toStdString() + ": " + text.toStdString());
        } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            check(QString(button->text()).remove(QLatin1Char('&')), button->width() - 8);
        } else if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
            check(group->title(), group->width() - 16);
        } else if (const auto* box = qobject_cast<const QComboBox*>(control)) {
            // Each choice, beside the arrow.
            for (int item = 0; item < box->count(); ++item)
                check(box->itemText(item), box->width() - 28);
        } else if (const auto* header = qobject_cast<const QHeaderView*>(control)) {
            if (header->orientation() != Qt::Horizontal || !header->model())
                continue;
            for (int section = 0; section < header->count(); ++section) {
                const QString title = header->model()->headerData(section, Qt::Horizontal).toString();
                check(title, header->sectionSize(section) - 8);
                // A column scrolled out of sight is cut too.
                const int left = header->sectionViewportPosition(section);
                if (left < 0 || left + header->sectionSize(section) > header->viewport()->width())
                    cut.push_back("column out of sight: " + title.toStdString());
            }
        } else if (const auto* table = qobject_cast<const QTableWidget*>(control)) {
            // Every cell whole: its text, broken anywhere a line must break,
            // fits the cell's height.
            for (int row = 0; row < table->rowCount(); ++row) {
                for (int column = 0; column < table->columnCount(); ++column) {
                    const QTableWidgetItem* item = table->item(row, column);
                    if (item == nullptr)
                        continue;
                    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
                    const QRect needed
                        = metrics.boundingRect(QRect(0, 0, table->columnWidth(column) - 2 * margin, 100000),
                            Qt::TextWrapAnywhere, item->text());
                    if (needed.height() > table->rowHeight(row))
                        cut.push_back("cell " + std::to_string(row) + "," + std::to_string(column) + ": "
                            + item->text().toStdString());
                }
            }
        } else if (const auto* diagram = qobject_cast<const DiagramView*>(control)) {
            const DiagramGeometry geometry(QRectF(diagram->rect()), diagram->AtCurrentN(), DiagramView::Legend());
            std::vector<DiagramText> texts = geometry.AxisTexts();
            for (const LegendEntry& entry : geometry.LegendEntries())
                texts.push_back(entry.label);
            for (const DiagramText& text : texts) {
                if (!QRectF(diagram->rect()).contains(text.box))
                    cut.push_back("diagram: " + text.text.toStdString());
                // Legend words are short: shortened only a label of numbers.
                if (text.Shortened() && !text.whole.startsWith(QStringLiteral("q* = "))
                    && !text.whole.startsWith(QStringLiteral("p* = ")))
                    cut.push_back("diagram shortened: " + text.whole.toStdString());
            }
        }
    }
    return cut;
}

class ExploreLayoutTest : public testsupport::ExploreFixture { };

// What the copy key puts on the clipboard is a command a POSIX shell runs
// to exactly the output that follows it.
TEST_F(ExploreLayoutTest, CopiedCommandRunsToTheCopiedOutput)
{
    const std::string sixty(60, '9');
    const struct {
        std::vector<const char*> payoffs; // eight, or seven for the main window's form
        const char* n;
    } cases[] = {
        {{"(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"}, "3"},
        {{"-n", "1", "0", "0", "0", "0", "0", "-(1/2)n+3"}, "-7/3"},
        {{sixty.c_str(), "1", "0", "0", "0", "0", "0", "n"}, "5"},
        {{"1", "-1", "-1", "1", "-1", "1", "1"}, "-9"},
        {{"3", "2", "0", "0", "0", "0", "2"}, "5/2"},
    };
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"),
        QStringLiteral(NASH2X2_COMMAND_LINE_DIR ":") + environment.value(QStringLiteral("PATH")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        if (c.payoffs.size() == 7) {
            std::array<std::int32_t, 7> seven{};
            for (std::size_t i = 0; i < seven.size(); ++i)
                seven[i] = std::stoi(c.payoffs[i]);
            window_->SetGame(Game(testsupport::SevenPayoffsOf(seven)), ParseN(c.n));
        } else {
            window_->SetGame(Game(Payoffs(c.payoffs)), ParseN(c.n));
        }
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(window_.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QString copied = QGuiApplication::clipboard()->text();
        const qsizetype end = copied.indexOf(QLatin1Char('\n'));
        ASSERT_GT(end, 0) << Str(copied);
        const QString command = copied.left(end);
        EXPECT_TRUE(command.startsWith(QStringLiteral("nash2x2 --n "))) << Str(command);

        QProcess shell;
        shell.setProcessEnvironment(environment);
        shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), command});
        ASSERT_TRUE(shell.waitForFinished(20000)) << Str(command);
        EXPECT_EQ(shell.exitCode(), 0) << Str(command) << Str(QString::fromUtf8(shell.readAllStandardError()));
        EXPECT_EQ(shell.readAllStandardOutput().toStdString(), copied.mid(end + 1).toStdString()) << Str(command);
    }
}

// A verdict coming, changing or going moves nothing: no control, no part
// of the diagram, at the smallest size and at a large one, with verdicts
// of one line and of many, in an exercise and out of it.
TEST_F(ExploreLayoutTest, VerdictsMoveNothing)
{
    auto* p = window_->findChild<QLineEdit*>(QStringLiteral("checkP"));
    auto* q = window_->findChild<QLineEdit*>(QStringLiteral("checkQ"));
    auto* check = window_->findChild<QPushButton*>(QStringLiteral("checkButton"));
    auto* verdict = window_->findChild<QLabel*>(QStringLiteral("checkVerdict"));
    ASSERT_TRUE(p && q && check && verdict);
    const QString longNumber = QStringLiteral("0.") + QString(180, QLatin1Char('3'));
    const struct {
        const char* p;
        QString q;
    } answers[] = {
        {"1", QStringLiteral("0")}, // pure: an equilibrium, or one player gains
        {"1/2", QStringLiteral("1/3")}, // both may gain: the longest words
        {"", QStringLiteral("1")}, // p missing
        {"2", QStringLiteral("1")}, // no probability
        {"3/4", longNumber}, // a verdict longer than its place
        {"3/4", QStringLiteral("3/4")},
    };
    for (const QSize size : {window_->minimumSize(), QSize(800, 600), QSize(1600, 1000)}) {
        for (const bool exercise : {false, true}) {
            SCOPED_TRACE(
                std::to_string(size.width()) + "x" + std::to_string(size.height()) + (exercise ? " exercise" : ""));
            window_->resize(size);
            if (exercise)
                window_->StartExercise(1);
            else
                Show(*window_, LayoutGames()[0]);
            Settle();
            EXPECT_TRUE(verdict->text().isEmpty());
            const std::map<std::string, std::string> before = Places(*window_);
            for (const auto& answer : answers) {
                p->setText(QString::fromLatin1(answer.p));
                q->setText(answer.q);
                QTest::mouseClick(check, Qt::LeftButton);
                Settle();
                EXPECT_FALSE(verdict->text().isEmpty());
                EXPECT_EQ(Places(*window_), before) << Str(verdict->text());
            }
            if (!exercise)
                continue;
            // A written answer's verdicts, right, wrong, unread and long,
            // and the hint, move nothing either.
            auto* answer = window_->findChild<QPlainTextEdit*>(QStringLiteral("answerEdit"));
            auto* grade = window_->findChild<QPushButton*>(QStringLiteral("gradeButton"));
            ASSERT_TRUE(answer && grade);
            for (const QString& text : {QStringLiteral("(s11;s21)"),
                     QStringLiteral("E=  (s11;s22),  n<0\n(s11 s22\n\n") + QString(20, QLatin1Char('\n'))
                         + QStringLiteral("(s12;s22),  n>") + longNumber}) {
                answer->setPlainText(text);
                QTest::mouseClick(grade, Qt::LeftButton);
                Settle();
                EXPECT_EQ(Places(*window_), before) << Str(text);
            }
            // The hint's button goes, keeping its place.
            QTest::mouseClick(window_->findChild<QPushButton*>(QStringLiteral("curvesButton")), Qt::LeftButton);
            Settle();
            std::map<std::string, std::string> withoutHint = before;
            withoutHint.erase("curvesButton");
            EXPECT_EQ(Places(*window_), withoutHint);
        }
    }
}

// At the smallest size and at a large one, no text is cut: for games of
// small and of long numbers, with nine ranges, in an exercise, with a long
// verdict, a wrong n and a wrong payoff.
TEST_F(ExploreLayoutTest, NoTextIsCut)
{
    auto* p = window_->findChild<QLineEdit*>(QStringLiteral("checkP"));
    auto* q = window_->findChild<QLineEdit*>(QStringLiteral("checkQ"));
    auto* n = window_->findChild<QLineEdit*>(QStringLiteral("exploreN"));
    auto* payoff = window_->findChild<QLineEdit*>(QStringLiteral("exploreA12"));
    ASSERT_TRUE(p && q && n && payoff);
    const QSize smallest = window_->minimumSize();
    EXPECT_LE(smallest.width(), 800);
    EXPECT_LE(smallest.height(), 600);
    for (const QSize size : {smallest, QSize(800, 600), QSize(1600, 1000)}) {
        const std::string at = std::to_string(size.width()) + "x" + std::to_string(size.height());
        window_->resize(size);
        Settle();
        ASSERT_EQ(window_->size(), size);
        const auto expectWhole = [&](const std::string& state) {
            Settle();
            EXPECT_EQ(CutTexts(*window_), std::vector<std::string>()) << at << " " << state;
        };
        for (const LayoutGame& game : LayoutGames()) {
            Show(*window_, game);
            expectWhole(game.name);
            p->setText(QStringLiteral("1/2"));
            q->setText(QStringLiteral("1/3"));
            QTest::keyClick(q, Qt::Key_Return);
            expectWhole(std::string(game.name) + ", a verdict");
        }
        // A wrong n, long and with no space in it, and a payoff that does
        // not read.
        n->setFocus();
        n->setText(QString(120, QLatin1Char('x')));
        QTest::keyClick(n, Qt::Key_Return);
        payoff->setText(QString(120, QLatin1Char('(')));
        QTest::keyClick(payoff, Qt::Key_Return);
        expectWhole("errors");
        for (const ExerciseKind kind : {ExerciseKind::Ranges, ExerciseKind::AtN}) {
            window_->StartExercise(1, kind);
            QTest::keyClick(q, Qt::Key_Return);
            expectWhole("exercise");
            // A wrong answer graded, the curves shown: the count at its
            // longest.
            window_->findChild<QPlainTextEdit*>(QStringLiteral("answerEdit"))
                ->setPlainText(QStringLiteral("(s11;s21),  n<0\n(s12;s22),  n>=0"));
            QTest::mouseClick(window_->findChild<QPushButton*>(QStringLiteral("gradeButton")), Qt::LeftButton);
            QTest::mouseClick(window_->findChild<QPushButton*>(QStringLiteral("curvesButton")), Qt::LeftButton);
            expectWhole("exercise, graded, with the hint");
        }
    }
}

// A q* or p* too long for its line is told whole under the pointer and in
// the derivation.
TEST_F(ExploreLayoutTest, AShortenedLabelIsToldWhole)
{
    window_->resize(800, 600);
    Show(*window_, LayoutGames()[3]); // sixty digits
    auto* diagram = window_->findChild<DiagramView*>(QStringLiteral("exploreDiagram"));
    auto* derivation = window_->findChild<QPlainTextEdit*>(QStringLiteral("exploreDerivation"));
    ASSERT_TRUE(diagram && derivation);
    const DiagramGeometry geometry(QRectF(diagram->rect()), diagram->AtCurrentN(), DiagramView::Legend());
    std::size_t shortened = 0;
    for (const DiagramText& text : geometry.AxisTexts()) {
        if (!text.Shortened())
            continue;
        ++shortened;
        EXPECT_EQ(Str(testsupport::Hover(diagram, text.box.center().toPoint()).text), Str(text.whole));
        // "p* = 7…3/…": the value after "= ".
        EXPECT_TRUE(derivation->toPlainText().contains(text.whole.section(QStringLiteral("= "), 1))) << Str(text.whole);
    }
    EXPECT_GT(shortened, 0U);
}

} // namespace
} // namespace nash2x2
