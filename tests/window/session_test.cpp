// SPDX-License-Identifier: MIT
// Random sessions: thousands of clicks and typed texts, checking after each
// one that the window says what a model of the session says it should.
//   NASH2X2_SESSION_SEED    the seed (default fixed, so CI repeats itself)
//   NASH2X2_SESSION_EVENTS  how many events (default 3000)
#include "analysis/errors.h"
#include "analysis/sevenpayoffs.h"
#include "analysis/texts.h"
#include "documents/windowservices.h"
#include "graphs/diagrams.h"
#include "tests/support/language.h"
#include "tests/window/windowfixture.h"
#include "window/application.h"

#include <QLocale>

#include <algorithm>
#include <random>

namespace nash2x2 {
namespace {

// Replays a seeded random run of text edits and button clicks on the real window and on a plain
// Model, comparing the two as it goes. The test reads seed and event count from the environment,
// picks an edit or a button, applies it to the window, then makes the matching change in the Model
// by hand. Calculate rebuilds the Model's state, captions and listing from the texts in the edits;
// the view buttons then draw from that state. Check compares everything the Model holds with the
// controls, so a new visible effect of a button needs its counterpart in the Model.
unsigned long long EnvNumber(const char* name, unsigned long long fallback)
{
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const unsigned long long number = value.toULongLong(&ok);
    // An unset, empty, non-numeric or overflowing value fails the conversion and gives the
    // fallback; "0" converts, so zero events leaves just the first check and the closing
    // keystroke.
    return ok ? number : fallback;
}

// What the window should show, kept apart from the window.
struct Model {
    SevenPayoffs state;
    bool result = false;
    bool about = false;
    bool fraction = false;
    QString listing;
    // Captions before the first successful Calculate; nothing sets them back to these afterwards.
    QString captions[3]
        = {QStringLiteral("Button2"), QStringLiteral("Button3"), testsupport::Tr("Layout", "Показать q(p)")};
    QString labels[5]; // the three range labels, p*'s numerator and denominator
    Canvas images[4];
    int errors = 0;
    QString lastError;

    Model()
    {
        // These two texts are compared even while the fraction is hidden, so the starting texts
        // count too.
        labels[3] = QStringLiteral("Label10");
        labels[4] = QStringLiteral("Label11");
        for (Canvas& image : images)
            DrawFrames(image);
    }
};

QString Join(const std::vector<std::string>& lines)
{
    QStringList joined;
    for (const std::string& line : lines)
        joined << QString::fromStdString(line);
    // The separator goes between lines, with none after the last, and an empty list gives an empty
    // string, which matches the listing before any calculation.
    return joined.join(QLatin1Char('\n'));
}

class SessionTest : public testsupport::WindowFixture {
protected:
    std::mt19937_64 random_;

    // Both ends are included, so an index into a table of eight needs Pick(0, 7). The engine's
    // sequence is fixed by the standard but the distribution is not, so one seed may give another
    // session under another standard library.
    int Pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random_); }

    QString RandomText()
    {
        // Ten equal chances: four for small numbers, one each for cases 4 to 7, and two (8 and 9)
        // for noise.
        switch (Pick(0, 9)) {
        case 0:
        case 1:
        case 2:
        case 3:
            return QString::number(Pick(-3, 3)); // small: ties and zero denominators
        case 4:
            return QString::number(Pick(-1000000, 1000000));
        case 5: {
            static const char* const extremes[] = {"2147483647", "-2147483648", "2147483648", "$FFFFFFFF", "-$80000000",
                "0x7fffffff", "  12", "$100000000"};
            // The upper bound must follow the length of the table, here eight entries; the same
            // holds for the ten invalid texts below.
            return QString::fromLatin1(extremes[Pick(0, 7)]);
        }
        case 6:
            return QStringLiteral("0x") + QString::number(Pick(0, 0xFFFF), 16);
        case 7: {
            static const char* const invalid[] = {"", " ", "abc", "1.5", "7 ", "\t7", "--1", "десять", "n", "1e3"};
            return QString::fromUtf8(invalid[Pick(0, 9)]);
        }
        default: {
            QString noise;
            const int length = Pick(0, 6);
            for (int i = 0; i < length; ++i)
                noise += QChar(Pick(0x20, 0x7E));
            return noise;
        }
        }
    }

    QLineEdit* Edit(int i) const { return c_.payoffEdits.at(static_cast<std::size_t>(i)); }

    // The model's side of a click on Calculate.
    void Calculate(Model& model)
    {
        std::array<std::string, 7> texts;
        PayoffTexts views;
        for (int i = 0; i < 7; ++i) {
            texts[i] = Edit(i)->text().toStdString();
            views[i] = texts[i];
        }
        // The state is passed in to be filled, and Check compares it after a refused text as well.
        // On a ConversionError the result flag, captions and listing keep their earlier values.
        try {
            ReadSevenPayoffs(model.state, views);
        } catch (const ConversionError& error) {
            ++model.errors;
            model.lastError = ErrorMessageText(QString::fromStdString(error.Message()));
            return;
        }
        model.result = true;
        for (std::size_t view = 0; view < 3; ++view)
            model.captions[view]
                = testsupport::Tr("ControlTexts", "Показать q(p) %1")
                      .arg(QString::fromStdString(SideText(model.state, ViewRanges(model.state)[view])));
        model.listing = Join(ListingLines(model.state, QLocale::system().decimalPoint().toStdString()));
    }

