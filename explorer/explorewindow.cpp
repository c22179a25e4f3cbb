// SPDX-License-Identifier: MIT
#include "explorer/explorewindow.h"

#include "analysis/affine.h"
#include "analysis/errors.h"
#include "analysis/exercise.h"
#include "analysis/sliderscale.h"
#include "analysis/texts.h"
#include "documents/derivationtext.h"
#include "documents/exporter.h"
#include "documents/latexexport.h"
#include "documents/report.h"
#include "documents/translations.h"
#include "explorer/accessibility.h"
#include "explorer/checkpanel.h"
#include "explorer/controltexts.h"
#include "explorer/diagramview.h"
#include "explorer/rangemap.h"
#include "graphs/rationaltext.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextDocument>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nash2x2 {

namespace {

// A pause in typing after which a text that cannot become a value is named.
constexpr int NErrorDelay = 600; // ms

// Dark enough for 4.5:1 against the window's ground, and still red.
const QColor ErrorColor(0xB0, 0x00, 0x00);
// The ground of a payoff field that does not read, under the usual text:
// 3.2:1 against a good field's white, and black text on it 6.6:1.
const QColor BadFieldColor(0xE3, 0x6C, 0x6C);

const QSize PreferredMinimum(720, 560);

QSettings Settings()
{
    return QSettings(QSettings::UserScope, QStringLiteral("nash2x2"), QStringLiteral("nash2x2"));
}
const QString GeometryKey = QStringLiteral("explorer/geometry");

// The main window's names for the payoff fields, in field order; the last
// one without its ", параметр n", since here B22 is a payoff like the rest.
constexpr const char* PayoffNames[8] = {
    QT_TRANSLATE_NOOP("Layout", "S11, S21: выигрыш игрока 1"),
    QT_TRANSLATE_NOOP("Layout", "S11, S21: выигрыш игрока 2"),
    QT_TRANSLATE_NOOP("Layout", "S11, S22: выигрыш игрока 1"),
    QT_TRANSLATE_NOOP("Layout", "S11, S22: выигрыш игрока 2"),
    QT_TRANSLATE_NOOP("Layout", "S12, S21: выигрыш игрока 1"),
    QT_TRANSLATE_NOOP("Layout", "S12, S21: выигрыш игрока 2"),
    QT_TRANSLATE_NOOP("Layout", "S12, S22: выигрыш игрока 1"),
    QT_TRANSLATE_NOOP("Layout", "S12, S22: выигрыш игрока 2"),
};
constexpr const char* PayoffObjectNames[8]
    = {"exploreA11", "exploreB11", "exploreA12", "exploreB12", "exploreA21", "exploreB21", "exploreA22", "exploreB22"};

QString PayoffName(std::size_t field)
{
    return QCoreApplication::translate("Layout", PayoffNames[field]);
}

void SetHint(QWidget* control, const QString& name, const QString& hint)
{
    control->setAccessibleName(name);
    control->setAccessibleDescription(hint);
    control->setToolTip(ToolTipText(hint));
}

// What the user typed accepts the window language's decimal separator as
// well as the point.
char DecimalSeparator()
{
    return TypedDecimalSeparator();
}

// A text that is not a value yet but becomes one as typing goes on: blank,
// a sign, or digits ending in the point, the separator or the slash, with
// blanks where a value may have them.
bool IsUnfinished(const QString& text)
{
    qsizetype at = 0;
    const auto skipBlanks = [&] {
        while (at < text.size() && (text[at] == QLatin1Char(' ') || text[at] == QLatin1Char('\t')))
            ++at;
    };
    skipBlanks();
    if (at < text.size() && (text[at] == QLatin1Char('+') || text[at] == QLatin1Char('-')))
        ++at;
    skipBlanks();
    if (at == text.size())
        return true;
    const qsizetype digits = at;
    while (at < text.size() && text[at].isDigit() && text[at].unicode() < 0x80)
        ++at;
    if (at == digits || at == text.size())
        return false;
    if (text[at] == QLatin1Char('.') || text[at] == QLatin1Char(DecimalSeparator()))
        return at + 1 == text.size();
    skipBlanks();
    if (at == text.size() || text[at] != QLatin1Char('/'))
        return false;
    ++at;
    skipBlanks();
    return at == text.size();
}

// An argument as a POSIX shell reads it back: as it is when it holds
// nothing the shell would take apart, else in single quotes, a quote in it
// closed, escaped and reopened.
QString ShellWord(const std::string& word)
{
    const bool plain = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || std::string_view("+-./:=@_,%").find(c) != std::string_view::npos;
    });
    if (plain)
        return QString::fromStdString(word);
    std::string quoted = "'";
    for (const char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return QString::fromStdString(quoted + "'");
}

