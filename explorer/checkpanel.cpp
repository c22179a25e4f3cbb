// SPDX-License-Identifier: MIT
#include "explorer/checkpanel.h"

#include "analysis/answer.h"
#include "analysis/errors.h"
#include "analysis/gradetexts.h"
#include "analysis/profilecheck.h"
#include "analysis/texts.h"
#include "documents/translations.h"
#include "explorer/accessibility.h"
#include "explorer/controltexts.h"
#include "graphs/rationaltext.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QTextDocument>

#include <algorithm>
#include <string>
#include <utility>
#include <variant>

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

// One button of the pure row. The two flags say whether each player's first strategy is played for
// certain, and CheckPure turns them into 1 or 0: {true, false} is p = 1, q = 0.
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
// The lines of a written answer seen at once; more scroll.
constexpr int AnswerLines = 3;

// Whether the grading's reasons are said in English: they are written in
// both languages in the analysis, which has no Qt translation.
bool EnglishReasons()
{
    //: The language the grading's reasons are written in: "ru" or "en".
    return QCoreApplication::translate("CheckPanel", "ru") == QLatin1String("en");
}

// Tells a single equilibrium from a segment or a rectangle of them: neither interval has any
// width. A piece with p = 0 and q from 0 to 1/3 is not a point, so during an exercise Check does
// not credit it from one typed profile.
bool IsPoint(const ExactPiece& piece)
{
    return piece.p.low == piece.p.high && piece.q.low == piece.q.high;
}

} // namespace

