// SPDX-License-Identifier: MIT
// Saving and printing from the window: each diagram's "Сохранить рисунок…"
// as PNG (what the panel shows, at twice its size) and SVG (vectors), the
// report from the listing's menu and Ctrl+S, printing with Ctrl+P, nothing
// of the report before "Расчет", and writes that fail shown as errors with
// no file left behind. The dialogs are answered through the window's services.
#include "analysis/affine.h"
#include "analysis/texts.h"
#include "documents/exporter.h"
#include "documents/report.h"
#include "documents/savefiles.h"
#include "explorer/diagramview.h"
#include "explorer/explorewindow.h"
#include "graphs/vectordiagrams.h"
#include "tests/analysis/definition.h"
#include "tests/graphs/rasters.h"
#include "tests/support/game.h"
#include "tests/support/language.h"
#include "tests/window/windowfixture.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <ostream>
#include <string>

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

// The PNG is the diagram drawn again as vectors at twice its size: the
// curves where the panel's raster has them, the labels in it, and edges
// smoothed at that size rather than each raster pixel made a block.
TEST_F(ExportTest, PngIsTheDiagramDrawnAtTwiceItsSize)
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
    EXPECT_EQ(png.width(), png.height());
    const int scale = png.width() / Canvas::Width;
    ASSERT_EQ(png.width(), scale * Canvas::Width);
    const QImage raster = c_.diagrams[3]->Drawing().Image();
    const auto [curvePixels, misses] = testsupport::CompareCurves(raster, png, scale);
    EXPECT_GT(curvePixels, 100);
    EXPECT_LE(misses, 6); // where the two curves cross either colour may win
    // A raster scaled up would paint every block in one colour, away from
    // the labels over it (drawn afresh at any size).
    const QRect labels(60, 10, 70, 65); // the range label and p*
    int mixedBlocks = 0;
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) {
            if (labels.contains(x, y))
                continue;
            const QRgb first = png.pixel(x * scale, y * scale);
            bool mixed = false;
            for (int dy = 0; dy < scale && !mixed; ++dy)
                for (int dx = 0; dx < scale && !mixed; ++dx)
                    mixed = png.pixel(x * scale + dx, y * scale + dy) != first;
            mixedBlocks += mixed;
        }
    }
    EXPECT_GT(mixedBlocks, 50);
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
    const SevenPayoffs state = testsupport::SevenPayoffsOf(c.payoffs);
    for (std::size_t i = 0; i < c.payoffs.size(); ++i)
        c_.payoffEdits[i]->setText(QString::number(c.payoffs[i]));
    EXPECT_FALSE(window_->CurrentReport().has_value()); // nothing calculated yet
    Click(c_.calculateButton);
    ASSERT_TRUE(errors_.empty());
    const std::optional<Report> report = window_->CurrentReport();
    ASSERT_TRUE(report.has_value());

    EXPECT_EQ(*report, MakeReport(Game(state), Separator(), report->date));
    // A page in English writes a point whatever the system's locale; a
    // Russian one the system's separator, as the listing does.
    const QString separator = testsupport::RunLanguage() == Language::English ? QStringLiteral(".") : Separator();
    QStringList listing;
    for (const std::string& line : ListingLines(state, separator.toStdString()))
        listing << QString::fromStdString(line);
    EXPECT_EQ(report->listing, listing);
    if (separator == Separator()) {
        EXPECT_EQ(report->listing.join(QLatin1Char('\n')), c_.listingMemo->toPlainText());
    }

    // The diagrams say what they show: player 1's best response, then both
    // best responses with n increasing, whichever order the buttons take.
    const QString b21 = QString::number(c.payoffs[5]);
    const QString ranges[3] = {QStringLiteral("n<") + b21, QStringLiteral("n=") + b21, QStringLiteral("n>") + b21};
    const std::array<SideOfB21, 3> views = ViewRanges(state);
    EXPECT_EQ(report->captions[0], testsupport::Tr("Report", "Ответ игрока 1"));
    EXPECT_EQ(report->diagrams[0], 0U);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(report->captions.at(i + 1), testsupport::Tr("Report", "Ответы обоих игроков при %1").arg(ranges[i]));
        ASSERT_GE(report->diagrams.at(i + 1), 1U);
        EXPECT_EQ(SideText(state, views.at(report->diagrams.at(i + 1) - 1)), ranges[i].toStdString());
    }
    const QString qStar = QString::fromUtf8(c.qStar).replace(QLatin1Char('.'), separator);
    EXPECT_EQ(report->qStar,
        qStar.isEmpty()
            ? testsupport::Tr("Report", "q* не определено: a + c = 0, где a = A11 − A21 = %1, c = A22 − A12 = %2")
                  .arg(QString::number(c.payoffs[0] - c.payoffs[4]), QString::number(c.payoffs[6] - c.payoffs[2]))
            : QStringLiteral("q* = ") + qStar);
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
    // The captions in the page's order, which reads n increasing.
    qsizetype at = -1;
    for (const QString& caption : report->captions) {
        const qsizetype found = text.indexOf(caption);
        EXPECT_GT(found, at) << caption.toStdString();
        at = found;
    }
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

