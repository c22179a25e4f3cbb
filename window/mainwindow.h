// SPDX-License-Identifier: MIT
// The program's window. Map of the program:
//   analysis/  the game, reading the payoffs, the equilibrium pieces, the
//              game at a concrete n, and texts.h, the one home of every text
//              the analysis writes (plain C++);
//   graphs/    the diagrams' canvas, the empty frame and the best-response
//              curves (Qt Gui);
//   window/    this window: its controls (one table in layout.cpp, the only
//              place that knows the controls' object names), the texts and
//              hints they show (controltexts.cpp), and the handlers that tie
//              analysis and graphs to them;
//   cli/       the command line's Qt-free core: arguments, JSON, batch;
//   app/       the one main(): command line or window, decided before any
//              widget exists.
// The window has two modes, expressed only by the controls' states: input
// (payoff fields enabled, listing and view buttons hidden) and result.
#pragma once

#include "analysis/gamestate.h"
#include "window/layout.h"

#include <QWidget>

#include <cstddef>

namespace nash2x2 {

class MainWindow : public QWidget {
public:
    explicit MainWindow(QWidget* parent = nullptr);

    [[nodiscard]] const GameState& State() const { return state_; }

    // The handlers, one per action.
    void OnShowPlayerOneView(); // "Показать p(q)"
    void OnShowResponseView(std::size_t view); // the three q(p) views, in button order
    void OnShowAbout();
    void OnHideAbout();
    void OnExit();
    void OnCalculate();
    void OnChangeData();

    // Gives the four diagrams fresh rasters with empty frames.
    void ClearDiagrams();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnAction(Action action);

    WindowControls controls_; // created and named by the layout
    GameState state_;
    bool framePlaced_ = false;
};

} // namespace nash2x2
