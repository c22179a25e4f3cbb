// SPDX-License-Identifier: MIT
// Saving a game as a LaTeX document (graphs/tikz.h) in the user's language:
// for the command line's --tikz and for the explorer's diagram.
#pragma once

#include "analysis/game.h"
#include "analysis/gameatn.h"
#include "documents/windowservices.h"
#include "graphs/tikz.h"

#include <QString>

#include <optional>

class QWidget;

namespace nash2x2 {

// The document's words in the language of the installed translation.
TikzWords LatexWords();

// Writes the document (every range of n, or the one at n) to `path`, whole
// or not at all, as the other files are saved (RefusalToWrite first; "-" is
// standard output). Returns an empty text on success, else the message.
[[nodiscard]] QString SaveTikz(const QString& path, const Game& game, const std::optional<Rational>& n);

// Asks for a .tex file through `services` and saves the document at n
// there; a failed write is shown through them.
void SaveTikzWithDialog(QWidget* parent, const WindowServices& services, const Game& game, const Rational& n);

} // namespace nash2x2
