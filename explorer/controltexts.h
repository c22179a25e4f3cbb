// SPDX-License-Identifier: MIT
// The texts that controls show and explain: a label's text with its size,
// the explanation shown on hover, a tooltip that shows a clipped text whole,
// and the captions the window writes from the analysis.
#pragma once

#include "analysis/equilibria.h"
#include "analysis/sevenpayoffs.h"

#include <QString>

class QLabel;
class QWidget;

namespace nash2x2 {

// Sets a label's text and sizes the label to it, keeping its height; an
// empty label paints nothing over what lies under it.
void SetLabelText(QLabel* label, const QString& text);

// Sets a control's explanation: its tooltip (as ToolTipText) and its
// accessible description.
void SetHint(QWidget* control, const QString& hint);

// The explanation of a control, or an empty text.
QString HintOf(const QWidget* control);

// Keeps a control's tooltip true to its text: its explanation, preceded by
// the whole text when the control is too narrow to show all of it.
void UpdateToolTip(QWidget* control);

// A text as a tooltip shows it: a long text as rich text, which Qt breaks
// into lines of a readable width when it shows the tooltip, rather than one
// line across the screen; its own line breaks stay. A short text stays on
// its one line.
QString ToolTipText(const QString& text);

// Whether the control shows all of its one-line text.
bool TextFits(const QWidget* control);

// "Показать q(p) " followed by the range text, in the window's language: a
// view button's caption.
QString RangeCaption(const SevenPayoffs& state, SideOfB21 range);

} // namespace nash2x2
