// SPDX-License-Identifier: MIT
#pragma once

#include "analysis/equilibria.h"
#include "analysis/gameanalysis.h"
#include "analysis/gameatn.h"

#include <QRectF>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <vector>

namespace nash2x2 {

// The explorer's strip for n. On top, an axis over the span the slider
// covers, with a tick at each breakpoint and a triangle where n is; under
// it one cell for each merged range of the analysis, in order, with its
// range text, what its equilibria are and the game's type there. The cells
// share the width equally, so nine ranges stay readable however close their
// breakpoints lie, and a fan joins each cell to its stretch of the axis.
// A breakpoint beyond the span sits at the axis' end. A value inside a
// range where the type differs (a difference vanishes there while the
// equilibria keep their form) is ringed on the axis and written under it.
// A click on a cell, Left and Right, or Home and End ask for a value of n
// inside a range. A screen reader reads it as a list with an item for each
// range, the current one selected.
class RangeMap : public QWidget {
    Q_OBJECT

public:
    explicit RangeMap(QWidget* parent = nullptr);

    // The game's ranges, and the span of n the axis shows, low < high.
    void SetGame(const GameAnalysis& analysis, const Rational& low, const Rational& high);
    // Where n is: `game` is the game at it.
    void SetN(const GameAtN& game);
    // The explanation shown on hover and read out, before the ranges' words.
    void SetHint(const QString& hint);
    // Leaves only the ranges' texts: no words about their equilibria, no
    // types.
    void SetAnswersHidden(bool hidden);

    [[nodiscard]] std::size_t RangeCount() const { return ranges_.size(); }
    // "n<0", "0<n<4", "n=4" …, as the listing writes them.
    [[nodiscard]] QString NIntervalText(std::size_t index) const;
    // What the equilibria of a range are, in a few words ("1 смешанное",
    // "отрезок", "3 равновесия"); empty while the answers are hidden.
    [[nodiscard]] QString Summary(std::size_t index) const;
    // The game's type all through the range; empty while hidden.
    [[nodiscard]] QString TypeText(std::size_t index) const;
    // The range's text with its words, as hovering over its cell shows it.
    [[nodiscard]] QString RangeLabel(std::size_t index) const;
    // The index of the range n lies in.
    [[nodiscard]] std::size_t Current() const { return current_; }

    // Where things are drawn, for hovering and for tests: the cell of a
    // range, and the x of a value of n on the axis (clamped to its ends).
    [[nodiscard]] QRectF CellRect(std::size_t index) const;
    [[nodiscard]] qreal XOf(const Rational& n) const;
    // The values of n inside a range where the type differs from the
    // range's, and where each is written under the axis.
    [[nodiscard]] std::size_t TypePointCount() const { return typePoints_.size(); }
    [[nodiscard]] QString TypePointText(std::size_t index) const;
    [[nodiscard]] QRectF TypePointRect(std::size_t index) const;
    // What hovering at `point` shows: a marked value with its type, its
    // range's label over a cell, else the hint with every range.
    [[nodiscard]] QString ToolTipAt(QPointF point) const;

    static QString SummaryOf(const std::vector<Piece>& pieces);
    static QString SummaryOf(const GameAtN& game);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

signals:
    // A cell was clicked, or Left or Right pressed on the focused strip:
    // the range to go to.
    void RangeChosen(std::size_t index);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    [[nodiscard]] QFont TypePointFont() const;

    struct Cell {
        QString rangeText;
        QString summary;
        QString type;
        // The range's ends on the axis, as x in [0, 1] of its width.
        double low = 0;
        double high = 1;
    };

    void UpdateDescription();
    // Tells a screen reader which range is current: selected, and the
    // focused item while the strip has the focus.
    void TellCurrent();
    [[nodiscard]] QRectF Axis() const;
    [[nodiscard]] qreal Int64Quotient(const Rational& n) const;
    [[nodiscard]] int Line() const;

    std::vector<Cell> ranges_;
    Rational low_ = -10;
    Rational high_ = 10;
    double nAt_ = 0.5; // n on the axis, in [0, 1]
    std::size_t current_ = 0;
    std::vector<double> breakpoints_; // on the axis, in [0, 1]
    // The values inside a range where the type is not the range's: marked
    // on the axis with their value ("n=2").
    struct TypePoint {
        double at = 0; // on the axis, in [0, 1]
        QString value; // "n=2"
        QString type; // the type there
    };
    std::vector<TypePoint> typePoints_;
    bool answersHidden_ = false;
    QString hint_;
};

} // namespace nash2x2
