// SPDX-License-Identifier: MIT
#include "explorer/checkpanel.h"

#include "analysis/errors.h"
#include "analysis/profilecheck.h"
#include "documents/translations.h"
#include "explorer/accessibility.h"
#include "explorer/controltexts.h"
#include "graphs/rationaltext.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace nash2x2 {

namespace {

// p and q are typed as n is: the window language's decimal separator is
// accepted as well as the point.
char DecimalSeparator()
{
    return TypedDecimalSeparator();
}

// "S22", as the pure profiles' buttons write it.
QString StrategyName(Strategy strategy)
{
    return QString::fromLatin1(StrategyText(strategy)).toUpper();
}

struct PureProfile {
    bool s11;
    bool s21;
    const char* objectName;
    const char* caption;
};

constexpr PureProfile PureProfiles[] = {
    {true, true, "checkS11S21", "(S11;S21)"},
    {true, false, "checkS11S22", "(S11;S22)"},
    {false, true, "checkS12S21", "(S12;S21)"},
    {false, false, "checkS12S22", "(S12;S22)"},
};

// The lines of the verdict seen at once: a check's longest words about both
// players' gains in the narrowest window.
constexpr int VerdictLines = 3;

} // namespace

CheckPanel::CheckPanel(QWidget* parent)
    : QGroupBox(tr("Проверить ответ"), parent)
{
    const auto field = [this](const char* objectName, const QString& name, const QString& hint) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(objectName));
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 12);
        edit->setAccessibleName(name);
        SetHint(edit, hint);
        connect(edit, &QLineEdit::returnPressed, this, &CheckPanel::Check);
        return edit;
    };
    pField_ = field("checkP", tr("p, вероятность S11"),
        tr("Вероятность, с которой игрок 1 выбирает S11: число от 0 до 1, целое, десятичная дробь или дробь вида "
           "1/3. Enter проверяет ответ."));
    qField_ = field("checkQ", tr("q, вероятность S21"),
        tr("Вероятность, с которой игрок 2 выбирает S21: число от 0 до 1, целое, десятичная дробь или дробь вида "
           "1/3. Enter проверяет ответ."));
    auto* pLabel = new QLabel(QStringLiteral("p ="), this);
    pLabel->setBuddy(pField_);
    auto* qLabel = new QLabel(QStringLiteral("q ="), this);
    qLabel->setBuddy(qField_);

    checkButton_ = new QPushButton(tr("Проверить"), this);
    checkButton_->setObjectName(QStringLiteral("checkButton"));
    SetHint(checkButton_,
        tr("Проверить, равновесие ли профиль (p, q) при этом n, и если нет, кому выгодно "
           "отклониться."));
    connect(checkButton_, &QPushButton::clicked, this, &CheckPanel::Check);

    auto* entry = new QHBoxLayout;
    entry->addWidget(pLabel);
    entry->addWidget(pField_);
    entry->addSpacing(pLabel->fontMetrics().horizontalAdvance(QLatin1Char('0')));
    entry->addWidget(qLabel);
    entry->addWidget(qField_);
    entry->addWidget(checkButton_);
    entry->addStretch();

    // The pure profiles' buttons on a row of their own, under their
    // caption, so that the row fits the narrowest window.
    auto* pure = new QHBoxLayout;
    auto* pureLabel = new QLabel(tr("Чистые профили:"), this);
    for (const PureProfile& profile : PureProfiles) {
        const QString caption = QLatin1String(profile.caption);
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(profile.objectName));
        SetHint(button,
            tr("Проверить чистый профиль %1: p = %2, q = %3")
                .arg(caption, QString::number(profile.s11 ? 1 : 0), QString::number(profile.s21 ? 1 : 0)));
        connect(button, &QPushButton::clicked, this, [this, profile] { CheckPure(profile.s11, profile.s21); });
        pure->addWidget(button);
        pureButtons_.push_back(button);
    }
    pure->addStretch();

    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("checkVerdict"));
    verdict_->setWordWrap(true);
    verdict_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    verdict_->setTextFormat(Qt::PlainText);
    verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The name stays the text, which a screen reader reads when it changes.
    verdict_->setAccessibleDescription(tr("Результат проверки"));

    exerciseButton_ = new QPushButton(tr("Новое упражнение"), this);
    exerciseButton_->setObjectName(QStringLiteral("exerciseButton"));
    SetHint(exerciseButton_,
        tr("Случайная игра при целом n: найдите все её равновесия, проверяя профили. Равновесия на рисунке "
           "скрыты до конца упражнения."));
    connect(exerciseButton_, &QPushButton::clicked, this, &CheckPanel::exerciseRequested);
    solutionButton_ = new QPushButton(tr("Показать решение"), this);
    solutionButton_->setObjectName(QStringLiteral("solutionButton"));
    SetHint(solutionButton_, tr("Показать все равновесия упражнения и закончить его."));
    connect(solutionButton_, &QPushButton::clicked, this, [this] {
        // The button hides with the exercise: the focus stays beside it
        // rather than going back to the window's first control.
        if (solutionButton_->hasFocus())
            exerciseButton_->setFocus(Qt::OtherFocusReason);
        emit solutionRequested();
        EndExercise();
    });
    foundLabel_ = new QLabel(this);
    foundLabel_->setObjectName(QStringLiteral("exerciseFound"));
    foundLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A line of its own under the buttons, kept while no exercise runs, so
    // that nothing moves when one starts or the count changes.
    QSizePolicy keepPlace = solutionButton_->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    solutionButton_->setSizePolicy(keepPlace);
    keepPlace = foundLabel_->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    foundLabel_->setSizePolicy(keepPlace);

    // The verdict has room for VerdictLines lines kept for it, shown or
    // not, and scrolls when it needs more (sideways too, for a number
    // longer than a line), so that nothing around it moves when it comes
    // or changes: a second click on the same spot hits the same control.
    verdictArea_ = new QScrollArea(this);
    verdictArea_->setObjectName(QStringLiteral("checkVerdictArea"));
    verdictArea_->setWidget(verdict_);
    verdictArea_->setWidgetResizable(true);
    verdictArea_->setFrameShape(QFrame::NoFrame);
    verdictArea_->setFocusPolicy(Qt::NoFocus);
    verdictArea_->viewport()->setAutoFillBackground(false);
    verdict_->setAutoFillBackground(false);
    verdictArea_->setFixedHeight(
        VerdictLines * verdict_->fontMetrics().lineSpacing() + 2 * verdict_->margin() + verdictArea_->frameWidth() * 2);

    auto* exercise = new QHBoxLayout;
    exercise->addWidget(exerciseButton_);
    exercise->addWidget(solutionButton_);
    exercise->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(entry);
    layout->addWidget(pureLabel);
    layout->addLayout(pure);
    layout->addWidget(verdictArea_);
    layout->addLayout(exercise);
    layout->addWidget(foundLabel_);

    for (QWidget* control :
        {static_cast<QWidget*>(pField_), static_cast<QWidget*>(qField_), static_cast<QWidget*>(checkButton_)})
        control->setEnabled(false);
    for (QPushButton* button : pureButtons_)
        button->setEnabled(false);
    ShowCount();
    for (QPushButton* button : findChildren<QPushButton*>())
        button->installEventFilter(this);
}

