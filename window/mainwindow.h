// SPDX-License-Identifier: MIT
// The program's main window; CONTRIBUTING.md maps the program.
// The window has two modes: input (payoff fields enabled, listing and view
// buttons hidden) and result. The result is a member, the game analysed at
// "Расчет"; the controls show it, and nothing is read back from them.
#pragma once

#include "analysis/exercise.h"
#include "analysis/game.h"
#include "analysis/gameatn.h"
#include "analysis/sevenpayoffs.h"
#include "documents/windowservices.h"
#include "window/layout.h"

#include <QAction>
#include <QString>
#include <QWidget>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace nash2x2 {

class ExploreWindow;
struct Report;

class MainWindow : public QWidget {
public:
    // Dialogs, errors and the screen reader's presence go through
    // `services`, and on to the explorer and to saving.
    explicit MainWindow(WindowServices services = {}, QWidget* parent = nullptr);

    // The payoffs as last read from the fields, the ones before a field that
    // failed to convert included.
    [[nodiscard]] const SevenPayoffs& State() const { return state_; }
    // The game of the last "Расчет" while the window shows its result; none
    // in input mode.
    [[nodiscard]] const std::optional<Game>& Result() const { return result_; }
    // The report that saving and printing make of the result.
    [[nodiscard]] std::optional<Report> CurrentReport() const;

    // The handlers, one per action.
    void OnShowPlayerOneView(); // "Показать p(q)"
    void OnShowResponseView(std::size_t view); // the three q(p) views, in button order
    void OnShowAbout();
    void OnHideAbout();
    void OnExit();
    void OnCalculate();
    void OnChangeData();
    void OnExplore(); // "Исследовать n…": opens the explorer, or raises it
    void OnSaveDiagram(std::size_t diagram); // a diagram's "Сохранить рисунок…"
    // "Сохранить отчёт…" and Ctrl+S, Ctrl+P: nothing before "Расчет".
    void OnSaveReport();
    void OnPrint();

    // As "--explore" asks. Seven payoffs (or none: the fields' texts) are
    // typed in and calculated, and the explorer opens on them at n (at
    // B21 - 1 when none is given). Eight payoffs, each an expression in n,
    // go to the explorer alone, at n or where that game starts: this window
    // stays as it is, uncalculated. False, with the error shown, when a
    // payoff does not read.
    bool ExploreGame(const std::vector<QString>& payoffs, const std::optional<Rational>& n);

    // As "--exercise" asks: the explorer opens on the practice game of
    // `seed` (a random one without), of that kind and type, its answers
    // (and unless `curves`, its best-response curves) hidden; this window
    // stays uncalculated.
    void OpenExercise(std::optional<std::uint64_t> seed, ExerciseKind kind = ExerciseKind::Ranges,
        std::optional<GameType> type = std::nullopt, bool curves = false);

    // The explorer, once it has been opened; null before.
    [[nodiscard]] ExploreWindow* Explorer() const { return explorer_; }

    // Gives the four diagrams fresh rasters with empty frames.
    void ClearDiagrams();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnAction(Action action);
    void ShowListingMenu(const QPoint& position);
    // "Расчет": false, with the error shown, when a payoff does not convert.
    bool Calculate();
    // The explorer, created on first use.
    ExploreWindow* OpenExplorer();
    [[nodiscard]] bool HasResult() const { return result_.has_value(); }

    WindowServices services_;
    WindowControls controls_; // created and named by the layout
    SevenPayoffs state_;
    std::optional<Game> result_; // what every view, the report and the explorer show
    ExploreWindow* explorer_ = nullptr; // created when first opened, a window of its own
    bool framePlaced_ = false;
    std::array<bool, 4> viewsShown_{}; // which diagrams show their view, not the empty frame
    QAction* saveReportAction_ = nullptr; // Ctrl+S, and in the listing's menu
    QAction* printAction_ = nullptr; // Ctrl+P
};

} // namespace nash2x2
