// SPDX-License-Identifier: MIT
// The one-page report of a calculated game: the program's name and the date,
// the payoffs with n, the listing as the window shows it, q* and p*(n), and
// the four small diagrams as vectors, each under its view button's caption.
// The same page goes to the PDF, to the printer and to `--report`.
#pragma once

#include "analysis/gamestate.h"

#include <QDate>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <array>

class QPainter;

namespace nash2x2 {

struct Report {
    GameState state;
    QDate date;
    QStringList listing; // line by line, as the listing shows it
    std::array<QString, 4> captions; // the view buttons' captions, in diagram order
    QString decimalSeparator; // q*'s, as the listing writes it
};

// The report of a game whose listing reads `listing`.
Report MakeReport(const GameState& state, const QStringList& listing, const QString& decimalSeparator, QDate date);

// The listing of a game as the window would show it.
QStringList ListingOf(const GameState& state, const QString& decimalSeparator);

// Paints the page into `page` (device coordinates), laid out on A4 in points
// and scaled to fit: any paged device takes it whole.
void PaintReport(QPainter& painter, const QRectF& page, const Report& report);

} // namespace nash2x2
