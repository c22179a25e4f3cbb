// SPDX-License-Identifier: MIT
// Random sessions: thousands of clicks and typed texts, checking after each
// one that the window says what a model of the session says it should.
//   NASH2X2_SESSION_SEED    the seed (default fixed, so CI repeats itself)
//   NASH2X2_SESSION_EVENTS  how many events (default 3000)
#include "analysis/errors.h"
#include "analysis/listing.h"
#include "analysis/regimetexts.h"
#include "graphs/diagrams.h"
#include "tests/window/windowfixture.h"

#include <QLocale>

#include <random>

namespace nash2x2 {
namespace {

unsigned long long EnvNumber(const char* name, unsigned long long fallback)
{
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const unsigned long long number = value.toULongLong(&ok);
    return ok ? number : fallback;
}

// What the window should show, kept apart from the window.
struct Model {
    GameState state;
    bool result = false;
    bool about = false;
    bool fraction = false;
    QString listing;
    QString captions[3] = {QStringLiteral("Button2"), QStringLiteral("Button3"), QStringLiteral("Показать q(p)")};
    QString labels[5]; // Label6, Label7, Label12, Label10, Label11
    Canvas images[4];
    int errors = 0;
    QString lastError;

    Model()
    {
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
    return joined.join(QLatin1Char('\n'));
}

class SessionTest : public testsupport::WindowFixture {
protected:
    std::mt19937_64 random_;

    int Pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random_); }

    QString RandomText()
    {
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

    QLineEdit* Edit(int i) const
    {
        QLineEdit* edits[]
            = {form_->Edit1, form_->Edit2, form_->Edit3, form_->Edit4, form_->Edit5, form_->Edit6, form_->Edit7};
        return edits[i];
    }

    // The model's side of a click on Calculate.
    void Calculate(Model& model)
    {
        std::array<std::string, 7> texts;
        PayoffTexts views;
        for (int i = 0; i < 7; ++i) {
            texts[i] = Edit(i)->text().toStdString();
            views[i] = texts[i];
        }
        try {
            ReadPayoffs(model.state, views);
            ComputeQ(model.state);
        } catch (const AnalysisError& error) {
            ++model.errors;
            model.lastError = ErrorMessageText(QString::fromStdString(error.Message()));
            return;
        }
        model.result = true;
        const ViewButtonCaptions captions = ViewCaptions(model.state);
        model.captions[0] = QString::fromStdString(captions.button2);
        model.captions[1] = QString::fromStdString(captions.button3);
        model.captions[2] = QString::fromStdString(captions.button4);
        model.listing = Join(ListingLines(model.state, QLocale::system().decimalPoint().toStdString()));
    }

    void Check(const Model& model, int event)
    {
        SCOPED_TRACE(::testing::Message() << "event " << event);
        ASSERT_EQ(static_cast<int>(errors_.size()), model.errors);
        if (model.errors > 0) {
            ASSERT_EQ(errors_.back().message, model.lastError);
        }
        ASSERT_EQ(InResultMode(), model.result);
        ASSERT_EQ(form_->Panel5->isVisibleTo(form_.get()), model.about);
        ASSERT_EQ(form_->Label10->isVisibleTo(form_.get()), model.fraction);
        ASSERT_EQ(form_->Memo2->toPlainText(), model.listing);
        ASSERT_EQ(form_->Button2->text(), model.captions[0]);
        ASSERT_EQ(form_->Button3->text(), model.captions[1]);
        ASSERT_EQ(form_->Button4->text(), model.captions[2]);
        const QLabel* labels[] = {form_->Label6, form_->Label7, form_->Label12, form_->Label10, form_->Label11};
        for (int i = 0; i < 5; ++i)
            ASSERT_EQ(labels[i]->text(), model.labels[i]) << labels[i]->objectName().toStdString();
        const GameState& s = form_->State();
        const GameState& m = model.state;
        ASSERT_TRUE(s.A11 == m.A11 && s.B11 == m.B11 && s.A12 == m.A12 && s.B12 == m.B12 && s.A21 == m.A21
            && s.B21 == m.B21 && s.A22 == m.A22 && s.Q == m.Q);
        ImageBox* images[] = {form_->Image1, form_->Image2, form_->Image3, form_->Image4};
        for (int i = 0; i < 4; ++i)
            ASSERT_EQ(images[i]->Drawing().Image(), model.images[i].Image()) << "Image" << i + 1;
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
    QPushButton* buttons[] = {form_->Button1, form_->Button2, form_->Button3, form_->Button4, form_->Button5,
        form_->Button7, form_->Button8, form_->Button9};
    Check(model, 0);
    for (int event = 1; event <= events; ++event) {
        if (Pick(0, 2) == 0) {
            QLineEdit* edit = Edit(Pick(0, 6));
            if (edit->isEnabled())
                edit->setText(RandomText());
        } else {
            QPushButton* button = buttons[Pick(0, 7)];
            if (!button->isVisibleTo(form_.get()) || !button->isEnabled())
                continue;
            Click(button);
            Model& m = model;
            if (button == form_->Button7) {
                Calculate(m);
            } else if (button == form_->Button8) {
                m.result = false;
                m.fraction = false;
                for (Canvas& image : m.images)
                    DrawFrames(image);
            } else if (button == form_->Button5) {
                m.about = true;
            } else if (button == form_->Button9) {
                m.about = false;
            } else if (button == form_->Button1) {
                DrawPOfQ(m.images[0], m.state);
            } else if (button == form_->Button2) {
                DrawButton2View(m.images[1], m.state);
                m.labels[0] = QString::fromStdString(ViewRangeLabels(m.state).label6);
            } else if (button == form_->Button3) {
                DrawButton3View(m.images[2], m.state);
                m.labels[1] = QString::fromStdString(ViewRangeLabels(m.state).label7);
            } else if (button == form_->Button4) {
                DrawButton4View(m.images[3], m.state);
                m.labels[2] = QString::fromStdString(ViewRangeLabels(m.state).label12);
                const PStarFraction fraction = PStarTexts(m.state);
                m.labels[3] = QString::fromStdString(fraction.numerator);
                m.labels[4] = QString::fromStdString(fraction.denominator);
                m.fraction = true;
            }
        }
        Check(model, event);
        if (HasFatalFailure())
            return;
    }

    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    QTest::keyClick(form_->windowHandle(), Qt::Key_X, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !form_->isVisible(); }, 2000));
}

} // namespace
} // namespace nash2x2
