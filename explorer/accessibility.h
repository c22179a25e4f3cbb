// SPDX-License-Identifier: MIT
// Controls kept off the accessibility tree while they stay on screen: a mark
// that a control sets on itself and the accessible interfaces
// (window/accessibleinterfaces.h) read. And what a window says to a screen
// reader when something changes where the user is not looking.
#pragma once

class QString;
class QWidget;

namespace nash2x2 {

// Keeps a control off the accessibility tree while it stays on screen: a
// decorative part, or a piece of a text spoken whole by another control.
void HideFromAssistiveTechnology(QWidget* control);

// Whether HideFromAssistiveTechnology marked the control.
bool HiddenFromAssistiveTechnology(const QWidget* control);

// Speaks `text` through the control that has the focus in `window`: its
// accessible description becomes the text, and a screen reader speaks a
// change of the focused control's description (Qt before 6.8 has no
// announcement of its own). The control gets its own description back when
// the focus leaves it. The same text twice is spoken twice; nothing is said
// while the focus is in another window.
void Announce(QWidget* window, const QString& text);

// The description a control had before an announcement took its place; its
// current one when none did.
QString OwnDescription(const QWidget* control);

} // namespace nash2x2
