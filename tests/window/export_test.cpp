// SPDX-License-Identifier: MIT
// Saving and printing from the window: each diagram's "Сохранить рисунок…"
// as PNG (what the panel shows, at twice its size) and SVG (vectors), the
// report from the listing's menu and Ctrl+S, printing with Ctrl+P, nothing
// of the report before "Расчет", and writes that fail shown as errors with
// no file left behind. The dialogs are answered through the window's services.
#include "analysis/texts.h"
#include "graphs/vectordiagrams.h"
#include "tests/support/game.h"
#include "tests/support/language.h"
#include "tests/window/windowfixture.h"
#include "window/diagramview.h"
#include "window/explorewindow.h"
#include "window/report.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <ostream>

namespace nash2x2 {
namespace {

class ExportTest : public testsupport::WindowFixture {
protected:
    ExportTest()
    {
        services_.saveFile = [this](QWidget*, const QString&, const QString& suggested, const QStringList& filters,
                                 QString* selected) {
            asked_.push_back(QFileInfo(suggested).fileName());
            if (chooseSvg_)
                *selected = filters.value(1);
            return answer_;
        };
        services_.choosePrinter = [this](QPrinter& printer, QWidget*) {
            ++printDialogs_;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(Path("printed.pdf"));
            return true;
        };
    }

    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        WindowFixture::SetUp();
    }

    [[nodiscard]] QString Path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }

    void CalculatePennies()
    {
        SetPayoffs({"1", "-1", "-1", "1", "-1", "1", "1"});
        Click(c_.calculateButton);
        ASSERT_TRUE(errors_.empty());
    }

    static QAction* SaveAction(QWidget* diagram)
    {
        for (QAction* action : diagram->actions()) {
            // The small diagrams' action and the explorer's, in this run's language.
            if (action->text() == testsupport::Tr("ImageBox", "Сохранить рисунок…")
                || action->text() == testsupport::Tr("nash2x2::DiagramView", "Сохранить рисунок…"))
                return action;
        }
        return nullptr;
    }

    void SaveDiagramFrom(QWidget* diagram, const QString& answer)
    {
        answer_ = answer;
        QAction* save = SaveAction(diagram);
        ASSERT_NE(save, nullptr);
        save->trigger();
    }

    void SaveDiagram(std::size_t diagram, const QString& answer) { SaveDiagramFrom(c_.diagrams.at(diagram), answer); }

    [[nodiscard]] QAction* ReportAction() const
    {
        return window_->findChild<QAction*>(QStringLiteral("saveReportAction"));
    }

    QTemporaryDir folder_;
    QString answer_;
    bool chooseSvg_ = false;
    QStringList asked_;
    int printDialogs_ = 0;
};

bool IsPdf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-" && file.size() > 1000;
}

QStringList SvgTexts(const QString& path, int* vectors, int* images)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader reader(&file);
    QStringList texts;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = reader.name();
        *vectors += name == u"path" || name == u"line" || name == u"polyline" || name == u"polygon";
        *images += name == u"image";
        if (name == u"text")
            texts.push_back(reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return texts;
}