// A field that does not read says why in its description, before its usual
// explanation; a screen reader speaks the change when the field has the
// focus. Qt's accessibility bridge has no state for an invalid entry.
void MarkInvalid(QWidget* field, const QString& message)
{
    const char* const HintProperty = "nash2x2Hint";
    if (!field->property(HintProperty).isValid())
        field->setProperty(HintProperty, field->accessibleDescription());
    const QString hint = field->property(HintProperty).toString();
    if (message.isEmpty() && !field->property("invalid").toBool())
        return; // a description an announcement holds stays
    field->setProperty("invalid", !message.isEmpty());
    field->setAccessibleDescription(message.isEmpty() ? hint : message + QLatin1Char('\n') + hint);
}

// While an exercise hides the equilibria, the empty table and derivation
// leave the tab order, and come back to it after.
void KeepOutOfTabOrder(QWidget* control, bool out)
{
    const char* const PolicyProperty = "nash2x2FocusPolicy";
    if (out && !control->property(PolicyProperty).isValid()) {
        control->setProperty(PolicyProperty, static_cast<int>(control->focusPolicy()));
        control->setFocusPolicy(Qt::NoFocus);
    } else if (!out && control->property(PolicyProperty).isValid()) {
        control->setFocusPolicy(static_cast<Qt::FocusPolicy>(control->property(PolicyProperty).toInt()));
        control->setProperty(PolicyProperty, QVariant());
    }
}

// A message shown in a label tied to its field: the label is the field's
// second label (labelled-by on the accessibility bus), so its ampersands are
// doubled lest they make a mnemonic.
void ShowMessage(QLabel* label, QWidget* field, const QString& message, const QString& name)
{
    label->setBuddy(message.isEmpty() ? nullptr : field);
    label->setText(QString(message).replace(QLatin1Char('&'), QStringLiteral("&&")));
    label->setAccessibleName(message.isEmpty() ? name : message);
}

// The equilibria table's cells break a word too long for its cell
// anywhere, as a label would not: what is painted gets a zero-width space
// after each character of such a word, and a payoff column takes at most a
// quarter of the table, so the rows grow instead of the table scrolling
// sideways. The items' texts, their tooltips and what a screen reader reads
// stay as they are.
class BreakingDelegate : public QStyledItemDelegate {
public:
    explicit BreakingDelegate(QAbstractItemView* view)
        : QStyledItemDelegate(view)
        , view_(view)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (index.column() > 0) {
            const int least = option.fontMetrics.horizontalAdvance(QString(8, QLatin1Char('0')));
            size.setWidth(std::min(size.width(), std::max(least, view_->viewport()->width() / 4)));
        }
        return size;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QStyle* style = option->widget != nullptr ? option->widget->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option->widget) + 1;
        const int room = option->rect.width() - 2 * margin; // as the style lays the text out
        if (room <= 0)
            return; // measured for its natural width
        QStringList words = option->text.split(QLatin1Char(' '));
        for (QString& word : words) {
            if (option->fontMetrics.horizontalAdvance(word) <= room)
                continue;
            QString breakable;
            for (const QChar c : word) {
                breakable += c;
                if (!c.isHighSurrogate())
                    breakable += QChar(0x200B);
            }
            word = breakable;
        }
        option->text = words.join(QLatin1Char(' '));
    }

private:
    QAbstractItemView* view_;
};

QString Quoted(const QString& text)
{
    constexpr int Longest = 40;
    if (text.size() <= Longest)
        return text;
    // Never half a character: a surrogate pair stays whole or goes.
    const int cut = text.at(Longest - 1).isHighSurrogate() ? Longest - 1 : Longest;
    return text.left(cut) + QStringLiteral("…");
}

} // namespace

