// SPDX-License-Identifier: MIT
#pragma once

#include "analysis/gameatn.h"
#include "documents/windowservices.h"
#include "graphs/responsediagram.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <optional>

namespace nash2x2 {

// The explorer's large best-response diagram: draws the game at n over its
// whole area, tells the exact (p, q) and payoffs of the equilibrium under
// the pointer, and copies or saves itself from its context menu.
class DiagramView : public QWidget {
    Q_OBJECT

public:
    // Saving asks and reports through `services`.
    explicit DiagramView(WindowServices services = {}, QWidget* parent = nullptr);

    void SetGame(const GameAtN& game);
    [[nodiscard]] const GameAtN& AtCurrentN() const { return game_; }
    // The profile the student checked, marked over the diagram; none
    // removes the mark.
    void SetCheckMark(std::optional<CheckMark> mark);
    // Leaves the equilibria unmarked, on the diagram and in its tooltips.
    void SetEquilibriaHidden(bool hidden);
    // Leaves the best-response curves undrawn and untold; the game set
    // then carries no q* and p*, so neither their guides nor labels show.
    void SetCurvesHidden(bool hidden);
    // What the drawing marks besides the curves.
    [[nodiscard]] DiagramMarks Marks() const { return marks_; }

    // The diagram as shown, at the screen's scale or `minimumRatio` times
    // its size when that is higher.
    [[nodiscard]] QImage Image(qreal minimumRatio = 1) const;
    void CopyToClipboard();
    // Asks for a PNG or SVG file and saves the diagram there, under its
    // caption and cropped to what it draws.
    void Save();
    // The line saved pictures carry over the diagram (the game and n); none
    // when empty.
    void SetCaption(const QString& caption);

    // What hovering at `point` shows: the equilibrium there, or the hint.
    [[nodiscard]] QString ToolTipAt(QPointF point) const;
    void SetHint(const QString& hint);
    // The checked profile's verdict, as the check says it, for the
    // description while its mark is shown.
    void SetCheckVerdict(const QString& verdict);
    // What a screen reader hears, rewritten whenever the diagram changes:
    // n, both best responses, the equilibria with their payoffs unless
    // hidden, the checked profile with its verdict, then the hint.
    [[nodiscard]] QString Description() const;

    // The legend's words, in the user's language.
    static DiagramLegend Legend();

    [[nodiscard]] QSize sizeHint() const override { return {640, 560}; }
    [[nodiscard]] QSize minimumSizeHint() const override { return {320, 300}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void UpdateDescription();

    WindowServices services_;
    GameAtN game_;
    QString caption_;
    DiagramMarks marks_;
    QString hint_;
    QString verdict_;
};

} // namespace nash2x2
