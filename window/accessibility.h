// SPDX-License-Identifier: MIT
// Controls kept off the accessibility tree while they stay on screen: a mark
// that a control sets on itself and the accessible interfaces
// (window/accessibleinterfaces.h) read.
#pragma once

class QWidget;

namespace nash2x2 {

// Keeps a control off the accessibility tree while it stays on screen: a
// decorative part, or a piece of a text spoken whole by another control.
void HideFromAssistiveTechnology(QWidget* control);

// Whether HideFromAssistiveTechnology marked the control.
bool HiddenFromAssistiveTechnology(const QWidget* control);

} // namespace nash2x2