TEST_F(ExportTest, PngIsThePanelAtTwiceItsSize)
{
    CalculatePennies();
    for (QPushButton* button : c_.ViewButtons())
        Click(button);
    SaveDiagram(3, Path("last.png"));
    ASSERT_TRUE(errors_.empty());
    EXPECT_EQ(asked_, QStringList{QStringLiteral("below.png")}); // named by its range, n < 1

    const QImage png(Path("last.png"));
    ASSERT_FALSE(png.isNull());
    EXPECT_GE(png.width(), 396);
    EXPECT_GE(png.height(), 396);
    const int scale = png.width() / Canvas::Width;
    ASSERT_EQ(png.width(), scale * Canvas::Width);
    // Every raster pixel becomes a block, away from the labels over it.
    const QImage raster = c_.diagrams[3]->Drawing().Image();
    const QRect labels = QRect(60, 10, 70, 65); // the range label and p*
    int compared = 0;
    for (int y = 0; y < raster.height(); y += 3) {
        for (int x = 0; x < raster.width(); x += 3) {
            if (labels.contains(x, y))
                continue;
            ++compared;
            ASSERT_EQ(png.pixel(x * scale, y * scale) & 0xFFFFFF, raster.pixel(x, y) & 0xFFFFFF)
                << "(" << x << "," << y << ")";
        }
    }
    EXPECT_GT(compared, 3000);
    // The labels are in the picture: the range label's text darkens what is
    // white in the raster.
    const QPoint place = RangeLabelPlaces[2];
    int dark = 0;
    for (int y = place.y() * scale; y < (place.y() + 13) * scale; ++y) {
        for (int x = place.x() * scale; x < (place.x() + 20) * scale; ++x)
            dark += qGray(png.pixel(x, y)) < 128;
    }
    EXPECT_GT(dark, 10);
}

struct SvgCase {
    const char* name;
    std::size_t diagram;
    bool viewShown;

