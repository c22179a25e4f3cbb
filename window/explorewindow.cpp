// SPDX-License-Identifier: MIT
#include "window/explorewindow.h"

#include "analysis/derivation.h"
#include "analysis/errors.h"
#include "analysis/texts.h"
#include "window/application.h"
#include "window/controltexts.h"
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

namespace nash2x2 {

namespace {

constexpr std::int64_t MinimumReach = 10;
// QSlider counts in int; a reach far beyond what a pointer can pick out
// would only make its steps meaningless.
constexpr std::int64_t MaximumReach = std::int64_t{1} << 30;

// Dark enough for 4.5:1 against the window's ground, and still red.
const QColor ErrorColor(0xB0, 0x00, 0x00);

QSettings Settings()
{
    return QSettings(QSettings::UserScope, QStringLiteral("nash2x2"), QStringLiteral("nash2x2"));
}
const QString GeometryKey = QStringLiteral("explorer/geometry");

QString Text(const Rational& value)
{
    return QString::fromStdString(RationalText(value));
}

QString Number(std::int64_t value)
{
    return QString::number(value);
}

// A term of a difference: negative numbers in brackets.
QString Term(std::int64_t value)
{
    return value < 0 ? QStringLiteral("(") + Number(value) + QStringLiteral(")") : Number(value);
}

QString Term(const Rational& value)
{
    return value < 0 ? QStringLiteral("(") + Text(value) + QStringLiteral(")") : Text(value);
}

QString Relation(int sign)
{
    return sign < 0 ? QStringLiteral("<") : (sign == 0 ? QStringLiteral("=") : QStringLiteral(">"));
}

void SetHint(QWidget* control, const QString& name, const QString& hint)
{
    control->setAccessibleName(name);
    control->setAccessibleDescription(hint);
    control->setToolTip(hint);
}

// What the user typed accepts the locale's decimal separator as well as
// the point.
char DecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 && point.front().unicode() < 0x80 ? static_cast<char>(point.front().unicode()) : '.';
}

std::int64_t Floor(const Rational& value)
{
    mpz_class floor;
    mpz_fdiv_q(floor.get_mpz_t(), value.get_num_mpz_t(), value.get_den_mpz_t());
    return floor.fits_slong_p() ? floor.get_si() : (floor < 0 ? -MaximumReach - 1 : MaximumReach + 1);
}

} // namespace

ExploreWindow::ExploreWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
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
    diagram_ = new DiagramView(this);
    diagram_->setObjectName(QStringLiteral("exploreDiagram"));

    auto* equilibriaLabel = new QLabel(tr("&Равновесия при этом n"), this);
    equilibriaTable_ = new QTableWidget(0, 3, this);
    equilibriaTable_->setObjectName(QStringLiteral("exploreEquilibria"));
    equilibriaTable_->setHorizontalHeaderLabels({tr("Равновесие"), tr("Выигрыш игрока 1"), tr("Выигрыш игрока 2")});
    equilibriaTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    equilibriaTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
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
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));

    connect(nField_, &QLineEdit::textEdited, this, &ExploreWindow::OnNEdited);
    connect(slider_, &QSlider::valueChanged, this, &ExploreWindow::OnSliderMoved);
    nField_->installEventFilter(this);
    slider_->installEventFilter(this);
    auto* copy = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this);
    connect(copy, &QShortcut::activated, this, &ExploreWindow::CopyLine);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    if (!restoreGeometry(Settings().value(GeometryKey).toByteArray()))
        resize(1100, 760);
    SetGame(GameState{});
}

void ExploreWindow::SetGame(const GameState& state)
{
    state_ = state;
    const std::int64_t d = std::int64_t{state.B11} - state.B12;
    // p* = t / (t + d) with t = n - B21: it passes 1/2 at t = d and 2/3 at
    // t = 2d, and its pole lies at t = -d.
    sliderReach_ = std::clamp<std::int64_t>(2 * (d < 0 ? -d : d), MinimumReach, MaximumReach);
    {
        const QSignalBlocker blocker(slider_);
        slider_->setRange(static_cast<int>(-sliderReach_), static_cast<int>(sliderReach_));
        slider_->setTickInterval(static_cast<int>(std::max<std::int64_t>(1, sliderReach_ / 10)));
    }
    rangeMap_->SetGame(state, -sliderReach_, sliderReach_);
    SetN(Rational(state.B21) - 1);
}