// Builds the controls in two places: the fields, the pure profiles, the verdict and the exercise's
// start lie in this group box, while answerArea_ becomes a child of `parent` and is not added to
// this layout. Checking and grading stay disabled until SetGame brings a game. A session passed in
// is used through its pointer and must outlive the panel; without one the panel uses its own.
CheckPanel::CheckPanel(QWidget* parent, ExerciseSession* session)
    : QGroupBox(tr("Проверить ответ"), parent)
    , session_(session ? session : &ownSession_)
{
    // Both probability fields are made alike. The width is that of twelve zeros, so it follows the
    // font, and Enter in either field runs Check on the pair.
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
        // `profile` is copied into the lambda, so a later click does not depend on the loop's
        // reference.
        connect(button, &QPushButton::clicked, this, [this, profile] { CheckPure(profile.s11, profile.s21); });
        pure->addWidget(button);
        pureButtons_.push_back(button);
    }
    pure->addStretch();

    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("checkVerdict"));
    verdict_->setWordWrap(true);
    verdict_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Probability quotes what the user typed, so the label must not take characters such as "<b>"
    // for markup.
    verdict_->setTextFormat(Qt::PlainText);
    verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The name stays the text, which a screen reader reads when it changes.
    verdict_->setAccessibleDescription(tr("Результат проверки"));

    kindBox_ = new QComboBox(this);
    kindBox_->setObjectName(QStringLiteral("exerciseKind"));
    // The item's data carries the kind, so neither the order nor the translation of the captions
    // matters: the exercise button reads the data back, and StartExercise finds the item by it.
    kindBox_->addItem(tr("для всех n"), static_cast<int>(ExerciseKind::Ranges));
    kindBox_->addItem(tr("при одном n"), static_cast<int>(ExerciseKind::AtN));
    kindBox_->setAccessibleName(tr("Вид упражнения"));
    SetHint(kindBox_,
        tr("Что спрашивает новое упражнение: равновесия для всех n с диапазонами n или равновесия при одном n."));
    exerciseButton_ = new QPushButton(tr("Новое упражнение"), this);
    exerciseButton_->setObjectName(QStringLiteral("exerciseButton"));
    SetHint(exerciseButton_,
        tr("Случайная игра выбранного вида: найдите все её равновесия и запишите их в ответе. Равновесия и "
           "кривые наилучших ответов на рисунке скрыты до конца упражнения."));
    // A request and nothing more: the panel's own state changes when StartExercise is called.
    connect(exerciseButton_, &QPushButton::clicked, this,
        [this] { emit exerciseRequested(static_cast<ExerciseKind>(kindBox_->currentData().toInt())); });
    solutionButton_ = new QPushButton(tr("Показать решение"), this);
    solutionButton_->setObjectName(QStringLiteral("solutionButton"));
    SetHint(solutionButton_, tr("Показать все равновесия упражнения и закончить его."));
    connect(solutionButton_, &QPushButton::clicked, this, [this] {
        // The button hides with the exercise: the focus stays beside it
        // rather than going back to the window's first control.
        if (solutionButton_->hasFocus())
            exerciseButton_->setFocus(Qt::OtherFocusReason);
        // Sent before EndExercise, so a directly connected listener still finds the exercise
        // running; exerciseChanged(false) follows.
        emit solutionRequested();
        EndExercise();
    });
    curvesButton_ = new QPushButton(tr("Показать кривые")); // in the answer's area, below
    curvesButton_->setObjectName(QStringLiteral("curvesButton"));
    SetHint(curvesButton_,
        tr("Подсказка: показать кривые наилучших ответов и q*, p* на рисунке. Итог упражнения отметит её."));
    connect(curvesButton_, &QPushButton::clicked, this, [this] {
        if (curvesButton_->hasFocus())
            exerciseButton_->setFocus(Qt::OtherFocusReason);
        // The session is told first: ShowCount sets this button's visibility from CurvesShown, and
        // Count looks at CurvesHinted for its closing note.
        session_->ShowCurves();
        ShowCount();
        emit curvesRequested();
        Announce(window(), tr("Кривые наилучших ответов показаны.") + QLatin1Char(' ') + Count());
    });
    foundLabel_ = new QLabel(this);
    foundLabel_->setObjectName(QStringLiteral("exerciseFound"));
    foundLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A line of its own under the buttons, kept while no exercise runs, so
    // that nothing moves when one starts or the count changes.
    QSizePolicy keepPlace = solutionButton_->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    solutionButton_->setSizePolicy(keepPlace);
    // Read afresh from each widget, since a label's policy differs from a button's; the retain
    // flag is the one thing changed.
    keepPlace = foundLabel_->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    foundLabel_->setSizePolicy(keepPlace);
    keepPlace = curvesButton_->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    curvesButton_->setSizePolicy(keepPlace);

    // The written answer, and each line's verdict on the same line beside
    // it: neither wraps, and they scroll together.
    // Alone (in a test) the panel holds it itself.
    answerArea_ = new QWidget(parent != nullptr ? parent : this);
    answerArea_->setObjectName(QStringLiteral("answerArea"));
    auto* answerLabel = new QLabel(tr("&Ответ:"), answerArea_);
    answerEdit_ = new QPlainTextEdit(answerArea_);
    answerEdit_->setObjectName(QStringLiteral("answerEdit"));
    answerEdit_->setAccessibleName(tr("Ответ"));
    SetHint(answerEdit_,
        tr("Равновесия в записи списка, по строке на диапазон n, например «E=  (s11;s22),  (s12;s21),  0<n<4», "
           "или при одном n множества: «(s12;q*s21+(1-q)*s22, q[0;1/3])». Ctrl+Enter проверяет решение."));
    answerLabel->setBuddy(answerEdit_);
    answerVerdicts_ = new QPlainTextEdit(answerArea_);
    answerVerdicts_->setObjectName(QStringLiteral("answerVerdicts"));
    answerVerdicts_->setReadOnly(true);
    // Set after setReadOnly, which resets these flags to selection by mouse; the keyboard flag
    // lets a user without a mouse move through the verdicts and copy them.
    answerVerdicts_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    answerVerdicts_->setAccessibleName(tr("Оценка строк ответа"));
    SetHint(answerVerdicts_, tr("Оценка каждой строки ответа, на той же строке: верно или почему неверно."));
    for (QPlainTextEdit* edit : {answerEdit_, answerVerdicts_}) {
        // Tab leaves the box instead of typing a tab character, so the keyboard can get past the
        // answer.
        edit->setTabChangesFocus(true);
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        // The text lines plus the frame and the document's margin, above and below. With a line
        // spacing of 16, a frame of 1 and a margin of 4 this gives 3 * 16 + 2 * 5 = 58.
        edit->setMinimumHeight(AnswerLines * edit->fontMetrics().lineSpacing()
            + 2 * (edit->frameWidth() + static_cast<int>(edit->document()->documentMargin())));
    }
    // The two bars drive each other. This does not loop, because setValue with the value a bar
    // already has sends no valueChanged.
    connect(answerEdit_->verticalScrollBar(), &QScrollBar::valueChanged, answerVerdicts_->verticalScrollBar(),
        &QScrollBar::setValue);
    connect(answerVerdicts_->verticalScrollBar(), &QScrollBar::valueChanged, answerEdit_->verticalScrollBar(),
        &QScrollBar::setValue);
    answerEdit_->installEventFilter(this);
    gradeButton_ = new QPushButton(tr("Проверить решение"), answerArea_);
    gradeButton_->setObjectName(QStringLiteral("gradeButton"));
    SetHint(gradeButton_,
        tr("Проверить записанный ответ по смыслу: каждая строка получает оценку, а итог — сколько диапазонов "
           "или множеств найдено верно."));
    connect(gradeButton_, &QPushButton::clicked, this, &CheckPanel::GradeAnswer);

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
    // Has to follow setWidget, which turns the background fill on for the widget it takes; with it
    // off here and on the viewport, the group box shows through.
    verdict_->setAutoFillBackground(false);
    verdictArea_->setFixedHeight(
        VerdictLines * verdict_->fontMetrics().lineSpacing() + 2 * verdict_->margin() + verdictArea_->frameWidth() * 2);

    auto* exercise = new QHBoxLayout;
    exercise->addWidget(kindBox_);
    exercise->addWidget(exerciseButton_);
    exercise->addStretch();

    // The answer under the diagram: its caption, the answer and its
    // verdicts side by side, then its button and the hint's.
    auto* answerTop = new QHBoxLayout;
    answerTop->addWidget(gradeButton_);
    // The buttons and the count label made before answerArea_ move into it here. This has to
    // happen before ShowCount runs below, since showing a button that has no parent would open it
    // as a window of its own.
    curvesButton_->setParent(answerArea_);
    answerTop->addWidget(curvesButton_);
    answerTop->addStretch();
    auto* answer = new QHBoxLayout;
    answer->addWidget(answerEdit_, 1);
    answer->addWidget(answerVerdicts_, 1);
    auto* answerLayout = new QVBoxLayout(answerArea_);
    answerLayout->setContentsMargins(0, 0, 0, 0);
    answerLayout->addWidget(answerLabel);
    answerLayout->addLayout(answer, 1);
    answerLayout->addLayout(answerTop);
    // The exercise's end, and its count: what the answer and the checks
    // have found.
    auto* solution = new QHBoxLayout;
    solutionButton_->setParent(answerArea_);
    solution->addWidget(solutionButton_);
    solution->addStretch();
    answerLayout->addLayout(solution);
    foundLabel_->setParent(answerArea_);
    answerLayout->addWidget(foundLabel_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(entry);
    layout->addWidget(pureLabel);
    layout->addLayout(pure);
    layout->addWidget(verdictArea_);
    layout->addLayout(exercise);

    // Without a game there is nothing to check against; SetGame enables these controls, the pure
    // buttons and the grading button. The exercise button stays enabled.
    for (QWidget* control :
        {static_cast<QWidget*>(pField_), static_cast<QWidget*>(qField_), static_cast<QWidget*>(checkButton_)})
        control->setEnabled(false);
    for (QPushButton* button : pureButtons_)
        button->setEnabled(false);
    gradeButton_->setEnabled(false);
    ShowCount();
    for (QPushButton* button : findChildren<QPushButton*>())
        button->installEventFilter(this);
    // When `parent` is given, answerArea_ lies outside this panel and the search above misses its
    // buttons. When the panel stands alone both loops find them, but Qt keeps a single entry for a
    // filter installed twice, so one Enter is still one click.
    for (QPushButton* button : answerArea_->findChildren<QPushButton*>())
        button->installEventFilter(this);
}

