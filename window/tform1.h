// SPDX-License-Identifier: MIT
// The program's window. Map of the program:
//   analysis/  the game, reading the payoffs, q*, the listing and the range
//              texts (plain C++);
//   graphs/    the diagrams' canvas, the empty frame and the best-response
//              curves (Qt Gui);
//   window/    this window: its controls (one table in tform1.cpp), the
//              handlers that tie analysis and graphs to them, and start-up.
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

namespace nash2x2 {

class TForm1 : public QWidget {
public:
    explicit TForm1(QWidget* parent = nullptr);

    [[nodiscard]] const GameState& State() const { return state_; }

    void FormCreate();
    void Button1Click(); // "Показать p(q)"
    void Button2Click(); // q(p) view, first range
    void Button3Click(); // q(p) view, n = B21
    void Button4Click(); // q(p) view, other range, with p*
    void Button5Click(); // "О программе"
    void Button6Click(); // "Вы&xод"
    void Button7Click(); // "Расчет"
    void Button8Click(); // "Изменить данные"
    void Button9Click(); // "Ok" of the about panel

    // Gives the four images fresh rasters with empty frames.
    void DrawFrames();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QLineEdit* Edit8 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QFrame* Panel1 = nullptr;
    ImageBox* Image1 = nullptr;
    QFrame* Panel2 = nullptr;
    ImageBox* Image2 = nullptr;
    QLabel* Label6 = nullptr;
    QFrame* Panel3 = nullptr;
    ImageBox* Image3 = nullptr;
    QLabel* Label7 = nullptr;
    QFrame* Panel4 = nullptr;
    ImageBox* Image4 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button8 = nullptr;
    QFrame* Panel5 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button9 = nullptr;
    QFrame* Panel6 = nullptr;
    QLabel* Label13 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    [[nodiscard]] std::array<QLineEdit*, 7> PayoffEdits() const;
    [[nodiscard]] std::array<QPushButton*, 4> ViewButtons() const;
    [[nodiscard]] std::array<QLabel*, 4> FractionLabels() const;
    [[nodiscard]] std::string DecimalSeparator() const;

    GameState state_;
    bool framePlaced_ = false;
};

} // namespace nash2x2