ExploreWindow::ExploreWindow(WindowServices services, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , services_(services)
    , game_(SevenPayoffs{})
{
    setObjectName(QStringLiteral("ExploreWindow"));
    setWindowTitle(tr("Исследование игры"));

    auto* nLabel = new QLabel(tr("&n ="), this);
    nField_ = new QLineEdit(this);
    nField_->setObjectName(QStringLiteral("exploreN"));
    nField_->setFixedWidth(nField_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 24);
    nLabel->setBuddy(nField_);
    nError_ = new QLabel(this);
    nError_->setObjectName(QStringLiteral("exploreNError"));
    QPalette errorPalette = nError_->palette();
    errorPalette.setColor(QPalette::WindowText, ErrorColor);
    nError_->setPalette(errorPalette);
    nError_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The message wraps within the window, the text it quotes cut short.
    nError_->setWordWrap(true);
    nErrorTimer_ = new QTimer(this);
    nErrorTimer_->setSingleShot(true);
    nErrorTimer_->setInterval(NErrorDelay);

    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("exploreSlider"));
    slider_->setSingleStep(1);
    slider_->setTickPosition(QSlider::TicksBelow);

    rangeMap_ = new RangeMap(this);
    rangeMap_->setObjectName(QStringLiteral("exploreRanges"));
    QSizePolicy keepPlace = rangeMap_->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    rangeMap_->setSizePolicy(keepPlace);
    diagram_ = new DiagramView(std::move(services), this);
    diagram_->setObjectName(QStringLiteral("exploreDiagram"));

    // The game as the main window lays it out: a row per strategy of
    // player 1, a column per strategy of player 2, each cell player 1's
    // payoff, then player 2's.
    auto* payoffLabel = new QLabel(tr("Вы&игрыши"), this);
    auto* payoffGrid = new QGridLayout;
    // The caption in the grid's free corner, above the rows' names: a line
    // less for the smallest window.
    payoffGrid->addWidget(payoffLabel, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    payoffGrid->addWidget(new QLabel(QStringLiteral("S21"), this), 0, 1, 1, 2, Qt::AlignHCenter);
    payoffGrid->addWidget(new QLabel(QStringLiteral("S22"), this), 0, 3, 1, 2, Qt::AlignHCenter);
    payoffGrid->addWidget(new QLabel(QStringLiteral("S11"), this), 1, 0);
    payoffGrid->addWidget(new QLabel(QStringLiteral("S12"), this), 2, 0);
    const QString cells[4][2]
        = {{QStringLiteral("S11"), QStringLiteral("S21")}, {QStringLiteral("S11"), QStringLiteral("S22")},
            {QStringLiteral("S12"), QStringLiteral("S21")}, {QStringLiteral("S12"), QStringLiteral("S22")}};
    for (std::size_t i = 0; i < payoffFields_.size(); ++i) {
        auto* field = new QLineEdit(this);
        field->setObjectName(QString::fromLatin1(PayoffObjectNames[i]));
        field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 7);
        SetHint(field, PayoffName(i),
            tr("Выигрыш игрока %1 при (%2, %3): число или выражение от n, например 2n-1 или (n-4)/2. Enter "
               "пересчитывает игру при том же n.")
                .arg(QString::number(i % 2 + 1), cells[i / 2][0], cells[i / 2][1]));
        payoffGrid->addWidget(field, 1 + static_cast<int>(i / 4), 1 + static_cast<int>(i % 4));
        connect(field, &QLineEdit::editingFinished, this, &ExploreWindow::ApplyPayoffs);
        payoffFields_[i] = field;
    }
    payoffLabel->setBuddy(payoffFields_[0]);
    payoffError_ = new QLabel(this);
    payoffError_->setObjectName(QStringLiteral("explorePayoffError"));
    payoffError_->setPalette(errorPalette);
    payoffError_->setWordWrap(true);
    payoffError_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ShowMessage(payoffError_, payoffFields_[0], {}, tr("Ошибка в выигрышах"));
    payoffError_->hide();

    auto* equilibriaLabel = new QLabel(tr("&Равновесия при этом n"), this);
    equilibriaTable_ = new QTableWidget(0, 3, this);
    equilibriaTable_->setObjectName(QStringLiteral("exploreEquilibria"));
    equilibriaTable_->setHorizontalHeaderLabels({tr("Равновесие"), tr("Выигрыш игрока 1"), tr("Выигрыш игрока 2")});
    equilibriaTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    equilibriaTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    equilibriaTable_->setTabKeyNavigation(false);
    equilibriaTable_->setWordWrap(true); // a long piece breaks after its commas
    equilibriaTable_->setTextElideMode(Qt::ElideNone); // and a long number anywhere
    equilibriaTable_->setItemDelegate(new BreakingDelegate(equilibriaTable_));
    // A row higher than the table scrolls into view line by line.
    equilibriaTable_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    equilibriaTable_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    equilibriaTable_->verticalHeader()->setVisible(false);
    equilibriaTable_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    equilibriaTable_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    equilibriaTable_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    equilibriaTable_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    equilibriaLabel->setBuddy(equilibriaTable_);
    // At the smallest size: the header and two rows, which scroll.
    equilibriaTable_->setMinimumHeight(equilibriaTable_->horizontalHeader()->sizeHint().height()
        + 2 * equilibriaTable_->fontMetrics().lineSpacing() + 4 * equilibriaTable_->frameWidth() + 8);

    auto* derivationLabel = new QLabel(tr("&Вывод"), this);
    derivationText_ = new QPlainTextEdit(this);
    derivationText_->setObjectName(QStringLiteral("exploreDerivation"));
    derivationText_->setReadOnly(true);
    derivationText_->setTabChangesFocus(true);
    derivationText_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    derivationLabel->setBuddy(derivationText_);
    // At the smallest size three lines, which scroll.
    derivationText_->setMinimumHeight(3 * derivationText_->fontMetrics().lineSpacing()
        + 2 * (derivationText_->frameWidth() + static_cast<int>(derivationText_->document()->documentMargin())));
    // Neither shows the focus by itself beyond a text cursor or a faint
    // cell: a dark frame while focused, 3:1 and more against the window.
    for (QWidget* control : {static_cast<QWidget*>(equilibriaTable_), static_cast<QWidget*>(derivationText_)})
        control->setStyleSheet(QStringLiteral("%1:focus { border: 2px solid #1a1a1a; }")
                                   .arg(QString::fromLatin1(control->metaObject()->className())));

    SetHint(nField_, tr("Значение n"),
        tr("n — параметр игры: целое число, десятичная дробь (с точкой или запятой) или дробь вида 7/3. Стрелки "
           "вверх и вниз меняют n на 1, Page Up и Page Down переходят к следующей точке смены равновесий."));
    SetHint(nError_, tr("Ошибка в значении n"), tr("Почему введенное значение n не принято"));
    SetHint(slider_, tr("n, ползунок"),
        tr("Значения n вокруг точек смены равновесий. Стрелки и колесо мыши меняют n на 1, Page Up и Page Down "
           "переходят к следующей точке смены равновесий."));
    rangeMap_->setAccessibleName(tr("Диапазоны n"));
    rangeMap_->SetHint(tr("Полоса значений n: черты — точки, где меняются равновесия, треугольник — текущее n. "
                          "Под полосой — каждый диапазон n: какие в нем равновесия и какого типа игра. Щелчок по "
                          "диапазону или стрелки влево и вправо переводят n в него."));
    diagram_->setAccessibleName(tr("Диаграмма наилучших ответов"));
    diagram_->SetHint(DiagramHint());
    SetHint(equilibriaTable_, tr("Равновесия при этом n"),
        tr("Каждое равновесие при этом n в записи списка равновесий, с точными значениями, и ожидаемые выигрыши "
           "обоих игроков: одно значение или от наименьшего до наибольшего."));
    SetHint(derivationText_, tr("Вывод"),
        tr("Откуда берутся q* и p*, почему n в своем диапазоне и доминирует ли одна стратегия другую."));

    auto* fieldRow = new QHBoxLayout;
    fieldRow->addWidget(nLabel);
    fieldRow->addWidget(nField_);
    fieldRow->addWidget(nError_, 1);
    checkPanel_ = new CheckPanel(this, &session_);
    // The equilibria and the derivation, or during an exercise, which
    // hides them, the written answer in their place: the same room, so
    // that nothing moves when an exercise starts or ends.
    auto* answersPage = new QWidget(this);
    auto* answersLayout = new QVBoxLayout(answersPage);
    answersLayout->setContentsMargins(0, 0, 0, 0);
    answersLayout->addWidget(equilibriaLabel);
    answersLayout->addWidget(equilibriaTable_, 1);
    answersLayout->addWidget(derivationLabel);
    answersLayout->addWidget(derivationText_, 2);
    answerStack_ = new QStackedWidget(this);
    answerStack_->addWidget(answersPage);
    answerStack_->addWidget(checkPanel_->AnswerArea());
    side_ = new QVBoxLayout;
    side_->addLayout(payoffGrid);
    side_->addWidget(payoffError_);
    side_->addWidget(answerStack_, 1);
    side_->addWidget(checkPanel_);
    auto* body = new QHBoxLayout;
    body->addWidget(diagram_, 1);
    body->addLayout(side_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fieldRow);
    layout->addWidget(slider_);
    layout->addWidget(rangeMap_);
    layout->addLayout(body, 1);

    // Reading order.
    std::vector<QWidget*> order = {nField_, slider_, rangeMap_, diagram_};
    order.insert(order.end(), payoffFields_.begin(), payoffFields_.end());
    order.push_back(equilibriaTable_);
    order.push_back(derivationText_);
    for (QWidget* control : checkPanel_->AnswerControls())
        order.push_back(control);
    order.push_back(checkPanel_);
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    connect(nField_, &QLineEdit::textEdited, this, &ExploreWindow::OnNEdited);
    connect(nField_, &QLineEdit::returnPressed, this, &ExploreWindow::ShowNErrorNow);
    connect(nErrorTimer_, &QTimer::timeout, this, &ExploreWindow::ShowNErrorNow);
    connect(slider_, &QSlider::valueChanged, this, &ExploreWindow::OnSliderMoved);
    connect(rangeMap_, &RangeMap::RangeChosen, this, &ExploreWindow::OnRangeChosen);
    connect(checkPanel_, &CheckPanel::markChanged, this, [this](const std::optional<CheckMark>& mark) {
        diagram_->SetCheckVerdict(mark ? checkPanel_->Verdict() : QString());
    });
    connect(checkPanel_, &CheckPanel::markChanged, diagram_, &DiagramView::SetCheckMark);
    connect(checkPanel_, &CheckPanel::exerciseRequested, this,
        [this](ExerciseKind kind) { StartExercise(std::nullopt, kind); });
    connect(checkPanel_, &CheckPanel::curvesRequested, this, &ExploreWindow::Show);
    connect(checkPanel_, &CheckPanel::solutionRequested, this, [this] {
        EndExercise();
        Show();
        Announce(this, tr("Решение: %1").arg(ChangeSummary()));
    });
    nField_->installEventFilter(this);
    slider_->installEventFilter(this);
    equilibriaTable_->installEventFilter(this);
    auto* copy = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this);
    connect(copy, &QShortcut::activated, this, &ExploreWindow::CopyLine);
    // Saving the worked solution at this n, from the diagram's menu or
    // with Ctrl+S anywhere in the window; neither while an exercise hides
    // the answers.
    saveReport_ = new QAction(tr("Сохранить отчёт…"), this);
    saveReport_->setShortcut(QKeySequence::Save);
    connect(saveReport_, &QAction::triggered, this, [this] { SaveReportAtNWithDialog(this, services_, game_, n_); });
    addAction(saveReport_);
    diagram_->addAction(saveReport_);
    saveLatex_ = new QAction(tr("Сохранить для LaTeX…"), this);
    connect(saveLatex_, &QAction::triggered, this, [this] { SaveTikzWithDialog(this, services_, game_, n_); });
    diagram_->addAction(saveLatex_);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    // The minimum size first, so a small screen's geometry is restored
    // as it was saved.
    resize(1100, 760);
    FitToScreen();
    restoreGeometry(Settings().value(GeometryKey).toByteArray());
    FitToScreen();
    SetGame(game_);
}