    friend void PrintTo(const SvgCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

class ExportSvgTest : public ExportTest, public ::testing::WithParamInterface<SvgCase> { };

// The SVG is vectors and text, of what the diagram shows: the empty frame
// until its view is drawn, then the view with its labels.
TEST_P(ExportSvgTest, SvgDrawsWhatTheDiagramShows)
{
    const SvgCase& c = GetParam();
    CalculatePennies();
    if (c.viewShown)
        Click(c_.ViewButtons().at(c.diagram));
    chooseSvg_ = true; // a name without a suffix takes the chosen filter's
    SaveDiagram(c.diagram, Path("picture"));
    ASSERT_TRUE(errors_.empty());
    int vectors = 0;
    int images = 0;
    const QStringList texts = SvgTexts(Path("picture.svg"), &vectors, &images);
    EXPECT_EQ(images, 0);
    EXPECT_GE(vectors, 1);
    EXPECT_TRUE(texts.contains(QStringLiteral("q")) && texts.contains(QStringLiteral("p")));
    if (c.diagram > 0) {
        const QString range = c_.rangeLabels.at(c.diagram - 1)->text();
        EXPECT_EQ(!range.isEmpty(), c.viewShown);
        if (c.viewShown) {
            EXPECT_TRUE(texts.contains(range)) << range.toStdString();
        }
    }
    EXPECT_EQ(texts.contains(c_.pStarNumerator->text()), c.viewShown && c.diagram == 3);
}

INSTANTIATE_TEST_SUITE_P(Diagrams, ExportSvgTest,
    ::testing::Values(SvgCase{"playerOneEmpty", 0, false}, SvgCase{"playerOne", 0, true},
        SvgCase{"firstRange", 1, true}, SvgCase{"atB21Empty", 2, false}, SvgCase{"lastWithPStar", 3, true}),
    [](const ::testing::TestParamInfo<SvgCase>& info) { return std::string(info.param.name); });

TEST_F(ExportTest, ReportAndPrintingWaitForACalculation)
{
    answer_ = Path("report.pdf");
    QTest::keyClick(c_.payoffEdits[0], Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(c_.payoffEdits[0], Qt::Key_P, Qt::ControlModifier);
    ASSERT_NE(ReportAction(), nullptr);
    ReportAction()->trigger();
    EXPECT_TRUE(asked_.isEmpty());
    EXPECT_EQ(printDialogs_, 0);

    CalculatePennies();
    QTest::keyClick(c_.calculateButton, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(asked_, QStringList{QStringLiteral("nash2x2.pdf")});
    EXPECT_TRUE(IsPdf(Path("report.pdf")));
    QTest::keyClick(c_.calculateButton, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printDialogs_, 1);
    EXPECT_TRUE(IsPdf(Path("printed.pdf")));

    // "Изменить данные": nothing to save again.
    Click(c_.changeDataButton);
    QTest::keyClick(c_.payoffEdits[0], Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(asked_.size(), 1);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(ExportTest, ListingMenuOffersTheReportBesideItsOwnEntries)
{
    CalculatePennies();
    QWidget* viewport = c_.listingMemo->viewport();
    const QPoint at = viewport->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QCoreApplication::sendEvent(viewport, &event);
    QMenu* menu = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* candidate = qobject_cast<QMenu*>(widget); candidate && candidate->isVisible())
            menu = candidate;
    }
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions().contains(ReportAction()));
    EXPECT_GT(menu->actions().size(), 2); // the field's own copy and select-all stay
    answer_ = Path("from-menu.pdf");
    ReportAction()->trigger();
    menu->close();
    EXPECT_TRUE(IsPdf(Path("from-menu.pdf")));
}

// The page the window saves and prints is the one `--report` makes of the
// same game (app/main.cpp: MakeReport over the analysed payoffs), and it is
// made from the game calculated, never read back from the controls.
struct ReportCase {
    const char* name;
    std::array<std::int32_t, 7> payoffs;
    const char* qStar; // the line under the listing in the C locale, empty where q* is undefined
    const char* pStar;

    friend void PrintTo(const ReportCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

class ReportTest : public ExportTest, public ::testing::WithParamInterface<ReportCase> { };

// pdftotext's text of a PDF, blanks folded and ligatures ("ﬁ") undone;
// empty without poppler-utils.
QString PdfText(const QString& path)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess process;
    process.start(tool, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(60000));
    return QString::fromUtf8(process.readAllStandardOutput()).normalized(QString::NormalizationForm_KC).simplified();
}

TEST_P(ReportTest, IsTheCommandLinesPageOfTheGameCalculated)
{
    const ReportCase& c = GetParam();
    const GameState state = testsupport::Game(c.payoffs);
    for (std::size_t i = 0; i < c.payoffs.size(); ++i)
        c_.payoffEdits[i]->setText(QString::number(c.payoffs[i]));
    EXPECT_FALSE(window_->CurrentReport().has_value()); // nothing calculated yet
    Click(c_.calculateButton);
    ASSERT_TRUE(errors_.empty());
    const std::optional<Report> report = window_->CurrentReport();
    ASSERT_TRUE(report.has_value());

    EXPECT_EQ(*report, MakeReport(AnalysedGame(state), Separator(), report->date));
    QStringList listing;
    for (const std::string& line : ListingLines(state, Separator().toStdString()))
        listing << QString::fromStdString(line);
    EXPECT_EQ(report->listing, listing);
    EXPECT_EQ(report->listing.join(QLatin1Char('\n')), c_.listingMemo->toPlainText());
    const QString qStar = QString::fromUtf8(c.qStar).replace(QLatin1Char('.'), Separator());
    EXPECT_EQ(report->qStar,
        qStar.isEmpty() ? testsupport::Tr("Report", "q* не определено: a + c = 0") : QStringLiteral("q* = ") + qStar);
    EXPECT_EQ(report->pStar, QStringLiteral("p*(n) = ") + QString::fromUtf8(c.pStar));

    // Whatever the listing's field holds, the page is the game's.
    c_.listingMemo->setPlainText(QStringLiteral("edited"));
    EXPECT_EQ(window_->CurrentReport(), report);
    answer_ = Path("report.pdf");
    QTest::keyClick(c_.calculateButton, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(IsPdf(answer_));
    const QString text = PdfText(answer_);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) not found: the saved page's text is not read back";
    EXPECT_FALSE(text.contains(QStringLiteral("edited")));
    for (const QString& line : listing)
        EXPECT_TRUE(text.contains(line.simplified())) << line.toStdString();
    EXPECT_TRUE(text.contains(report->qStar) && text.contains(report->pStar)) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Games, ReportTest,
    ::testing::Values(ReportCase{"MatchingPennies", {1, -1, -1, 1, -1, 1, 1}, "0.5", "(n-1)/(n-3)"},
        ReportCase{"Initial", {10, 20, 0, 0, 10, 19, 15}, "1", "(n-19)/(n+1)"},
        ReportCase{"QStarThreeTenths", {8, 5, 0, 2, 1, 4, 3}, "0.3", "(n-4)/(n-1)"},
        // a = -c: no q*.
        ReportCase{"NoQStar", {10, 20, 5, 0, 5, 19, 0}, "", "(n-19)/(n+1)"}),
    [](const ::testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

// A folder that is missing, or a file where a folder should be: the error is
// shown and nothing is left behind, whatever is saved.
TEST_F(ExportTest, UnwritablePlacesAreShownAndLeaveNothing)
{
    CalculatePennies();
    Click(c_.playerOneViewButton);
    QFile blocker(Path("a-file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString places[] = {Path("missing/x"), Path("a-file/x")};
    for (const QString& place : places) {
        for (const char* suffix : {".png", ".svg", ".pdf"}) {
            errors_.clear();
            answer_ = place + QString::fromLatin1(suffix);
            if (QString::fromLatin1(suffix) == QStringLiteral(".pdf"))
                ReportAction()->trigger();
            else
                SaveDiagram(0, answer_);
            ASSERT_EQ(errors_.size(), 1U) << answer_.toStdString();
            EXPECT_TRUE(errors_[0].message.contains(QDir::toNativeSeparators(answer_)))
                << errors_[0].message.toStdString();
        }
    }
    EXPECT_EQ(
        QDir(folder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{QStringLiteral("a-file")});
}

// The explorer's large diagram saves as the small ones do: PNG at twice its
// size, SVG as vectors with its legend as text.
TEST_F(ExportTest, ExplorerDiagramSavesAsPngAndSvg)
{
    CalculatePennies();
    Click(c_.exploreButton);
    ASSERT_NE(window_->Explorer(), nullptr);
    auto* diagram = window_->Explorer()->findChild<QWidget*>(QStringLiteral("exploreDiagram"));
    ASSERT_NE(diagram, nullptr);
    SaveDiagramFrom(diagram, Path("explorer.png"));
    SaveDiagramFrom(diagram, Path("explorer.svg"));
    ASSERT_TRUE(errors_.empty());
    const QImage png(Path("explorer.png"));
    EXPECT_GE(png.width(), 2 * diagram->width());
    EXPECT_GE(png.height(), 2 * diagram->height());
    int vectors = 0;
    int images = 0;
    const QStringList texts = SvgTexts(Path("explorer.svg"), &vectors, &images);
    EXPECT_EQ(images, 0);
    EXPECT_GE(vectors, 3);
    EXPECT_TRUE(texts.contains(DiagramView::Legend().equilibria)) << texts.join(QLatin1Char('|')).toStdString();
}

// The vector drawing puts its labels where the window's labels lie over the
// rasters.
TEST_F(ExportTest, LabelPlacesMatchTheWindow)
{
    const auto place = [this](QLabel* label, std::size_t diagram) {
        return label->geometry().topLeft() - c_.diagrams.at(diagram)->geometry().topLeft();
    };
    for (std::size_t view = 0; view < 3; ++view)
        EXPECT_EQ(place(c_.rangeLabels[view], view + 1), RangeLabelPlaces[view]) << view;
    EXPECT_EQ(place(c_.pStarPrefix, 3), PStarPrefixPlace);
    EXPECT_EQ(place(c_.pStarBar, 3), PStarBarPlace);
    EXPECT_EQ(place(c_.pStarNumerator, 3), PStarNumeratorPlace);
    EXPECT_EQ(place(c_.pStarDenominator, 3), PStarDenominatorPlace);
}

} // namespace
} // namespace nash2x2