// Receives the events of answerEdit_ and of the push buttons, on which the constructor installed
// it. A handled key returns true and goes no further, so Ctrl+Enter adds no line to the answer;
// the rest goes on to the base class.
bool CheckPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Ctrl+Enter in the answer grades it; Enter alone begins a new line.
    if (watched == answerEdit_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the number pad carries KeypadModifier, which is masked out so that both Enter
        // keys work. Further modifiers are not accepted: Ctrl+Shift+Enter does not grade.
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier
            && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            GradeAnswer();
            return true;
        }
    }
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

// Takes the game and its equilibria at the current n. The same payoffs with the same n change
// nothing, so a running exercise and its verdicts survive a repeated call. Anything else ends the
// exercise, because the session counts sets by their index in the old atN_.pieces; StartExercise
// therefore has to come after SetGame for the exercise's game.
void CheckPanel::SetGame(const Game& game, const GameAtN& atN)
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
    gradeButton_->setEnabled(true);
    grade_.reset();
    // The written answer stays in its box and can be graded against the new game; its verdicts and
    // the stored grade belonged to the old one.
    ShowAnswerVerdicts({});
}

// Begins an exercise on the game and n last given to SetGame, or replaces the running one, and
// empties the answer, the verdicts and the mark left from earlier work.
void CheckPanel::StartExercise(ExerciseKind kind, bool curvesShown)
{
    // Read before Start changes it: when one exercise replaces another, exerciseChanged(true) is
    // not sent a second time.
    const bool started = !session_->Active();
    // The number of ranges to find comes from grading an empty answer, whose total is taken for
    // the session; without a game it is 0. The number of sets is simply the number of pieces at
    // this n.
    session_->Start(kind, atN_.pieces.size(),
        game_ ? GradeForEveryN(game_->Analysis(), {}, Disclosure::Hidden).total : 0, curvesShown);
    // The next one, by default, of the same kind.
    kindBox_->setCurrentIndex(kindBox_->findData(static_cast<int>(kind)));
    grade_.reset();
    answerEdit_->clear();
    // The notation, shown in the empty box until the student types: the
    // sample on a line of its own, as an answer line is written.
    answerEdit_->setPlaceholderText(kind == ExerciseKind::Ranges
            ? tr("Например:\nE=  (s11;s22),  (s12;s21),  0<n<4")
            : tr("Например:\n(s11;s21),  (s12;q*s21+(1-q)*s22, q[0;1/3])"));
    ShowAnswerVerdicts({});
    ShowVerdict({});
    SetMark(std::nullopt);
    ShowCount();
    if (started)
        emit exerciseChanged(true);
}