Rational ExploreWindow::StartN(const Game& game)
{
    return nash2x2::StartN(game.Analysis(), game.Seven() ? std::optional(game.Seven()->B21) : std::nullopt);
}

void ExploreWindow::SetGame(const Game& game, std::optional<Rational> n)
{
    const Rational at = n ? *n : StartN(game);
    // A different game or n ends an exercise under way; the same again
    // changes nothing.
    if (InExercise() && (game.Payoffs() != game_.Payoffs() || at != n_))
        EndExercise();
    game_ = game;
    FitSlider();
    ShowPayoffs();
    SetN(at);
}

void ExploreWindow::FitSlider()
{
    const GameAnalysis& analysis = game_.Analysis();
    // p* = t / (t + d) with t = n - B21: it passes 1/2 at t = d and 2/3 at
    // t = 2d, and its pole lies at t = -d. d holds no n.
    const Rational margin = game_.Seven() ? Rational(2 * abs(analysis.Differences().d.b)) : Rational(0);
    sliderScale_ = SliderScale(analysis.Breakpoints(), margin);
    {
        const QSignalBlocker blocker(slider_);
        slider_->setRange(sliderScale_.Minimum(), sliderScale_.Maximum());
        slider_->setTickInterval(sliderScale_.PageStep());
        slider_->setPageStep(sliderScale_.PageStep());
    }
    rangeMap_->SetGame(analysis, sliderScale_.NOf(sliderScale_.Minimum()), sliderScale_.NOf(sliderScale_.Maximum()));
}