void ExploreWindow::SetN(const Rational& n)
{
    n_ = n;
    ShowField();
    Show();
}

QString ExploreWindow::LineText() const
{
    return QString::fromStdString(LineAtN(game_));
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
        return;
    }
    ShowError({});
    n_ = n;
    Show();
}

void ExploreWindow::OnSliderMoved(int value)
{
    SetN(Rational(state_.B21) + value);
}

void ExploreWindow::StepN(int step)
{
    SetN(nash2x2::StepN(n_, step)); // stops at the ends of what --n accepts
}

void ExploreWindow::ShowField()
{
    nField_->setText(Text(n_));
    ShowError({});
}

void ExploreWindow::ShowError(const QString& message)
{
    nError_->setText(message);
}

void ExploreWindow::Show()
{
    game_ = EvaluateAt(state_, n_);
    {
        const QSignalBlocker blocker(slider_);
        const std::int64_t offset = std::clamp(Floor(n_ - state_.B21), -sliderReach_, sliderReach_);
        slider_->setValue(static_cast<int>(offset));
    }
    rangeMap_->SetN(n_);
    diagram_->SetGame(state_, game_);
    FillEquilibria();
    derivationText_->setPlainText(DerivationText(state_, game_));
}

void ExploreWindow::FillEquilibria()
{
    const std::vector<std::string> pieceTexts = PieceTextsAtN(game_);
    const auto payoff = [](const ExactInterval& interval) {
        if (interval.low == interval.high)
            return Text(interval.low);
        return tr("от %1 до %2").arg(Text(interval.low), Text(interval.high));
    };
    const int rows = static_cast<int>(game_.pieces.size());
    equilibriaTable_->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        const auto index = static_cast<std::size_t>(row);
        const ExactPiece& piece = game_.pieces[index];
        const QString cells[] = {QString::fromStdString(pieceTexts[index]), payoff(piece.u1), payoff(piece.u2)};
        for (int column = 0; column < 3; ++column) {
            QTableWidgetItem* item = equilibriaTable_->item(row, column);
            if (!item) {
                item = new QTableWidgetItem;
                equilibriaTable_->setItem(row, column, item);
            }
            item->setText(cells[column]);
        }
    }
}