// The box of what is not white in an image.
QRect DrawnPart(const QImage& image)
{
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                drawn |= QRect(x, y, 1, 1);
        }
    }
    return drawn;
}

// The viewBox of an SVG file: the picture's size in its units.
QSizeF SvgSize(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"svg") {
            const QStringList box
                = reader.attributes().value(QStringLiteral("viewBox")).toString().split(QLatin1Char(' '));
            if (box.size() == 4)
                return {box[2].toDouble(), box[3].toDouble()};
        }
    }
    return {};
}

// The explorer's large diagram saves as the small ones do, PNG at twice
// its size and SVG as vectors with its legend as text, under the caption
// the explorer gives it, cropped to what it draws: no blank band around it.
TEST_F(ExportTest, ExplorerDiagramSavesUnderItsCaptionWithoutBlankBands)
{
    CalculatePennies();
    Click(c_.exploreButton);
    ASSERT_NE(window_->Explorer(), nullptr);
    ASSERT_NE(window_->Explorer()->findChild<DiagramView*>(QStringLiteral("exploreDiagram")), nullptr);
    // The explorer's kind of view, at a size wider than high, where the
    // square leaves bands left and right of it.
    DiagramView diagram(services_);
    diagram.SetGame(Game(testsupport::SevenPayoffsOf({1, -1, -1, 1, -1, 1, 1})).At(0));
    diagram.resize(700, 420);
    const QString caption = GameCaption(Game(testsupport::SevenPayoffsOf({1, -1, -1, 1, -1, 1, 1})), 0);
    EXPECT_TRUE(caption.contains(QStringLiteral("(1, -1, -1, 1, -1, 1, 1, n), n = 0"))) << caption.toStdString();
    diagram.SetCaption(caption);
    SaveDiagramFrom(&diagram, Path("explorer.png"));
    SaveDiagramFrom(&diagram, Path("explorer.svg"));
    ASSERT_TRUE(errors_.empty());
    int vectors = 0;
    int images = 0;
    const QStringList texts = SvgTexts(Path("explorer.svg"), &vectors, &images);
    EXPECT_EQ(images, 0);
    EXPECT_GE(vectors, 3);
    EXPECT_TRUE(texts.contains(DiagramView::Legend().equilibria)) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.join(QString()).contains(caption)) << texts.join(QLatin1Char('|')).toStdString();

    const QSizeF svg = SvgSize(Path("explorer.svg"));
    EXPECT_LT(svg.width(), 600); // the bands beside the square are cut off
    const QImage png(Path("explorer.png"));
    ASSERT_FALSE(png.isNull());
    EXPECT_GE(png.width(), 2 * svg.width() - 1);
    EXPECT_GE(png.height(), 2 * svg.height() - 1);
    // What is drawn reaches close to every side.
    const QRect drawn = DrawnPart(png);
    const int ratio = png.width() / qMax(1, qRound(svg.width()));
    EXPECT_LE(drawn.left(), 12 * ratio);
    EXPECT_LE(drawn.top(), 12 * ratio);
    EXPECT_GE(drawn.right(), png.width() - 12 * ratio);
    EXPECT_GE(drawn.bottom(), png.height() - 12 * ratio);
    // Below the caption and the legend, the square and its numbers too
    // reach close to both sides: no band is left beside the square.
    const QRect lower = DrawnPart(png.copy(0, png.height() / 2, png.width(), png.height() / 2));
    EXPECT_LE(lower.left(), 40 * ratio);
    EXPECT_GE(lower.right(), png.width() - 60 * ratio);
}

