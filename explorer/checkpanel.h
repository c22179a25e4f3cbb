// SPDX-License-Identifier: MIT
// The explorer's answer check: the student types p and q (or picks a pure
// profile) and is told whether that is an equilibrium of the game at n, and
// if not, who gains by deviating and how much, and whether it is a whole
// set of equilibria or a part of one. A written answer, several lines in
// the listing's notation, is graded by meaning ("Проверить решение"), each
// line's verdict beside it. During an exercise it counts what the student
// has found: the sets at n, each only when named whole, or the ranges
// answered right for an exercise for every n.
#pragma once

#include "analysis/exercise.h"
#include "analysis/exercisesession.h"
#include "analysis/game.h"
#include "analysis/gameatn.h"
#include "analysis/grading.h"
#include "graphs/responsediagram.h"

#include <QGroupBox>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

namespace nash2x2 {

class CheckPanel : public QGroupBox {
    Q_OBJECT

public:
    // Counts into `session`, which the explorer owns and which must
    // outlive the panel; without one, into a session of its own.
    explicit CheckPanel(QWidget* parent = nullptr, ExerciseSession* session = nullptr);

    // The game and n that answers are checked against. A different game or
    // n clears the verdict and the mark and ends an exercise; the same one
    // again changes nothing.
    void SetGame(const Game& game, const GameAtN& atN);

    // Counts, from none, what the student finds of the game set last: its
    // listed sets at n (AtN), or the ranges of a written answer for every n
    // (Ranges). `curvesShown`: the best-response curves show from the
    // start, and "Показать кривые" is not offered. Call after SetGame.
    void StartExercise(ExerciseKind kind = ExerciseKind::AtN, bool curvesShown = false);
    void EndExercise();
    [[nodiscard]] bool InExercise() const { return session_->Active(); }
    [[nodiscard]] ExerciseKind Kind() const { return session_->Kind(); }
    // Whether the curves are shown during the exercise (from the start, or
    // after "Показать кривые").
    [[nodiscard]] bool CurvesShown() const { return session_->CurvesShown(); }

    // Grades the answer typed, as "Проверить решение" does: during an
    // exercise as its kind asks, outside one for every n when its first
    // line names a range, else at n. False when the answer is empty.
    bool GradeAnswer();
    // Each answer line's verdict as shown beside it, in order (blank lines
    // blank), and the last grade.
    [[nodiscard]] QStringList AnswerVerdicts() const;
    [[nodiscard]] const std::optional<Grade>& LastGrade() const { return grade_; }
    // An exercise's written answer, its verdicts, its buttons and its
    // count, which the explorer places where the hidden equilibria would
    // be; a child of the panel's parent. Its controls in reading order.
    [[nodiscard]] QWidget* AnswerArea() const { return answerArea_; }
    [[nodiscard]] std::vector<QWidget*> AnswerControls() const;

    // Checks the p and q typed, as the button does; false where they are
    // not both probabilities (the verdict then says what is wrong).
    bool Check();
    // Fills in a pure profile and checks it: player 1's first or second
    // strategy (S11 or S12), player 2's (S21 or S22).
    void CheckPure(bool s11, bool s21);

    [[nodiscard]] QString Verdict() const;
    // During an exercise, how many of its sets have been found, as shown;
    // empty otherwise.
    [[nodiscard]] QString Count() const;
    [[nodiscard]] const std::optional<CheckMark>& Mark() const { return mark_; }

signals:
    // The profile to mark on the diagram, or none.
    void markChanged(std::optional<CheckMark> mark);
    // "Новое упражнение" clicked, of the kind chosen beside it: the explorer
    // makes one and calls SetGame and StartExercise.
    void exerciseRequested(nash2x2::ExerciseKind kind);
    // "Показать решение" clicked; the exercise ends just after.
    void solutionRequested();
    // "Показать кривые" clicked, a hint the count records.
    void curvesRequested();
    // An exercise started or ended here. The explorer does not listen: it
    // starts and ends its exercises itself, and hides or shows the
    // equilibria as it does.
    void exerciseChanged(bool inExercise);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowVerdict(const QString& text);
    void SetMark(std::optional<CheckMark> mark);
    void ShowCount();
    // The probability typed in `field`, or none after saying what is wrong.
    std::optional<Rational> Probability(QLineEdit* field, const QString& name);
    // The verdicts beside the answer, one per line, scrolled with it.
    void ShowAnswerVerdicts(const QStringList& verdicts);
    // The sets at n of a right line, found.
    void MarkFound(const AnswerLine& line);

    std::optional<Game> game_;
    GameAtN atN_;
    std::optional<CheckMark> mark_;
    ExerciseSession ownSession_; // used when none is given
    ExerciseSession* session_ = &ownSession_; // its sets by index into atN_.pieces
    std::optional<Grade> grade_; // the written answer's last grade

    QLineEdit* pField_ = nullptr;
    QLineEdit* qField_ = nullptr;
    QPushButton* checkButton_ = nullptr;
    std::vector<QPushButton*> pureButtons_;
    QLabel* verdict_ = nullptr;
    QScrollArea* verdictArea_ = nullptr; // holds verdict_ in a place of its own
    QPushButton* exerciseButton_ = nullptr;
    QPushButton* solutionButton_ = nullptr;
    QLabel* foundLabel_ = nullptr;
    QComboBox* kindBox_ = nullptr;
    QPushButton* curvesButton_ = nullptr;
    QWidget* answerArea_ = nullptr;
    QPlainTextEdit* answerEdit_ = nullptr;
    QPlainTextEdit* answerVerdicts_ = nullptr;
    QPushButton* gradeButton_ = nullptr;
};

} // namespace nash2x2
