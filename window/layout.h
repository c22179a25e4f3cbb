// SPDX-License-Identifier: MIT
// The window's controls as one table: object name, kind, parent, geometry,
// text, initial state, tab order, action and explanation of each, and the
// role it plays. The only place that knows the object names (Form1, Edit1,
// Button7, …) that users, screen readers and tests observe.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <array>
#include <functional>

namespace nash2x2 {

class ImageBox;

// The controls by role.
struct WindowControls {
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

    [[nodiscard]] std::array<QPushButton*, 4> ViewButtons() const
    {
        return {playerOneViewButton, responseViewButtons[0], responseViewButtons[1], responseViewButtons[2]};
    }
    [[nodiscard]] std::array<QLabel*, 4> PStarLabels() const
    {
        return {pStarPrefix, pStarBar, pStarNumerator, pStarDenominator};
    }
};

// What a button does when clicked.
enum class Action {
    ShowPlayerOneView,
    ShowFirstResponseView,
    ShowSecondResponseView,
    ShowThirdResponseView,
    ShowAbout,
    HideAbout,
    Exit,
    Calculate,
    ChangeData,
};

// Creates every control of the window in table order as a child of `form`,
// names it, places it, stores it in its role, connects its click to
// `onClick` with its action, and sets the tab order.
void BuildLayout(QWidget& form, WindowControls& controls, const std::function<void(Action)>& onClick);

} // namespace nash2x2