// May be called whether or not an exercise runs, as SetGame does: a false from End stops it before
// the signal. The answer, its verdicts and the mark are left as they are, so the student can
// compare them with the solution.
void CheckPanel::EndExercise()
{
    if (!session_->End())
        return;
    ShowCount();
    emit exerciseChanged(false);
}

// Reads one field as an exact fraction, so 1/3 is checked as 1/3 and not as a rounded decimal. A
// failure is reported in full here, with the verdict, the mark, the focus and the announcement,
// and the caller just has to stop when nothing comes back.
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
    // Both ends are allowed, being the pure strategies. A number out of range, such as 3/2, gets
    // the same message as text that cannot be read.
    if (value && *value >= 0 && *value <= 1)
        return value;
    if (text.isEmpty())
        ShowVerdict(tr("Введите %1: вероятность от 0 до 1, например 1/3.").arg(name));
    else
        ShowVerdict(tr("%1 = «%2» — не вероятность: введите число от 0 до 1, например 1/3.").arg(name, text));
    SetMark(std::nullopt);
    // The focus moves before Announce, which speaks through the focused control. Moved afterwards,
    // it would take the message away from the control that had just received it. The selection
    // lets the next typing replace the wrong value.
    field->setFocus();
    field->selectAll();
    Announce(window(), Verdict());
    return std::nullopt;
}