// A page in Russian writes q* with the separator it is given, the system's
// as the listing has it; a page in English always with a point.
TEST(ReportNumbers, FollowThePagesLanguage)
{
    const Game pennies(testsupport::SevenPayoffsOf({1, -1, -1, 1, -1, 1, 1}));
    const Report report = MakeReport(pennies, QStringLiteral(","), QDate(2024, 5, 1));
    const bool english = testsupport::RunLanguage() == Language::English;
    EXPECT_EQ(report.qStar, english ? QStringLiteral("q* = 0.5") : QStringLiteral("q* = 0,5"));
    EXPECT_TRUE(report.listing.join(QLatin1Char('\n'))
                    .contains(english ? QStringLiteral("q[0;0.5]") : QStringLiteral("q[0;0,5]")))
        << report.listing.join(QLatin1Char('\n')).toStdString();
}

// The eight payoffs of a game, each an expression in n.
Game EightPayoffGame(const std::array<const char*, 8>& payoffs)
{
    AffinePayoffs parsed;
    for (std::size_t i = 0; i < payoffs.size(); ++i)
        parsed[i] = ParseAffine(payoffs[i]);
    return Game(parsed);
}

// "(s12;s21)" for a pure profile, "(p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=3/4,
// q=3/4)" for a mixed one: how `--n` names an isolated equilibrium,
// written from its (p, q) alone.
QString ProfileText(const testmodel::Q& p, const testmodel::Q& q)
{
    const auto pure = [](const testmodel::Q& x) { return x == 0 || x == 1; };
    const auto text = [](const testmodel::Q& x) { return QString::fromStdString(x.get_str()); };
    const QString one
        = pure(p) ? (p == 1 ? QStringLiteral("s11") : QStringLiteral("s12")) : QStringLiteral("p*s11+(1-p)*s12");
    const QString two
        = pure(q) ? (q == 1 ? QStringLiteral("s21") : QStringLiteral("s22")) : QStringLiteral("q*s21+(1-q)*s22");
    QString profile = QLatin1Char('(') + one + QLatin1Char(';') + two;
    if (!pure(p))
        profile += QStringLiteral(", p=") + text(p);
    if (!pure(q))
        profile += QStringLiteral(", q=") + text(q);
    return profile + QLatin1Char(')');
}

struct AtNCase {
    const char* name;
    std::array<const char*, 8> payoffs; // the eighth "n" for a game given as seven
    const char* n;
    bool seven;

