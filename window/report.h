// SPDX-License-Identifier: MIT
// The one-page report of a calculated game: the program's name and the date,
// the payoffs with n, the listing as the window shows it, q* and p*(n), and
// the four small diagrams as vectors, each under its view button's caption.
// The same page goes to the PDF, to the printer and to `--report`, made by
// MakeReport from the one analysed game.
#pragma once

#include "analysis/views.h"

#include <QDate>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <array>

class QPainter;

namespace nash2x2 {

struct Report {
    AnalysedGame game; // the payoffs' table and the diagrams
    QDate date;
    QStringList listing; // line by line, as the listing shows it
    std::array<QString, 4> captions; // the view buttons' captions, in diagram order
    QString qStar; // "q* = 0.5", q* written as the listing writes it, or why there is none
    QString pStar; // "p*(n) = (n-1)/(n+3)"

    // The same page: the game is its payoffs' analysis.
    friend bool operator==(const Report& x, const Report& y)
    {
        return x.game.State() == y.game.State() && x.date == y.date && x.listing == y.listing
            && x.captions == y.captions && x.qStar == y.qStar && x.pStar == y.pStar;
    }
};

// The report of a calculated game, with `decimalSeparator` in q*: the one
// maker of the page, for the window's saving and printing and for
// `--report`.
Report MakeReport(const AnalysedGame& game, const QString& decimalSeparator, QDate date);

// The listing of a game as the window shows it, line by line.
QStringList ListingOf(const AnalysedGame& game, const QString& decimalSeparator);

// Paints the page into `page` (device coordinates), laid out on A4 in points
// and scaled to fit: any paged device takes it whole.
void PaintReport(QPainter& painter, const QRectF& page, const Report& report);

} // namespace nash2x2