// Judges the typed profile at the current n. True means that a verdict on the profile was given,
// whichever it was; false means that there is no game or that a field held no probability.
bool CheckPanel::Check()
{
    if (!game_)
        return false;
    // The fields are read one after the other, so with both wrong the user hears about p alone and
    // the focus stays there.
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
        // The piece's index serves both for atN_.pieces and as the set's number in the session,
        // hence the test against the size.
        if (check.piece && *check.piece < atN_.pieces.size()) {
            const std::size_t piece = *check.piece;
            // In an exercise where p = 0 and q from 0 to 1/3 is one set, typing p = 0, q = 0 is
            // confirmed as an equilibrium but not counted. In the other branch the FindSet call is
            // not a mere question: it passes the set to the session, and its answer decides
            // whether the note is added.
            if (InExercise() && !IsPoint(atN_.pieces[piece])) {
                // Only the whole set counts: named in the answer.
                text += QLatin1Char(' ')
                    + tr("Но это не целое множество равновесий, а часть множества %1: засчитывается только "
                         "множество целиком, записанное в ответе.")
                          .arg(QString::fromStdString(PieceTextsAtN(atN_)[piece]));
            } else if (session_->FindSet(piece)) {
                text += QLatin1Char(' ') + tr("Оно лежит в уже найденном множестве равновесий.");
            }
        }
    } else {
        QStringList gains;
        // Both players may gain by deviating; each one who does gets a clause, and a player
        // without a deviation is skipped.
        for (std::size_t i = 0; i < check.players.size(); ++i) {
            const PlayerCheck& player = check.players[i];
            if (!player.deviation)
                continue;
            // The new payoff is the present one plus the gain: a payoff of 1 with a gain of 1/2 is
            // told as a rise from 1 to 3/2.
            gains << tr("игроку %1 выгодно перейти на %2, его выигрыш вырастет с %3 до %4")
                         .arg(QString::number(i + 1), StrategyName(*player.deviation), RationalQString(player.payoff),
                             RationalQString(Rational(player.payoff + player.gain)));
        }
        text = tr("Это не равновесие: %1.").arg(gains.join(QStringLiteral("; ")));
    }
    ShowVerdict(text);
    SetMark(MarkOf(*p, *q, check));
    // Comes after FindSet, which may have changed the count.
    ShowCount();
    // On screen the count has its own label, away from the focus, so it is added to the spoken
    // text.
    Announce(window(), InExercise() ? text + QLatin1Char(' ') + Count() : text);
    return true;
}

// Goes through the fields rather than straight to the check, so they show the profile being judged
// and a button gives the same verdict as typing it.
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
    // A long verdict may have been scrolled down; the next one is shown from its first line.
    verdictArea_->verticalScrollBar()->setValue(0);
}

// Stores the mark and tells the listeners. Clearing a mark that is not there sends nothing, so
// callers clear it freely; setting one is sent even when it equals the last.
void CheckPanel::SetMark(std::optional<CheckMark> mark)
{
    if (!mark && !mark_)
        return;
    mark_ = std::move(mark);
    emit markChanged(mark_);
}

// Brings the label and the two buttons in line with the session. The session does not call it, so
// each step that changes the count or the curves calls it afterwards.
void CheckPanel::ShowCount()
{
    // The text first: the label appears with the new count, not the last
    // exercise's.
    foundLabel_->setText(Count());
    solutionButton_->setVisible(InExercise());
    // Follows the session's curves alone, unlike the other two, which are seen only during an
    // exercise.
    curvesButton_->setVisible(!session_->CurvesShown());
    foundLabel_->setVisible(InExercise());
}