bool CheckPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Enter presses a focused button, as Space does.
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
            && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            button->click();
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

void CheckPanel::SetGame(const StudiedGame& game, const GameAtN& atN)
{
    if (game_ && game_->Payoffs() == game.Payoffs() && atN_.n == atN.n)
        return;
    EndExercise();
    game_ = game;
    atN_ = atN;
    ShowVerdict({});
    SetMark(std::nullopt);
    for (QWidget* control :
        {static_cast<QWidget*>(pField_), static_cast<QWidget*>(qField_), static_cast<QWidget*>(checkButton_)})
        control->setEnabled(true);
    for (QPushButton* button : pureButtons_)
        button->setEnabled(true);
}

void CheckPanel::StartExercise()
{
    const bool started = !exercise_;
    exercise_ = true;
    found_.assign(atN_.pieces.size(), false);
    ShowVerdict({});
    SetMark(std::nullopt);
    ShowCount();
    if (started)
        emit exerciseChanged(true);
}

void CheckPanel::EndExercise()
{
    if (!exercise_)
        return;
    exercise_ = false;
    found_.clear();
    ShowCount();
    emit exerciseChanged(false);
}

std::optional<Rational> CheckPanel::Probability(QLineEdit* field, const QString& name)
{
    const QString text = field->text().trimmed();
    std::optional<Rational> value;
    if (!text.isEmpty()) {
        try {
            value = ParseN(text.toStdString(), DecimalSeparator());
        } catch (const NValueError&) {
            value.reset();
        }
    }
    if (value && *value >= 0 && *value <= 1)
        return value;
    if (text.isEmpty())
        ShowVerdict(tr("Введите %1: вероятность от 0 до 1, например 1/3.").arg(name));
    else
        ShowVerdict(tr("%1 = «%2» — не вероятность: введите число от 0 до 1, например 1/3.").arg(name, text));
    SetMark(std::nullopt);
    field->setFocus();
    field->selectAll();
    Announce(window(), Verdict());
    return std::nullopt;
}

