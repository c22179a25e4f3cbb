// SPDX-License-Identifier: MIT
#include "window/explorewindow.h"

#include "analysis/errors.h"
#include "analysis/texts.h"
#include "graphs/rationaltext.h"
#include "window/controltexts.h"
#include "window/derivationtext.h"
#include "window/diagramview.h"
#include "window/rangemap.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSettings>
#include <QShortcut>
#include <QSlider>
#include <QTableWidget>
#include <QWheelEvent>

#include <algorithm>
#include <string>
#include <utility>

namespace nash2x2 {

namespace {

// Lets the user vary n in one game and watch the range map, diagram, equilibria and derivation
// follow. The field, the slider, the arrow keys and the wheel all end in a new n_, from which Show
// evaluates atN_ and refreshes the views. SetN also rewrites the field, while OnNEdited leaves it
// alone so that typing is not disturbed. StartGame must come before the first Show, because it
// sets the slider's reach. Whenever the code itself moves the slider its signals are blocked, or
// OnSliderMoved would replace n by a whole step from B21.
constexpr std::int64_t MinimumReach = 10;
// QSlider counts in int; a reach far beyond what a pointer can pick out
// would only make its steps meaningless.
constexpr std::int64_t MaximumReach = std::int64_t{1} << 30;

// Dark enough for 4.5:1 against the window's ground, and still red.
const QColor ErrorColor(0xB0, 0x00, 0x00);

// Both names are given here, so the place does not depend on what the application object was told.
// Each call makes a fresh object, which writes its changes out when it is destroyed.
QSettings Settings()
{
    return QSettings(QSettings::UserScope, QStringLiteral("nash2x2"), QStringLiteral("nash2x2"));
}
const QString GeometryKey = QStringLiteral("explorer/geometry");

// Unlike the two-argument SetHint of controltexts.h, this one also sets the accessible name and
// does not store the hint in a property.
void SetHint(QWidget* control, const QString& name, const QString& hint)
{
    control->setAccessibleName(name);
    control->setAccessibleDescription(hint);
    control->setToolTip(ToolTipText(hint));
}

// What the user typed accepts the locale's decimal separator as well as
// the point.
char DecimalSeparator()
{
    // The result has to be one plain char, so a separator that is longer or outside ASCII falls
    // back to the point.
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 && point.front().unicode() < 0x80 ? static_cast<char>(point.front().unicode()) : '.';
}

// Rounds towards minus infinity: -3/2 gives -2, where integer division would give -1. A result too
// big for a long becomes a value just beyond MaximumReach with the right sign, so callers must
// clamp it.
std::int64_t Floor(const Rational& value)
{
    mpz_class floor;
    mpz_fdiv_q(floor.get_mpz_t(), value.get_num_mpz_t(), value.get_den_mpz_t());
    return floor.fits_slong_p() ? floor.get_si() : (floor < 0 ? -MaximumReach - 1 : MaximumReach + 1);
}

} // namespace

// Starts with a default GameState, so that every view has a game to show before SetGame is called.
ExploreWindow::ExploreWindow(WindowServices services, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , game_(GameState{})
{
    setObjectName(QStringLiteral("ExploreWindow"));
    setWindowTitle(tr("Исследование игры"));
    setMinimumSize(720, 560);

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

    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("exploreSlider"));
    slider_->setSingleStep(1);
    slider_->setPageStep(5);
    slider_->setTickPosition(QSlider::TicksBelow);

    rangeMap_ = new RangeMap(this);
    rangeMap_->setObjectName(QStringLiteral("exploreRanges"));
    diagram_ = new DiagramView(std::move(services), this);
    diagram_->setObjectName(QStringLiteral("exploreDiagram"));

    auto* equilibriaLabel = new QLabel(tr("&Равновесия при этом n"), this);
    equilibriaTable_ = new QTableWidget(0, 3, this);
    equilibriaTable_->setObjectName(QStringLiteral("exploreEquilibria"));
    equilibriaTable_->setHorizontalHeaderLabels({tr("Равновесие"), tr("Выигрыш игрока 1"), tr("Выигрыш игрока 2")});
    equilibriaTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    equilibriaTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab then leaves the table for the next control instead of walking through its cells.
    equilibriaTable_->setTabKeyNavigation(false);
    equilibriaTable_->setWordWrap(true); // a long piece breaks after its commas
    equilibriaTable_->verticalHeader()->setVisible(false);
    equilibriaTable_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    equilibriaTable_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    equilibriaTable_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    equilibriaTable_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    equilibriaLabel->setBuddy(equilibriaTable_);

    auto* derivationLabel = new QLabel(tr("&Вывод"), this);
    derivationText_ = new QPlainTextEdit(this);
    derivationText_->setObjectName(QStringLiteral("exploreDerivation"));
    derivationText_->setReadOnly(true);
    derivationText_->setTabChangesFocus(true);
    // Must follow setReadOnly, which sets interaction flags of its own. Keyboard selection lets
    // the text be read and copied without a mouse.
    derivationText_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    derivationLabel->setBuddy(derivationText_);

    SetHint(nField_, tr("Значение n"),
        tr("n — выигрыш игрока 2 при (S12, S22): целое число, десятичная дробь (с точкой или запятой) или дробь "
           "вида 7/3. Стрелки вверх и вниз меняют n на 1."));
    SetHint(nError_, tr("Ошибка в значении n"), tr("Почему введенное значение n не принято"));
    SetHint(slider_, tr("n, ползунок"),
        tr("Целые значения n около выигрыша игрока 2 при (S12, S21). Стрелки и колесо мыши меняют n на 1."));
    rangeMap_->setAccessibleName(tr("Диапазоны n"));
    rangeMap_->SetHint(tr("Полоса значений n: черта — выигрыш игрока 2 при (S12, S21), треугольник — текущее n. "
                          "Над полосой и под ней — какие равновесия в каждом диапазоне."));
    diagram_->setAccessibleName(tr("Диаграмма наилучших ответов"));
    diagram_->SetHint(tr("Синяя линия — наилучший ответ игрока 1 p(q), красная — игрока 2 q(p) при этом n. "
                         "Зеленым отмечены все равновесия: точка, отрезок или закрашенная область. Наведите указатель "
                         "на равновесие, чтобы увидеть его p, q и выигрыши; контекстное меню копирует рисунок."));
    SetHint(equilibriaTable_, tr("Равновесия при этом n"),
        tr("Каждое равновесие при этом n в записи списка равновесий, с точными значениями, и ожидаемые выигрыши "
           "обоих игроков: одно значение или от наименьшего до наибольшего."));
    SetHint(derivationText_, tr("Вывод"),
        tr("Откуда берутся q* и p*, почему n в своем диапазоне и доминирует ли одна стратегия другую."));

    auto* fieldRow = new QHBoxLayout;
    fieldRow->addWidget(nLabel);
    fieldRow->addWidget(nField_);
    fieldRow->addWidget(nError_, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(equilibriaLabel);
    side->addWidget(equilibriaTable_, 1);
    side->addWidget(derivationLabel);
    side->addWidget(derivationText_, 2);
    auto* body = new QHBoxLayout;
    body->addWidget(diagram_, 1);
    body->addLayout(side, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fieldRow);
    layout->addWidget(slider_);
    layout->addWidget(rangeMap_);
    layout->addLayout(body, 1);

    // Reading order.
    const QWidget* order[] = {nField_, slider_, rangeMap_, diagram_, equilibriaTable_, derivationText_};
    // Each call places one widget directly after another, so the pairs have to be linked from
    // first to last.
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));

