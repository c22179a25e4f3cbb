// SPDX-License-Identifier: MIT
// The explorer's answer check: the student types p and q (or picks a pure
// profile) and is told whether that is an equilibrium of the game at n, and
// if not, who gains by deviating and how much. During an exercise it counts
// the listed sets of equilibria the student has found.
#pragma once

#include "analysis/gameatn.h"
#include "analysis/views.h"
#include "graphs/responsediagram.h"

#include <QGroupBox>
#include <QString>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace nash2x2 {

class CheckPanel : public QGroupBox {
    Q_OBJECT

public:
    explicit CheckPanel(QWidget* parent = nullptr);

    // The game and n that answers are checked against. A different game or
    // n clears the verdict and the mark and ends an exercise; the same one
    // again changes nothing.
    void SetGame(const StudiedGame& game, const GameAtN& atN);

    // Counts, from none, the listed sets of equilibria of the game set last
    // that the student's checks find. Call after SetGame.
    void StartExercise();
    void EndExercise();
    [[nodiscard]] bool InExercise() const { return exercise_; }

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
    // "Новое упражнение" clicked: the explorer makes one and calls
    // SetGame and StartExercise.
    void exerciseRequested();
    // "Показать решение" clicked; the exercise ends just after.
    void solutionRequested();
    // An exercise started or ended: the explorer hides or shows the
    // equilibria.
    void exerciseChanged(bool inExercise);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowVerdict(const QString& text);
    void SetMark(std::optional<CheckMark> mark);
    void ShowCount();
    // The probability typed in `field`, or none after saying what is wrong.
    std::optional<Rational> Probability(QLineEdit* field, const QString& name);

    std::optional<StudiedGame> game_;
    GameAtN atN_;
    std::optional<CheckMark> mark_;
    bool exercise_ = false;
    std::vector<bool> found_; // during an exercise, by index into atN_.pieces

    QLineEdit* pField_ = nullptr;
    QLineEdit* qField_ = nullptr;
    QPushButton* checkButton_ = nullptr;
    std::vector<QPushButton*> pureButtons_;
    QLabel* verdict_ = nullptr;
    QScrollArea* verdictArea_ = nullptr; // holds verdict_ in a place of its own
    QPushButton* exerciseButton_ = nullptr;
    QPushButton* solutionButton_ = nullptr;
    QLabel* foundLabel_ = nullptr;
};

} // namespace nash2x2
