// SPDX-License-Identifier: MIT
#pragma once

#include "analysis/equilibria.h"
#include "analysis/gameatn.h"
#include "analysis/views.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

namespace nash2x2 {

// The explorer's strip for n: the span the slider covers, B21 marked, what
// the equilibria are in each of the three ranges, and where n is now, so the
// student sees where the picture changes.
class RangeMap : public QWidget {
    Q_OBJECT

public:
    explicit RangeMap(QWidget* parent = nullptr);

    // The game and the span of n shown, as offsets from B21.
    void SetGame(const AnalysedGame& game, std::int64_t lowOffset, std::int64_t highOffset);
    // Where n is: `game` is the game at it.
    void SetN(const GameAtN& game);
    // The explanation shown on hover and read out, before the ranges' words.
    void SetHint(const QString& hint);

    // What the equilibria of a range are, in a few words ("1 смешанное",
    // "отрезок", "3 равновесия").
    [[nodiscard]] QString Summary(Range range) const;
    static QString SummaryOf(const std::vector<Piece>& pieces);
    static QString SummaryOf(const GameAtN& game);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QString RangeLabel(Range range) const;
    void UpdateDescription();

    std::int32_t b21_ = 0;
    std::int64_t lowOffset_ = -10;
    std::int64_t highOffset_ = 10;
    double nOffset_ = 0; // n - B21, for drawing only
    Range range_ = Range::Below;
    std::array<QString, 3> summaries_;
    QString hint_;
};

} // namespace nash2x2