// The progress line, used both for the label and for announcements; empty when no exercise runs.
// It counts ranges or sets, depending on the exercise's kind.
QString CheckPanel::Count() const
{
    if (!InExercise())
        return {};
    QString count;
    if (Kind() == ExerciseKind::Ranges) {
        count = tr("Верных диапазонов: %1 из %2.")
                    .arg(QString::number(session_->RangesRight()), QString::number(session_->Ranges()));
    } else {
        // Converted to int because the plural form of tr takes its number as one.
        const auto found = static_cast<int>(session_->SetsFound());
        const auto total = static_cast<int>(session_->Sets());
        // With 1 of 3 found, tr puts the 3 in place of %n and picks the plural form by it, then
        // arg puts in the 1. With all 3 found, one arg fills both places of %1: "3 из 3".
        count = found == total ? tr("Найдены все множества равновесий: %1 из %1.").arg(total)
                               : tr("Найдено %1 из %n множеств равновесий", nullptr, total).arg(found);
    }
    return session_->CurvesHinted() ? count + QLatin1Char(' ') + tr("(кривые показаны)") : count;
}

// Puts the verdicts beside the answer, one for each of its lines. Replacing the text sends the box
// to its top, and the linked scroll bars would drag the answer along, so the answer's position is
// read first and set again afterwards.
void CheckPanel::ShowAnswerVerdicts(const QStringList& verdicts)
{
    const int scrolled = answerEdit_->verticalScrollBar()->value();
    answerVerdicts_->setPlainText(verdicts.join(QLatin1Char('\n')));
    answerVerdicts_->verticalScrollBar()->setValue(scrolled);
}

// In the order they stand on screen: the two boxes from left to right, the buttons under them,
// then the solution's. The widgets remain owned by their parent.
std::vector<QWidget*> CheckPanel::AnswerControls() const
{
    return {answerEdit_, answerVerdicts_, gradeButton_, curvesButton_, solutionButton_};
}

// Entry i belongs to line i of the answer, and a blank line has an empty entry. With no verdicts
// the list holds one empty text and is not itself empty.
QStringList CheckPanel::AnswerVerdicts() const
{
    return answerVerdicts_->toPlainText().split(QLatin1Char('\n'));
}

// Credits the sets of a line judged right, by finding each among the equilibria at the current n.
// The line's bounds may depend on n, so they are worked out for atN_.n before comparing.
void CheckPanel::MarkFound(const AnswerLine& line)
{
    for (const AnswerSet& set : line.sets) {
        const std::optional<Rational> pLow = set.pLow.At(atN_.n);
        const std::optional<Rational> pHigh = set.pHigh.At(atN_.n);
        const std::optional<Rational> qLow = set.qLow.At(atN_.n);
        const std::optional<Rational> qHigh = set.qHigh.At(atN_.n);
        for (std::size_t i = 0; i < atN_.pieces.size(); ++i) {
            const ExactPiece& piece = atN_.pieces[i];
            // All four ends must agree exactly: for a piece with q from 0 to 1/3, q[0;1/3] counts
            // and q[0;1/4] does not. A bound that has no value at this n equals no number, so its
            // set finds no match.
            if (pLow == piece.p.low && pHigh == piece.p.high && qLow == piece.q.low && qHigh == piece.q.high)
                session_->FindSet(i);
        }
    }
}

