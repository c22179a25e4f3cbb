// SPDX-License-Identifier: MIT
// The explorer: any game whose eight payoffs are affine in n, at a concrete
// n that the student moves with a field and a slider. It shows the game's
// payoffs (editable, each an expression in n), the ranges of n and what
// their equilibria are, the large best-response diagram with every
// equilibrium marked, the equilibria at n with both players' payoffs, and
// the derivation. The main window creates it when it first opens.
//
// Where a new game starts when no n is given: a seven-payoff game at
// B21 - 1, as before; any other game at a whole number inside its first
// bounded range of n, nearest that range's middle (the middle itself when
// no whole number fits), else one below its only breakpoint, else 0.
//
// The slider's scale: see analysis/sliderscale.h.
#pragma once

#include "analysis/exercise.h"
#include "analysis/exercisesession.h"
#include "analysis/game.h"
#include "analysis/gameatn.h"
#include "analysis/sevenpayoffs.h"
#include "analysis/sliderscale.h"
#include "documents/windowservices.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSlider;
class QStackedWidget;
class QTableWidget;
class QTimer;
class QVBoxLayout;

namespace nash2x2 {

class CheckPanel;
class DiagramView;
class RangeMap;

class ExploreWindow : public QWidget {
    Q_OBJECT

public:
    // Saving the diagram asks and reports through `services`.
    explicit ExploreWindow(WindowServices services = {}, QWidget* parent = nullptr);

    // A new game, shown at n, or where the game starts (see above) when
    // none is given; the payoff fields show it.
    void SetGame(const Game& game, std::optional<Rational> n = std::nullopt);
    void SetN(const Rational& n);

    [[nodiscard]] const Game& Studied() const { return game_; }
    [[nodiscard]] Rational N() const { return n_; }
    [[nodiscard]] const GameAtN& AtCurrentN() const { return atN_; }
    // Where n is placed with no n given.
    [[nodiscard]] static Rational StartN(const Game& game);

    // The line the command line prints for this game at this n.
    [[nodiscard]] QString LineText() const;
    // The command that asks the command line for this game at this n
    // ("nash2x2 --n 3 '(n-4)/2' …"), each argument quoted for a POSIX shell
    // where it needs it: the seven payoffs of a seven-payoff game, else the
    // eight.
    [[nodiscard]] QString CommandText() const;
    // What the copy key puts on the clipboard: the command, then what the
    // command line prints for it, each line with its newline. Nothing while
    // the answers are hidden.
    void CopyLine();

    // For exercises: no equilibria anywhere (no rows, no marks on the
    // diagram, no derivation, no words or types on the strip, nothing to
    // copy); the ranges' texts stay.
    void SetAnswersHidden(bool hidden);
    [[nodiscard]] bool AnswersHidden() const { return answersHidden_; }

    // A practice game of MakeExercise(seed, kind, type), the one --grade
    // --exercise grades, with its answers hidden, or one of a random seed;
    // the best-response curves and q*, p* are hidden too unless `curves`,
    // until "Показать кривые". The answer check counts what is found, and
    // "Показать решение" shows everything again. The game and n stay fixed
    // until then.
    void StartExercise(std::optional<std::uint64_t> seed = std::nullopt, ExerciseKind kind = ExerciseKind::Ranges,
        std::optional<GameType> type = std::nullopt, bool curves = false);
    // Whether the diagram hides the best-response curves and q*, p*.
    [[nodiscard]] bool CurvesHidden() const { return !session_.CurvesShown(); }

    // The slider's value for n, and the n a slider value stands for.
    [[nodiscard]] int SliderValueOf(const Rational& n) const;
    [[nodiscard]] Rational NOfSlider(int value) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Fits the slider and the map to game_.
    void FitSlider();
    void OnNEdited(const QString& text);
    // Enter in the n field, and the pause after a text that cannot become a
    // value: its message, if it is not one.
    void ShowNErrorNow();
    void OnSliderMoved(int value);
    void OnRangeChosen(std::size_t index);
    void StepN(int step);
    // The next breakpoint that --n accepts above (direction 1) or below
    // (-1) n, if any.
    void JumpToBreakpoint(int direction);
    // Reads the eight payoff fields: on success a new game at the same n,
    // else the fields that fail are marked and why is shown.
    void ApplyPayoffs();
    void ShowPayoffs();
    // Shows n everywhere but in the field, whose text the user may be typing.
    void Show();
    void ShowField();
    void ShowError(const QString& message);
    void FillEquilibria();
    // Moves and shrinks the window as needed to lie on its screen.
    void FitToScreen();
    // The answers hidden or shown, without showing them yet.
    void HideAnswers(bool hidden);
    // Ends an exercise under way: the answers shown again (by the next
    // Show()) and the game's and n's controls free.
    void EndExercise();
    // The game's and n's controls locked while an exercise lasts, and the
    // exercise's answer area in place of the equilibria.
    void ShowExerciseMode();
    // While an exercise lasts, its game and n are fixed: the keys and the
    // strip that move n do nothing.
    [[nodiscard]] bool InExercise() const;
    // During an exercise for every n the strip, whose ranges are its
    // answer, is hidden, and n is said without its range.
    [[nodiscard]] bool RangesHidden() const;
    void ShowStrip();
    // What the diagram shows, with the answers shown or hidden.
    [[nodiscard]] QString DiagramHint() const;
    // n, its range and, unless hidden, its equilibria and the game's type
    // there, in a line; AnnounceChange says it where the user is.
    [[nodiscard]] QString ChangeSummary() const;
    void AnnounceChange();

    WindowServices services_; // for saving the report and the LaTeX document
    Game game_; // analysed once per game; each n only evaluates it
    Rational n_;
    GameAtN atN_;
    SliderScale sliderScale_; // n <-> the slider's value, fitted to game_
    int wheelAngle_ = 0; // the wheel's turn not yet taken as steps
    int tableRow_ = -1; // the table's current row when the focus left it
    // The exercise under way, if any: its mode and what has been found.
    // The check panel counts into it; only the explorer starts and ends it.
    ExerciseSession session_;
    bool answersHidden_ = false;
    bool fitted_ = false; // placed on the screen at the first show

    QLineEdit* nField_ = nullptr;
    QLabel* nError_ = nullptr;
    QTimer* nErrorTimer_ = nullptr;
    QSlider* slider_ = nullptr;
    RangeMap* rangeMap_ = nullptr;
    DiagramView* diagram_ = nullptr;
    std::array<QLineEdit*, 8> payoffFields_{}; // A11 B11 A12 B12 A21 B21 A22 B22
    QLabel* payoffError_ = nullptr;
    QTableWidget* equilibriaTable_ = nullptr;
    QPlainTextEdit* derivationText_ = nullptr;
    CheckPanel* checkPanel_ = nullptr;
    QStackedWidget* answerStack_ = nullptr; // the equilibria and derivation, or an exercise's answer
    QAction* saveReport_ = nullptr;
    QAction* saveLatex_ = nullptr;
    // The right-hand column: the payoffs, the equilibria, the derivation.
    QVBoxLayout* side_ = nullptr;
};

} // namespace nash2x2