int ExploreWindow::SliderValueOf(const Rational& n) const
{
    return sliderScale_.ValueOf(n);
}

Rational ExploreWindow::NOfSlider(int value) const
{
    return sliderScale_.NOf(value);
}

void ExploreWindow::SetN(const Rational& n)
{
    if (InExercise() && n != n_)
        EndExercise();
    n_ = n;
    ShowField();
    Show();
}

QString ExploreWindow::LineText() const
{
    return QString::fromStdString(LineAtN(atN_));
}

QString ExploreWindow::CommandText() const
{
    std::vector<std::string> payoffs;
    if (const std::optional<SevenPayoffs>& seven = game_.Seven()) {
        for (std::int32_t SevenPayoffs::*field : PayoffFields)
            payoffs.push_back(std::to_string((*seven).*field));
    } else {
        for (const Affine& payoff : game_.Payoffs())
            payoffs.push_back(AffineText(payoff));
    }
    QStringList words = {QStringLiteral("nash2x2"), QStringLiteral("--n"), ShellWord(RationalText(n_))};
    // A payoff that begins with a minus sign is no option after "--".
    if (std::any_of(payoffs.begin(), payoffs.end(), [](const std::string& payoff) { return payoff.starts_with('-'); }))
        words << QStringLiteral("--");
    for (const std::string& payoff : payoffs)
        words << ShellWord(payoff);
    return words.join(QLatin1Char(' '));
}

void ExploreWindow::CopyLine()
{
    // The command line ends each line with a newline.
    if (!answersHidden_)
        QGuiApplication::clipboard()->setText(CommandText() + QLatin1Char('\n') + LineText() + QLatin1Char('\n'));
}

void ExploreWindow::SetAnswersHidden(bool hidden)
{
    HideAnswers(hidden);
    Show();
}

void ExploreWindow::HideAnswers(bool hidden)
{
    answersHidden_ = hidden;
    rangeMap_->SetAnswersHidden(hidden);
    saveReport_->setEnabled(!hidden);
    diagram_->SetHint(DiagramHint());
    saveLatex_->setEnabled(!hidden);
    diagram_->SetEquilibriaHidden(hidden);
    KeepOutOfTabOrder(equilibriaTable_, hidden);
    KeepOutOfTabOrder(derivationText_, hidden);
}