    friend void PrintTo(const AtNCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

class ReportAtNTest : public ExportTest, public ::testing::WithParamInterface<AtNCase> { };

// pdfinfo's page count and size of a PDF; zero pages without poppler-utils.
int PdfPages(const QString& path, bool* a4)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (tool.isEmpty())
        return 0;
    QProcess process;
    process.start(tool, {path});
    EXPECT_TRUE(process.waitForFinished(60000));
    const QString info = QString::fromUtf8(process.readAllStandardOutput());
    *a4 = info.contains(QStringLiteral("(A4)"));
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// The worked solution at n holds every equilibrium the definition finds
// (strict games: each is an isolated point of the grid) with both players'
// expected payoffs, the game and n in its caption, on one or two A4 pages,
// saved through the explorer's dialog helper.
TEST_P(ReportAtNTest, HoldsEveryEquilibriumWithItsPayoffs)
{
    const AtNCase& c = GetParam();
    std::array<std::int32_t, 7> seven{};
    if (c.seven) {
        for (std::size_t i = 0; i < seven.size(); ++i)
            seven[i] = std::stoi(c.payoffs[i]);
    }
    const Game game = c.seven ? Game(Game(testsupport::SevenPayoffsOf(seven))) : EightPayoffGame(c.payoffs);
    const Rational n = ParseN(c.n);
    testmodel::Values values;
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = ParseAffine(c.payoffs[i]).At(n);
    const std::vector<std::pair<testmodel::Q, testmodel::Q>> expected = testmodel::GridEquilibria(values);

    const ReportAtN report = MakeReportAtN(game, n, QDate(2024, 5, 1));
    EXPECT_TRUE(report.caption.contains(QStringLiteral("n = ") + QString::fromLatin1(c.n)))
        << report.caption.toStdString();
    EXPECT_EQ(report.expressions[0].isEmpty(), c.seven);
    ASSERT_EQ(report.equilibria.size(), expected.size());
    for (const auto& [p, q] : expected) {
        const QString profile = ProfileText(p, q);
        const auto row = std::find_if(report.equilibria.begin(), report.equilibria.end(),
            [&](const EquilibriumRow& r) { return r.equilibrium == profile; });
        ASSERT_NE(row, report.equilibria.end()) << profile.toStdString();
        EXPECT_EQ(row->playerOne.toStdString(), testmodel::Payoff(values, 1, p, q).get_str()) << profile.toStdString();
        EXPECT_EQ(row->playerTwo.toStdString(), testmodel::Payoff(values, 2, p, q).get_str()) << profile.toStdString();
    }

    answer_ = Path("solution");
    SaveReportAtNWithDialog(window_.get(), services_, game, n);
    ASSERT_TRUE(errors_.empty());
    EXPECT_EQ(asked_, QStringList{QStringLiteral("nash2x2.pdf")});
    ASSERT_TRUE(IsPdf(Path("solution.pdf"))); // a name without a suffix takes .pdf
    bool a4 = false;
    const int pages = PdfPages(Path("solution.pdf"), &a4);
    const QString text = PdfText(Path("solution.pdf"));
    if (text.isEmpty() || pages == 0)
        GTEST_SKIP() << "poppler-utils not found: the saved pages are not read back";
    EXPECT_TRUE(pages == 1 || pages == 2) << pages;
    EXPECT_TRUE(a4);
    for (const auto& [p, q] : expected) {
        const QString row = ProfileText(p, q) + QLatin1Char(' ')
            + QString::fromStdString(testmodel::Payoff(values, 1, p, q).get_str()) + QLatin1Char(' ')
            + QString::fromStdString(testmodel::Payoff(values, 2, p, q).get_str());
        EXPECT_TRUE(text.contains(row)) << row.toStdString() << "\n" << text.toStdString();
    }
    EXPECT_TRUE(text.contains(report.caption.normalized(QString::NormalizationForm_KC).simplified()))
        << report.caption.toStdString();
    EXPECT_TRUE(text.contains(DiagramView::Legend().equilibria));
}

INSTANTIATE_TEST_SUITE_P(Games, ReportAtNTest,
    ::testing::Values(AtNCase{"HawkDove", {"(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"}, "3", false},
        AtNCase{"HawkDoveAtAFraction", {"(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"}, "7/3", false},
        AtNCase{"PenniesBelowB21", {"1", "-1", "-1", "1", "-1", "1", "1", "n"}, "1/3", true},
        AtNCase{"PenniesAboveB21", {"1", "-1", "-1", "1", "-1", "1", "1", "n"}, "5", true},
        AtNCase{"Coordination", {"2", "2", "0", "0", "0", "0", "n", "n"}, "5/2", false},
        AtNCase{"PrisonersDilemma", {"3", "3", "0", "5", "5", "0", "1", "n"}, "1", true}),
    [](const ::testing::TestParamInfo<AtNCase>& info) { return std::string(info.param.name); });

// Hawk and dove at n = 3, worked by hand: A11 = B11 = -1/2, A12 = B21 = 3,
// B12 = A21 = 0, A22 = B22 = 3/2. The pure equilibria (s11;s22) and
// (s12;s21) pay 3 and 0 and the other way round; in the mixed one each is
// indifferent at p = q = (3 - 3/2)/(3 - 3/2 + 1/2) = 3/4 and gets
// 3/4 * (-1/2) + 1/4 * 3 = 3/8.
TEST(ReportAtNByHand, HawkAndDoveAtThree)
{
    const ReportAtN report = MakeReportAtN(
        EightPayoffGame({"(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"}), 3, QDate(2024, 5, 1));
    ASSERT_EQ(report.equilibria.size(), 3U);
    const std::array<std::array<const char*, 3>, 3> rows = {{{"(s11;s22)", "3", "0"}, {"(s12;s21)", "0", "3"},
        {"(p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=3/4, q=3/4)", "3/8", "3/8"}}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(report.equilibria[i].equilibrium, QString::fromLatin1(rows[i][0]));
        EXPECT_EQ(report.equilibria[i].playerOne, QString::fromLatin1(rows[i][1]));
        EXPECT_EQ(report.equilibria[i].playerTwo, QString::fromLatin1(rows[i][2]));
    }
    EXPECT_EQ(report.payoffsAtN,
        (std::array<QString, 4>{
            QStringLiteral("-1/2; -1/2"), QStringLiteral("3; 0"), QStringLiteral("0; 3"), QStringLiteral("3/2; 3/2")}));
}

// The report of a game in n over all n: the listing by ranges, and one
// diagram per range, in increasing n, each drawn at a value inside its
// range and captioned with it.
TEST_F(ExportTest, RangesReportDrawsEveryRangeInIncreasingN)
{
    const Game game = EightPayoffGame({"(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"});
    const RangesReport report = MakeRangesReport(game, QDate(2024, 5, 1));
    // a = d = n/2 - 2 and c = -n/2, e = n/2 change sign at 4 and at 0.
    const char* ranges[] = {"n<0", "n=0", "0<n<4", "n=4", "n>4"};
    const auto inside = [](std::size_t i, const Rational& n) {
        switch (i) {
        case 0:
            return n < 0;
        case 1:
            return n == 0;
        case 2:
            return n > 0 && n < 4;
        case 3:
            return n == 4;
        default:
            return n > 4;
        }
    };
    ASSERT_EQ(report.diagrams.size(), std::size(ranges));
    for (std::size_t i = 0; i < report.diagrams.size(); ++i) {
        EXPECT_TRUE(report.diagrams[i].caption.startsWith(QString::fromLatin1(ranges[i])))
            << report.diagrams[i].caption.toStdString();
        EXPECT_TRUE(inside(i, report.diagrams[i].game.n)) << i;
    }
    ASSERT_EQ(report.listing.size(), 5);
    EXPECT_EQ(report.listing[2],
        QStringLiteral("E=  (s11;s22),  (s12;s21),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=n/4, q=n/4),  0<n<4"));

    ASSERT_TRUE(SaveReportPdf(Path("ranges.pdf"), report).isEmpty());
    bool a4 = false;
    const int pages = PdfPages(Path("ranges.pdf"), &a4);
    const QString text = PdfText(Path("ranges.pdf"));
    if (text.isEmpty() || pages == 0)
        GTEST_SKIP() << "poppler-utils not found: the saved page is not read back";
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(a4);
    for (const QString& line : report.listing)
        EXPECT_TRUE(text.contains(line.simplified())) << line.toStdString();
    qsizetype at = -1;
    for (const RangeDiagram& diagram : report.diagrams) {
        const qsizetype found = text.indexOf(diagram.caption, at + 1);
        EXPECT_GT(found, at) << diagram.caption.toStdString();
        at = found;
    }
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
