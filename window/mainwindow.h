// SPDX-License-Identifier: MIT
// The program's window. Map of the program:
//   analysis/  the game, reading the payoffs, the equilibrium pieces, the
//              listing and the range texts (plain C++);
//   graphs/    the diagrams' canvas, the empty frame and the best-response
//              curves (Qt Gui);
//   window/    this window: its controls (one table in layout.cpp, the only
//              place that knows the controls' object names), the handlers
//              that tie analysis and graphs to them, and start-up.
// The window has two modes, expressed only by the controls' states: input
// (payoff fields enabled, listing and view buttons hidden) and result.
#pragma once

#include "analysis/gamestate.h"
#include "window/imagebox.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include <array>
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

    // The controls by role; layout.cpp creates them and names them.
    QLabel* heading = nullptr;
    std::array<QLabel*, 4> strategyLabels{}; // S11, S12, S21, S22
    std::array<QLineEdit*, 7> payoffEdits{}; // in PayoffFields order
    QLineEdit* parameterEdit = nullptr; // the symbolic n, never read
    QPushButton* playerOneViewButton = nullptr;
    std::array<QPushButton*, 3> responseViewButtons{};
    std::array<QFrame*, 4> diagramPanels{};
    std::array<ImageBox*, 4> diagrams{}; // player 1's view, then the three q(p) views
    std::array<QLabel*, 3> rangeLabels{}; // over the three q(p) views
    QLabel* pStarPrefix = nullptr; // "p=" beside the last view
    QLabel* pStarBar = nullptr;
    QLabel* pStarNumerator = nullptr;
    QLabel* pStarDenominator = nullptr;
    QPushButton* aboutButton = nullptr;
    QPushButton* exitButton = nullptr;
    QPushButton* calculateButton = nullptr;
    QPushButton* changeDataButton = nullptr;
    QFrame* aboutPanel = nullptr;
    QPlainTextEdit* creditMemo = nullptr;
    QPushButton* aboutOkButton = nullptr;
    QFrame* listingPanel = nullptr;
    QLabel* listingHeading = nullptr;
    QPlainTextEdit* listingMemo = nullptr;

    [[nodiscard]] std::array<QPushButton*, 4> ViewButtons() const;
    [[nodiscard]] std::array<QLabel*, 4> PStarLabels() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GameState state_;
    bool framePlaced_ = false;
};

} // namespace nash2x2