void ExploreWindow::StartExercise(
    std::optional<std::uint64_t> seed, ExerciseKind kind, std::optional<GameType> type, bool curves)
{
    if (!seed) {
        std::random_device device;
        seed = (std::uint64_t{device()} << 32) | device();
    }
    const Exercise exercise = MakeExercise(*seed, kind, type);
    // An exercise under way gives way to the new one: its answers stay
    // hidden, and everything is shown once, as the new exercise has it.
    checkPanel_->EndExercise();
    HideAnswers(true);
    game_ = Game(exercise.payoffs);
    FitSlider();
    ShowPayoffs();
    n_ = exercise.n;
    ShowField();
    atN_ = game_.At(n_);
    checkPanel_->SetGame(game_, atN_);
    checkPanel_->StartExercise(kind, curves);
    ShowExerciseMode();
    Show();
    Announce(this, tr("Новое упражнение: %1. %2").arg(GameCaption(game_, n_), checkPanel_->Count()));
}

void ExploreWindow::EndExercise()
{
    checkPanel_->EndExercise();
    ShowExerciseMode();
    HideAnswers(false);
}

void ExploreWindow::ShowExerciseMode()
{
    // The game and n are the exercise's: changing them would change its
    // answers under the student.
    const bool inExercise = InExercise();
    answerStack_->setCurrentIndex(inExercise ? 1 : 0);
    ShowStrip();
    nField_->setReadOnly(inExercise);
    slider_->setEnabled(!inExercise);
    rangeMap_->setEnabled(!inExercise);
    for (QLineEdit* field : payoffFields_)
        field->setReadOnly(inExercise);
}

bool ExploreWindow::RangesHidden() const
{
    return InExercise() && session_.Kind() == ExerciseKind::Ranges;
}

void ExploreWindow::ShowStrip()
{
    // Its ranges are what an exercise for every n asks; it keeps its place.
    rangeMap_->setVisible(!RangesHidden());
}

QString ExploreWindow::ChangeSummary() const
{
    if (RangesHidden())
        return tr("n = %1.").arg(RationalQString(n_));
    const std::size_t range = atN_.rangeIndex;
    const QString at = tr("n = %1, %2").arg(RationalQString(n_), rangeMap_->NIntervalText(range));
    if (answersHidden_)
        return at + QLatin1Char('.');
    QStringList pieces;
    for (const std::string& piece : PieceTextsAtN(atN_))
        pieces << QString::fromStdString(piece);
    return tr("%1: %2; %3. Равновесия: %4.")
        .arg(at, rangeMap_->Summary(range), rangeMap_->TypeText(range), pieces.join(QStringLiteral(", ")));
}

void ExploreWindow::AnnounceChange()
{
    Announce(this, ChangeSummary());
}

void ExploreWindow::OnNEdited(const QString& text)
{
    nErrorTimer_->stop();
    ShowError({});
    Rational n;
    try {
        n = ParseN(text.toStdString(), DecimalSeparator());
    } catch (const NValueError&) {
        // Typing on may make a value of it: nothing changes meanwhile, and
        // a text that cannot become one is named after a pause.
        if (!IsUnfinished(text))
            nErrorTimer_->start();
        return;
    }
    n_ = n;
    Show();
    nErrorTimer_->start(); // the summary is said after the same pause
}

void ExploreWindow::ShowNErrorNow()
{
    nErrorTimer_->stop();
    const QString text = nField_->text();
    try {
        ParseN(text.toStdString(), DecimalSeparator());
        AnnounceChange();
    } catch (const NValueError& error) {
        // A zero denominator is named as in a payoff.
        ShowError((error.Reason() == NValueError::Kind::DividesByZero
                ? tr("«%1» делит на ноль.")
                : tr("«%1» — недопустимое значение n: нужно целое число, десятичная дробь или дробь "
                     "вида 7/3, не длиннее 200 знаков."))
                      .arg(Quoted(text)));
    }
}

void ExploreWindow::OnSliderMoved(int value)
{
    if (InExercise())
        return;
    SetN(NOfSlider(value));
    AnnounceChange();
}

void ExploreWindow::OnRangeChosen(std::size_t index)
{
    if (InExercise())
        return;
    const GameAnalysis& analysis = game_.Analysis();
    if (index >= analysis.Ranges().size() || index == atN_.rangeIndex)
        return;
    const Rational n = analysis.PointIn(index);
    if (!IsAcceptedN(n))
        return;
    SetN(n);
    AnnounceChange();
}

QString ExploreWindow::DiagramHint() const
{
    if (CurvesHidden())
        return tr("Кривые наилучших ответов и равновесия скрыты до решения; кнопка «Показать кривые» открывает "
                  "кривые как подсказку. Проверенный профиль отмечен оранжевым кружком: закрашенным, если это "
                  "равновесие, и пустым со стрелкой к выгодному отклонению, если нет.");
    if (answersHidden_)
        return tr("Синяя линия — наилучший ответ игрока 1 p(q), красная — игрока 2 q(p) при этом n. Равновесия "
                  "скрыты до решения; проверенный профиль отмечен оранжевым кружком: закрашенным, если это "
                  "равновесие, и пустым со стрелкой к выгодному отклонению, если нет.");
    return tr("Синяя линия — наилучший ответ игрока 1 p(q), красная — игрока 2 q(p) при этом n. "
              "Зеленым отмечены все равновесия: точка, отрезок или закрашенная область. Наведите указатель "
              "на равновесие, чтобы увидеть его p, q и выигрыши; контекстное меню копирует рисунок.");
}