bool CheckPanel::Check()
{
    if (!game_)
        return false;
    const std::optional<Rational> p = Probability(pField_, QStringLiteral("p"));
    if (!p)
        return false;
    const std::optional<Rational> q = Probability(qField_, QStringLiteral("q"));
    if (!q)
        return false;

    const ProfileCheck check = CheckProfile(game_->Analysis(), atN_.n, *p, *q);
    QString text;
    if (check.equilibrium) {
        text = tr("Это равновесие: p = %1, q = %2, выигрыши %3 и %4.")
                   .arg(RationalQString(*p), RationalQString(*q), RationalQString(check.players[0].payoff),
                       RationalQString(check.players[1].payoff));
        if (exercise_ && check.piece && *check.piece < found_.size()) {
            if (found_[*check.piece])
                text += QLatin1Char(' ') + tr("Оно лежит в уже найденном множестве равновесий.");
            found_[*check.piece] = true;
        }
    } else {
        QStringList gains;
        for (std::size_t i = 0; i < check.players.size(); ++i) {
            const PlayerCheck& player = check.players[i];
            if (!player.deviation)
                continue;
            gains << tr("игроку %1 выгодно перейти на %2, его выигрыш вырастет с %3 до %4")
                         .arg(QString::number(i + 1), StrategyName(*player.deviation), RationalQString(player.payoff),
                             RationalQString(Rational(player.payoff + player.gain)));
        }
        text = tr("Это не равновесие: %1.").arg(gains.join(QStringLiteral("; ")));
    }
    ShowVerdict(text);
    SetMark(MarkOf(*p, *q, check));
    ShowCount();
    Announce(window(), exercise_ ? text + QLatin1Char(' ') + Count() : text);
    return true;
}

void CheckPanel::CheckPure(bool s11, bool s21)
{
    pField_->setText(QString::number(s11 ? 1 : 0));
    qField_->setText(QString::number(s21 ? 1 : 0));
    Check();
}

QString CheckPanel::Verdict() const
{
    return verdict_->text();
}

void CheckPanel::ShowVerdict(const QString& text)
{
    verdict_->setText(text);
    verdictArea_->verticalScrollBar()->setValue(0);
}

void CheckPanel::SetMark(std::optional<CheckMark> mark)
{
    if (!mark && !mark_)
        return;
    mark_ = std::move(mark);
    emit markChanged(mark_);
}

void CheckPanel::ShowCount()
{
    // The text first: the label appears with the new count, not the last
    // exercise's.
    foundLabel_->setText(Count());
    solutionButton_->setVisible(exercise_);
    foundLabel_->setVisible(exercise_);
}

QString CheckPanel::Count() const
{
    if (!exercise_)
        return {};
    const auto found = static_cast<int>(std::count(found_.begin(), found_.end(), true));
    const auto total = static_cast<int>(found_.size());
    return found == total ? tr("Найдены все множества равновесий: %1 из %1.").arg(total)
                          : tr("Найдено %1 из %n множеств равновесий", nullptr, total).arg(found);
}

} // namespace nash2x2