// Grades the written answer: reads the lines that are not blank, chooses between grading for every
// n and at this n, puts each verdict beside its line and sums up in the verdict label. False means
// that there was no game or no text; a graded answer returns true even when it is wrong.
bool CheckPanel::GradeAnswer()
{
    if (!game_)
        return false;
    const QStringList lines = answerEdit_->toPlainText().split(QLatin1Char('\n'));
    std::vector<NumberedAnswerLine> answer;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::string line = lines[i].toStdString();
        // The number is the line's place in the box with blank lines counted, so that its verdict
        // lands beside it: for a text, a blank and a text the numbers are 1 and 3.
        if (!IsBlankLine(line))
            answer.push_back({static_cast<std::size_t>(i) + 1, ReadAnswerLine(line)});
    }
    if (answer.empty()) {
        ShowAnswerVerdicts({});
        ShowVerdict(tr("Запишите ответ: по строке списка равновесий на каждый диапазон n или множества при этом n."));
        SetMark(std::nullopt);
        Announce(window(), Verdict());
        return false;
    }
    const bool exercise = InExercise();
    bool forEveryN = exercise && Kind() == ExerciseKind::Ranges;
    // Outside an exercise the first written line decides. At n = 2, a first line with the range
    // 0<n<4 or n=3 is graded for every n, while one with n=2, with no range, or that could not be
    // read is graded at this n.
    if (!exercise) {
        const auto* first = std::get_if<AnswerLine>(&answer.front().reading);
        forEveryN = first && first->range
            && !(first->range->low && first->range->high && *first->range->low == *first->range->high
                && *first->range->low == atN_.n);
    }
    // The graders are asked to hide during an exercise and to tell in full otherwise; the same
    // value goes to either of them.
    const Disclosure disclosure = exercise ? Disclosure::Hidden : Disclosure::Full;
    const GameAnalysis& analysis = game_->Analysis();
    grade_ = forEveryN ? GradeForEveryN(analysis, answer, disclosure) : GradeAtN(analysis, atN_.n, answer, disclosure);
    // Ranges reach the session as one number for the whole answer, whereas sets are credited line
    // by line through MarkFound.
    if (exercise && forEveryN)
        session_->SetRangesRight(grade_->right);

    const bool english = EnglishReasons();
    // Handed to ReasonText when grading was at this n; for every n there is no single value to
    // give.
    const std::optional<Rational> n = forEveryN ? std::nullopt : std::optional<Rational>(atN_.n);
    QStringList verdicts(lines.size());
    QStringList said;
    // Grade j is taken to belong to answer[j], so the graders have to keep the order of the lines
    // they were given.
    for (std::size_t j = 0; j < grade_->lines.size(); ++j) {
        const LineGrade& line = grade_->lines[j];
        const QString reason = QString::fromStdString(ReasonText(line.reason, english, n));
        QString verdict;
        switch (line.verdict) {
        case Verdict::Right:
            verdict = tr("верно");
            // In an exercise on ranges the count is in ranges, so a right line there credits no
            // sets.
            if (exercise && Kind() == ExerciseKind::AtN) {
                if (const auto* read = std::get_if<AnswerLine>(&answer[j].reading))
                    MarkFound(*read);
            }
            break;
        case Verdict::Wrong:
            verdict = tr("неверно: %1").arg(reason);
            break;
        case Verdict::Unread:
            verdict = tr("не прочитана: %1").arg(reason);
            break;
        }
        verdicts[static_cast<qsizetype>(line.number) - 1] = verdict;
        said << tr("Строка %1: %2.").arg(QString::number(line.number), verdict);
    }
    ShowAnswerVerdicts(verdicts);

    QStringList summary;
    if (grade_->AllRight())
        summary << tr("Решение верно.");
    summary << (forEveryN ? tr("Верных диапазонов: %1 из %2.") : tr("Найдено множеств: %1 из %2."))
                   .arg(QString::number(grade_->right), QString::number(grade_->total));
    // The gaps and the missing sets are shown just as the grader returned them; nothing is held
    // back at this point, so `disclosure` above is where that is controlled.
    for (const std::string& gap : grade_->uncovered)
        summary << tr("%1: нет ни в одной строке.").arg(QString::fromStdString(gap));
    for (const std::string& set : grade_->missingSets)
        summary << tr("Не найдено: %1.").arg(QString::fromStdString(set));
    if (session_->CurvesHinted())
        summary << tr("(кривые показаны)");
    ShowVerdict(summary.join(QLatin1Char(' ')));
    // The verdict now speaks of a whole answer, so the mark of a profile checked earlier no longer
    // belongs to it.
    SetMark(std::nullopt);
    ShowCount();
    said << Verdict();
    // The line verdicts and the summary go out as one text: a second announcement would replace
    // the first in the focused control's description.
    Announce(window(), said.join(QLatin1Char(' ')));
    return true;
}

} // namespace nash2x2