bool ExploreWindow::InExercise() const
{
    return session_.Active();
}

void ExploreWindow::StepN(int step)
{
    if (InExercise())
        return; // the exercise's n stays
    SetN(nash2x2::StepN(n_, step)); // stops where --n would no longer take n back
    AnnounceChange();
}

void ExploreWindow::JumpToBreakpoint(int direction)
{
    if (InExercise())
        return;
    const std::optional<Rational> next = NextBreakpoint(game_.Analysis().Breakpoints(), n_, direction);
    if (!next)
        return;
    SetN(*next);
    AnnounceChange();
}

void ExploreWindow::ShowPayoffs()
{
    const AffinePayoffs& payoffs = game_.Payoffs();
    QPalette normal = nField_->palette();
    for (std::size_t i = 0; i < payoffFields_.size(); ++i) {
        payoffFields_[i]->setText(QString::fromStdString(AffineText(payoffs[i])));
        payoffFields_[i]->setPalette(normal);
    }
    ShowMessage(payoffError_, payoffFields_[0], {}, tr("Ошибка в выигрышах"));
    payoffError_->hide();
    for (QLineEdit* field : payoffFields_)
        MarkInvalid(field, {});
}

void ExploreWindow::ApplyPayoffs()
{
    if (InExercise())
        return;
    AffinePayoffs payoffs;
    QStringList messages;
    QLineEdit* firstBad = nullptr;
    QPalette normal = nField_->palette();
    QPalette bad = normal;
    bad.setColor(QPalette::Base, BadFieldColor);
    for (std::size_t i = 0; i < payoffFields_.size(); ++i) {
        QLineEdit* field = payoffFields_[i];
        const QString text = field->text();
        bool good = true;
        try {
            payoffs[i] = ParseAffine(text.toStdString());
        } catch (const ExpressionError& error) {
            good = false;
            QString why;
            switch (error.Reason()) {
            case ExpressionError::Kind::NotLinear:
                why = tr("«%1» не линейно по n: n нельзя умножать на выражение с n и делить на него.");
                break;
            case ExpressionError::Kind::DividesByZero:
                why = tr("«%1» делит на ноль.");
                break;
            case ExpressionError::Kind::Invalid:
                why = tr("«%1» — не число и не выражение от n: нужны числа, n, знаки + - * / и скобки, например "
                         "2n-1 или (n-4)/2.");
                break;
            }
            messages << PayoffName(i) + QStringLiteral(" — ") + why.arg(Quoted(text));
            if (!firstBad)
                firstBad = field;
        }
        MarkInvalid(field, good ? QString() : messages.back());
        field->setPalette(good ? normal : bad);
    }
    if (!messages.isEmpty()) {
        messages << tr("Показана последняя игра, в которой все выигрыши верны.");
        const QString message = messages.join(QLatin1Char('\n'));
        ShowMessage(payoffError_, firstBad, message, tr("Ошибка в выигрышах"));
        payoffError_->show();
        // A field that does not read says so itself when it has the focus.
        auto* focus = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!focus || !focus->property("invalid").toBool()
            || std::find(payoffFields_.begin(), payoffFields_.end(), focus) == payoffFields_.end())
            Announce(this, message);
        return;
    }
    ShowMessage(payoffError_, payoffFields_[0], {}, tr("Ошибка в выигрышах"));
    payoffError_->hide();
    if (payoffs == game_.Payoffs())
        return; // unchanged: a seven-payoff game keeps its own forms
    game_ = Game(std::move(payoffs));
    FitSlider();
    Show(); // at the same n
    AnnounceChange();
}

void ExploreWindow::ShowField()
{
    nErrorTimer_->stop();
    nField_->setText(RationalQString(n_));
    ShowError({});
}

void ExploreWindow::ShowError(const QString& message)
{
    ShowMessage(nError_, nField_, message, tr("Ошибка в значении n"));
    MarkInvalid(nField_, message);
    if (!message.isEmpty() && !nField_->hasFocus())
        Announce(this, message);
}

void ExploreWindow::Show()
{
    atN_ = game_.At(n_);
    {
        const QSignalBlocker blocker(slider_);
        slider_->setValue(SliderValueOf(n_));
    }
    // The slider's accessible value is n, which may change within a step.
    QAccessibleValueChangeEvent valueChanged(slider_, n_.get_d());
    QAccessible::updateAccessibility(&valueChanged);
    rangeMap_->SetN(atN_);
    diagram_->SetCurvesHidden(CurvesHidden());
    diagram_->SetHint(DiagramHint());
    if (answersHidden_) {
        GameAtN unmarked = atN_;
        unmarked.pieces.clear();
        if (CurvesHidden()) {
            // Nor their guides and labels.
            unmarked.qStar.reset();
            unmarked.pStar.reset();
        }
        diagram_->SetGame(unmarked);
        derivationText_->clear();
    } else {
        diagram_->SetGame(atN_);
        derivationText_->setPlainText(DerivationText(game_, atN_));
    }
    diagram_->SetCaption(GameCaption(game_, n_));
    FillEquilibria();
    checkPanel_->SetGame(game_, atN_);
}

