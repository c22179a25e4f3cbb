// SPDX-License-Identifier: MIT
// The explorer: the game just calculated, at a concrete n that the student
// moves with a field and a slider. It shows the ranges of n and what their
// equilibria are, the large best-response diagram with every equilibrium
// marked, the equilibria at n with both players' payoffs, and the
// derivation. The main window creates it when it first opens.
#pragma once

#include "analysis/gameatn.h"
#include "analysis/gamestate.h"
#include "analysis/views.h"
#include "window/windowservices.h"

#include <QString>
#include <QWidget>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSlider;
class QTableWidget;

namespace nash2x2 {

class DiagramView;
class RangeMap;

class ExploreWindow : public QWidget {
    Q_OBJECT

public:
    // Saving the diagram asks and reports through `services`.
    explicit ExploreWindow(WindowServices services = {}, QWidget* parent = nullptr);

    // A new game, shown at n = B21 - 1.
    void SetGame(const AnalysedGame& game);
    void SetN(const Rational& n);

    [[nodiscard]] const GameState& State() const { return game_.State(); }
    [[nodiscard]] const Rational& N() const { return n_; }
    [[nodiscard]] const GameAtN& Game() const { return atN_; }

    // The line the command line prints for this game at this n, as the
    // copy key puts it on the clipboard.
    [[nodiscard]] QString LineText() const;
    void CopyLine();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Fits the slider and the map to game_ and shows it at n = B21 - 1.
    void StartGame();
    void OnNEdited(const QString& text);
    void OnSliderMoved(int value);
    void StepN(int step);
    // Shows n everywhere but in the field, whose text the user may be typing.
    void Show();
    void ShowField();
    void ShowError(const QString& message);
    void FillEquilibria();

    AnalysedGame game_; // analysed once per game; each n only evaluates it
    Rational n_;
    GameAtN atN_;
    // The slider's whole numbers, as offsets from B21: wide enough for every
    // range and for p* to move well away from 0.
    std::int64_t sliderReach_ = 10;
    int wheelAngle_ = 0; // the wheel's turn not yet taken as steps

    QLineEdit* nField_ = nullptr;
    QLabel* nError_ = nullptr;
    QSlider* slider_ = nullptr;
    RangeMap* rangeMap_ = nullptr;
    DiagramView* diagram_ = nullptr;
    QTableWidget* equilibriaTable_ = nullptr;
    QPlainTextEdit* derivationText_ = nullptr;
};

} // namespace nash2x2