    // textEdited reports only the user's typing, so the setText in ShowField does not come back as
    // an edit.
    connect(nField_, &QLineEdit::textEdited, this, &ExploreWindow::OnNEdited);
    // valueChanged is sent for changes made by code too, hence the signal blockers in StartGame
    // and Show.
    connect(slider_, &QSlider::valueChanged, this, &ExploreWindow::OnSliderMoved);
    nField_->installEventFilter(this);
    slider_->installEventFilter(this);
    auto* copy = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this);
    connect(copy, &QShortcut::activated, this, &ExploreWindow::CopyLine);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    // Fails when nothing usable is stored, as on a first start, and the default size applies.
    if (!restoreGeometry(Settings().value(GeometryKey).toByteArray()))
        resize(1100, 760);
    // Last, because it fills every widget made above.
    StartGame();
}

// The n shown for the previous game is not kept: StartGame sets a new one.
void ExploreWindow::SetGame(const AnalysedGame& game)
{
    game_ = game;
    StartGame();
}

void ExploreWindow::StartGame()
{
    const GameState& state = game_.State();
    // p* = t / (t + d) with t = n - B21: it passes 1/2 at t = d and 2/3 at
    // t = 2d, and its pole lies at t = -d. d holds no n.
    const Rational reach = 2 * abs(game_.In(Range::At).differences.d);
    // With d = 40 the slider runs from -80 to 80 with a tick every 8; with d = 3 the reach of 6 is
    // raised to 10, and with d = 0 it is 10 as well.
    sliderReach_ = std::clamp(Floor(reach), MinimumReach, MaximumReach);
    {
        // A new range can move the slider's value, and its signal would refresh the views before
        // the range map has the new game.
        const QSignalBlocker blocker(slider_);
        slider_->setRange(static_cast<int>(-sliderReach_), static_cast<int>(sliderReach_));
        slider_->setTickInterval(static_cast<int>(std::max<std::int64_t>(1, sliderReach_ / 10)));
    }
    rangeMap_->SetGame(game_, -sliderReach_, sliderReach_);
    // One below B21, so the slider starts at -1 and player 2's e is 1.
    SetN(Rational(state.B21) - 1);
}