QString ExploreWindow::DerivationText(const GameState& state, const GameAtN& game)
{
    const Derivation d = DerivationAt(state, game);
    const QString n = Text(game.n);
    QStringList paragraphs;

    // Player 1.
    QString one
        = tr("Игрок 1 сравнивает S11 и S12. Против S21: a = A11 - A21 = %1 - %2 = %3; против S22: "
             "c = A22 - A12 = %4 - %5 = %6.")
              .arg(Number(state.A11), Term(state.A21), Number(d.a), Number(state.A22), Term(state.A12), Number(d.c));
    if (d.a == 0 && d.c == 0)
        one += QLatin1Char(' ') + tr("a = c = 0: игроку 1 все равно при любом q.");
    else if (!d.qStar)
        one += QLatin1Char(' ') + tr("Ему все равно, когда q·a = (1 - q)·c, но a + c = 0 при c ≠ 0: такого q нет.");
    else {
        one += QLatin1Char(' ')
            + tr("Ему все равно, когда q·a = (1 - q)·c, то есть при q* = c/(a + c) = %1/%2 = %3.")
                  .arg(Number(d.c), Term(d.a + d.c), Text(*d.qStar));
        one += QLatin1Char(' ')
            + (d.qStarInside ? tr("0 < q* < 1: при q < q* и при q > q* игрок 1 выбирает разные стратегии.")
                             : tr("q* не лежит строго между 0 и 1: внутри квадрата точки безразличия нет."));
    }
    paragraphs << one;

    // Player 2.
    QString two = tr("Игрок 2 сравнивает S21 и S22. Против S11: d = B11 - B12 = %1 - %2 = %3; против S12: "
                     "e = B21 - n = %4 - %5 = %6.")
                      .arg(Number(state.B11), Term(state.B12), Number(d.d), Number(state.B21), Term(game.n), Text(d.e));
    two += QLatin1Char(' ')
        + tr("Ему все равно, когда p·d + (1 - p)·e = 0, то есть при p* = e/(e - d) = %1.")
              .arg(QString::fromStdString(PStarText(state)));
    if (d.pStar) {
        two += QLatin1Char(' ') + tr("При n = %1: p* = %2.").arg(n, Text(*d.pStar));
        two += QLatin1Char(' ')
            + (d.pStarInside ? tr("0 < p* < 1: при p < p* и при p > p* игрок 2 выбирает разные стратегии.")
                             : tr("p* не лежит строго между 0 и 1: внутри квадрата точки безразличия нет."));
    } else if (d.d == 0) {
        two += QLatin1Char(' ') + tr("При n = %1 d = e = 0: игроку 2 все равно при любом p.").arg(n);
    } else {
        two += QLatin1Char(' ') + tr("При n = %1 знаменатель n + K равен нулю: p* нет.").arg(n);
    }
    paragraphs << two;

    // The range, and why it decides the picture.
    const int e = sgn(d.e);
    const int dSign = Sign(d.d);
    QString range = tr("Диапазон: n %1 B21 (%2 %1 %3), поэтому e %4 0; d %5 0.")
                        .arg(Relation(-e), n, Number(state.B21), Relation(e), Relation(dSign));
    if ((e > 0 && dSign < 0) || (e < 0 && dSign > 0))
        range
            += QLatin1Char(' ') + tr("Знаки e и d противоположны: наилучший ответ игрока 2 переключается при p = p*.");
    else if (e == 0 && dSign == 0)
        range += QLatin1Char(' ') + tr("e = d = 0: игроку 2 все равно при любом p.");
    else if (e >= 0 && dSign >= 0)
        range += QLatin1Char(' ') + tr("e и d не меньше нуля: S21 для игрока 2 не хуже S22 при любом p.");
    else
        range += QLatin1Char(' ') + tr("e и d не больше нуля: S22 для игрока 2 не хуже S21 при любом p.");
    range += QLatin1Char(' ')
        + tr("Во всем диапазоне знак e один и тот же, поэтому и вид равновесий один: %1.")
              .arg(RangeMap::SummaryOf(EquilibriumPieces(state, game.range)));
    paragraphs << range;

    // Dominance.
    const auto dominance = [](const QString& player, Dominance kind, const QString& first, const QString& second) {
        switch (kind) {
        case Dominance::FirstStrictly:
            return tr("%1: %2 строго доминирует %3.").arg(player, first, second);
        case Dominance::FirstWeakly:
            return tr("%1: %2 слабо доминирует %3.").arg(player, first, second);
        case Dominance::SecondStrictly:
            return tr("%1: %2 строго доминирует %3.").arg(player, second, first);
        case Dominance::SecondWeakly:
            return tr("%1: %2 слабо доминирует %3.").arg(player, second, first);
        case Dominance::Equivalent:
            return tr("%1: %2 и %3 дают одно и то же, ни одна не доминирует другую.").arg(player, first, second);
        case Dominance::Neither:
            break;
        }
        return tr("%1: ни одна стратегия не доминирует другую.").arg(player);
    };
    paragraphs << tr("Доминирование при n = %1.").arg(n) + QLatin1Char(' ')
            + dominance(tr("Игрок 1"), d.playerOne, QStringLiteral("S11"), QStringLiteral("S12")) + QLatin1Char(' ')
            + dominance(tr("Игрок 2"), d.playerTwo, QStringLiteral("S21"), QStringLiteral("S22"));
    return paragraphs.join(QStringLiteral("\n\n"));
}

void ExploreWindow::closeEvent(QCloseEvent* event)
{
    Settings().setValue(GeometryKey, saveGeometry());
    QWidget::closeEvent(event);
}

bool ExploreWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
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