void ExploreWindow::FillEquilibria()
{
    if (answersHidden_) {
        equilibriaTable_->setRowCount(0);
        return;
    }
    const std::vector<std::string> pieceTexts = PieceTextsAtN(atN_);
    const auto payoff = [](const ExactInterval& interval) {
        if (interval.low == interval.high)
            return RationalQString(interval.low);
        return tr("от %1 до %2").arg(RationalQString(interval.low), RationalQString(interval.high));
    };
    const int rows = static_cast<int>(atN_.pieces.size());
    equilibriaTable_->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        const auto index = static_cast<std::size_t>(row);
        const ExactPiece& piece = atN_.pieces[index];
        const QString cells[] = {QString::fromStdString(pieceTexts[index]), payoff(piece.u1), payoff(piece.u2)};
        for (int column = 0; column < 3; ++column) {
            QTableWidgetItem* item = equilibriaTable_->item(row, column);
            if (!item) {
                item = new QTableWidgetItem;
                equilibriaTable_->setItem(row, column, item);
            }
            item->setText(cells[column]);
            // A value too long for its cell, whole under the pointer.
            item->setToolTip(cells[column]);
        }
    }
    // Now that the payoffs' columns have their widths, every row as high as
    // its piece's text, wrapped.
    equilibriaTable_->resizeRowsToContents();
}

void ExploreWindow::FitToScreen()
{
    QScreen* screen = QGuiApplication::screenAt(frameGeometry().center());
    if (!screen)
        screen = this->screen();
    if (!screen)
        return;
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    const QMargins frameMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
        frame.bottom() - inner.bottom());
    const QRect room = screen->availableGeometry().marginsRemoved(frameMargins);
    if (room.isEmpty())
        return;
    // As small as all of it stays readable (the layout's minimum, each
    // text whole); on a small screen the window may still be made a little
    // smaller than the screen.
    const QSize minimum = layout()->totalMinimumSize().expandedTo(PreferredMinimum).boundedTo(room.size() * 9 / 10);
    setMinimumSize(minimum);
    const QSize size = inner.size().boundedTo(room.size()).expandedTo(minimum);
    const int x = std::clamp(inner.x(), room.left(), room.left() + room.width() - size.width());
    const int y = std::clamp(inner.y(), room.top(), room.top() + room.height() - size.height());
    const QRect fitted(QPoint(x, y), size);
    if (fitted != inner)
        setGeometry(fitted);
}

void ExploreWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only now does the window know its frame.
    if (!fitted_) {
        fitted_ = true;
        FitToScreen();
    }
}

void ExploreWindow::closeEvent(QCloseEvent* event)
{
    Settings().setValue(GeometryKey, saveGeometry());
    QWidget::closeEvent(event);
}

bool ExploreWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == equilibriaTable_ && (event->type() == QEvent::FocusOut || event->type() == QEvent::FocusIn)) {
        // The table's current cell says it is focused as long as it is
        // current: it stops being current when the focus leaves the table,
        // and is again when it comes back.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            return false;
        QItemSelectionModel* selection = equilibriaTable_->selectionModel();
        if (event->type() == QEvent::FocusOut) {
            tableRow_ = equilibriaTable_->currentRow();
            selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        } else if (tableRow_ >= 0 && tableRow_ < equilibriaTable_->rowCount()) {
            selection->setCurrentIndex(equilibriaTable_->model()->index(tableRow_, 0), QItemSelectionModel::NoUpdate);
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown) {
            JumpToBreakpoint(key->key() == Qt::Key_PageUp ? 1 : -1);
            return true;
        }
        int step = 0;
        if (watched == nField_)
            step = key->key() == Qt::Key_Up ? 1 : (key->key() == Qt::Key_Down ? -1 : 0);
        else if (watched == slider_)
            step = (key->key() == Qt::Key_Up || key->key() == Qt::Key_Right)
                ? 1
                : ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Left) ? -1 : 0);
        if (step == 0)
            return false;
        StepN(step);
        return true;
    }
    if (event->type() == QEvent::Wheel && watched == slider_) {
        // One notch (120 eighths of a degree) is one step, however fine the
        // wheel or touchpad reports its turn.
        const QPoint angle = static_cast<QWheelEvent*>(event)->angleDelta();
        wheelAngle_ += angle.y() != 0 ? angle.y() : angle.x();
        const int steps = wheelAngle_ / 120;
        wheelAngle_ -= steps * 120;
        if (steps != 0)
            StepN(steps);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace nash2x2