void ExploreWindow::SetN(const Rational& n)
{
    n_ = n;
    ShowField();
    Show();
}

// Built from atN_, so while the field holds a rejected text this is still the line for the last
// accepted n.
QString ExploreWindow::LineText() const
{
    return QString::fromStdString(LineAtN(atN_));
}

void ExploreWindow::CopyLine()
{
    QGuiApplication::clipboard()->setText(LineText());
}

void ExploreWindow::OnNEdited(const QString& text)
{
    Rational n;
    try {
        n = ParseN(text.toStdString(), DecimalSeparator());
    } catch (const NValueError&) {
        ShowError(tr("«%1» — недопустимое значение n: нужно целое число, десятичная дробь или дробь вида "
                     "7/3, числитель и знаменатель которой умещаются в 64 бита.")
                      .arg(text));
        // n_ and the views keep the last accepted value while the error is shown.
        return;
    }
    ShowError({});
    // Not through SetN, which would replace the typed text by its canonical form under the cursor.
    n_ = n;
    Show();
}

void ExploreWindow::OnSliderMoved(int value)
{
    // The slider holds an offset from B21, not n itself: with B21 = 4, position 3 means n = 7.
    SetN(Rational(State().B21) + value);
}

void ExploreWindow::StepN(int step)
{
    // The namespace is needed, since a plain StepN would name this member.
    SetN(nash2x2::StepN(n_, step)); // stops at the ends of what --n accepts
}

void ExploreWindow::ShowField()
{
    nField_->setText(RationalQString(n_));
    ShowError({});
}

void ExploreWindow::ShowError(const QString& message)
{
    nError_->setText(message);
}

void ExploreWindow::Show()
{
    // First, because everything below reads atN_.
    atN_ = game_.At(n_);
    {
        const QSignalBlocker blocker(slider_);
        // The slider shows only an approximation, and n_ stays exact. With B21 = 4 and a reach of
        // 10, n = 13/2 puts it at 2, and n = 50 at its end, 10.
        const std::int64_t offset = std::clamp(Floor(n_ - State().B21), -sliderReach_, sliderReach_);
        slider_->setValue(static_cast<int>(offset));
    }
    rangeMap_->SetN(atN_);
    diagram_->SetGame(atN_);
    FillEquilibria();
    derivationText_->setPlainText(DerivationText(State(), atN_));
}

void ExploreWindow::FillEquilibria()
{
    // The texts must match atN_.pieces in number and order, as the loop uses one index for both.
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
            // Cells are reused from one n to the next. A row just added has none yet; the table
            // takes ownership of each item given to it.
            QTableWidgetItem* item = equilibriaTable_->item(row, column);
            if (!item) {
                item = new QTableWidgetItem;
                equilibriaTable_->setItem(row, column, item);
            }
            item->setText(cells[column]);
        }
    }
}

void ExploreWindow::closeEvent(QCloseEvent* event)
{
    // Escape closes the window through here as well, so the geometry is saved either way.
    Settings().setValue(GeometryKey, saveGeometry());
    QWidget::closeEvent(event);
}

bool ExploreWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Arrows on the numeric keypad carry KeypadModifier and should still step. With any other
        // modifier the key keeps its usual meaning in the widget.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        int step = 0;
        // In the field only Up and Down step, as Left and Right move the text cursor; on the
        // slider all four do.
        if (watched == nField_)
            step = key->key() == Qt::Key_Up ? 1 : (key->key() == Qt::Key_Down ? -1 : 0);
        else if (watched == slider_)
            step = (key->key() == Qt::Key_Up || key->key() == Qt::Key_Right)
                ? 1
                : ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Left) ? -1 : 0);
        if (step == 0)
            return false;
        StepN(step);
        // Consumed, or the slider would also move by itself.
        return true;
    }
    if (event->type() == QEvent::Wheel && watched == slider_) {
        // One notch (120 eighths of a degree) is one step, however fine the
        // wheel or touchpad reports its turn.
        const QPoint angle = static_cast<QWheelEvent*>(event)->angleDelta();
        // The horizontal turn counts only when there is no vertical one.
        wheelAngle_ += angle.y() != 0 ? angle.y() : angle.x();
        // Three turns of 50 add up to 150, which makes one step and leaves 30 for the next event.
        // Division truncates towards zero, so -150 likewise gives -1 and leaves -30.
        const int steps = wheelAngle_ / 120;
        wheelAngle_ -= steps * 120;
        if (steps != 0)
            StepN(steps);
        // Consumed even when no full step has built up, so that the slider does not scroll on its
        // own.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace nash2x2