    void Check(const Model& model, int event)
    {
        SCOPED_TRACE(::testing::Message() << "event " << event);
        // Comes before the message check: equal counts above zero mean errors_ has a last element
        // to read.
        ASSERT_EQ(static_cast<int>(errors_.size()), model.errors);
        if (model.errors > 0) {
            ASSERT_EQ(errors_.back().message, model.lastError);
        }
        ASSERT_EQ(InResultMode(), model.result);
        ASSERT_EQ(Shown(c_.aboutPanel), model.about);
        ASSERT_EQ(Shown(c_.pStarNumerator), model.fraction);
        ASSERT_EQ(c_.listingMemo->toPlainText(), model.listing);
        for (std::size_t view = 0; view < 3; ++view)
            ASSERT_EQ(c_.responseViewButtons[view]->text(), model.captions[view]);
        const QLabel* labels[]
            = {c_.rangeLabels[0], c_.rangeLabels[1], c_.rangeLabels[2], c_.pStarNumerator, c_.pStarDenominator};
        for (int i = 0; i < 5; ++i)
            ASSERT_EQ(labels[i]->text(), model.labels[i]) << labels[i]->objectName().toStdString();
        // Typing alone does not touch the model's state, so this also shows that edits have no
        // effect until Calculate is clicked.
        ASSERT_EQ(window_->State(), model.state);
        // The window holds the game it shows, and only while it shows it.
        ASSERT_EQ(window_->Result().has_value(), model.result);
        if (model.result) {
            ASSERT_EQ(window_->Result()->Seven().value(), model.state);
        }
        for (std::size_t i = 0; i < 4; ++i)
            ASSERT_EQ(c_.diagrams[i]->Drawing().Image(), model.images[i].Image()) << "diagram " << i;
    }
};

TEST_F(SessionTest, RandomEventsKeepTheWindowConsistent)
{
    const auto seed = EnvNumber("NASH2X2_SESSION_SEED", 20261215);
    const auto events = static_cast<int>(EnvNumber("NASH2X2_SESSION_EVENTS", 3000));
    random_.seed(seed);
    RecordProperty("seed", std::to_string(seed));
    SCOPED_TRACE(::testing::Message() << "NASH2X2_SESSION_SEED=" << seed);

    Model model;
    const WindowControls& w = c_;
    // The exit and explore buttons are left out, so the loop does not click them.
    QPushButton* buttons[] = {w.playerOneViewButton, w.responseViewButtons[0], w.responseViewButtons[1],
        w.responseViewButtons[2], w.aboutButton, w.calculateButton, w.changeDataButton, w.aboutOkButton};
    Check(model, 0);
    for (int event = 1; event <= events; ++event) {
        // About one event in three goes to a text field. A disabled field is left alone, but the
        // window is still checked.
        if (Pick(0, 2) == 0) {
            QLineEdit* edit = Edit(Pick(0, 6));
            if (edit->isEnabled())
                edit->setText(RandomText());
        } else {
            QPushButton* button = buttons[Pick(0, 7)];
            // A button the user could not click uses up the event without a check, so a run makes
            // fewer clicks than its event count.
            if (!Shown(button) || !button->isEnabled())
                continue;
            Click(button);
            Model& m = model;
            if (button == w.calculateButton) {
                Calculate(m);
            } else if (button == w.changeDataButton) {
                // Going back to input resets the flags, pictures and range labels. The state,
                // captions, listing and the fraction's two texts stay as they were, and the
                // fraction is merely hidden.
                m.result = false;
                m.fraction = false;
                for (Canvas& image : m.images)
                    DrawFrames(image);
                for (int i = 0; i < 3; ++i)
                    m.labels[i].clear();
            } else if (button == w.aboutButton) {
                m.about = true;
            } else if (button == w.aboutOkButton) {
                m.about = false;
            } else if (button == w.playerOneViewButton) {
                // Draws onto the picture already there, as the window does, so repeated clicks add
                // up on the same canvas.
                DrawPOfQ(m.images[0], Game(m.state), 1);
            } else {
                // The button's position gives its range and label, while its picture is one
                // further on, since picture 0 belongs to playerOneViewButton. The second response
                // button has view 1: label 1, picture 2.
                const auto view = static_cast<std::size_t>(
                    std::find(w.responseViewButtons.begin(), w.responseViewButtons.end(), button)
                    - w.responseViewButtons.begin());
                const SideOfB21 range = ViewRanges(m.state)[view];
                DrawResponsesView(m.images[view + 1], Game(m.state), range);
                m.labels[view] = QString::fromStdString(SideText(m.state, range));
            }
            // The third response button has a second effect besides the drawing and label handled
            // above: it fills in and shows the fraction.
            if (button == w.responseViewButtons[2]) {
                const PStarFraction fraction = PStarTexts(m.state);
                m.labels[3] = QString::fromStdString(fraction.numerator);
                m.labels[4] = QString::fromStdString(fraction.denominator);
                m.fraction = true;
            }
        }
        Check(model, event);
        // A failed ASSERT inside Check returns from Check alone, so the loop has to stop itself,
        // or one mismatch would be reported again for later events.
        if (HasFatalFailure())
            return;
    }

    // The keystroke goes to the native window so that it passes through shortcut handling, which
    // needs the window to be active first.
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(window_->windowHandle(), Qt::Key_X, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window_->isVisible(); }, 2000));
}

} // namespace
} // namespace nash2x2
