// SPDX-License-Identifier: MIT
// The window's controls as one table: object name, kind, parent, geometry,
// text, initial state, tab order, action and explanation of each, and the
// role it plays in MainWindow. The only place that knows the object names
// (Form1, Edit1, Button7, …) that users, screen readers and tests observe.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace nash2x2 {

class MainWindow;

// Creates every control of the window in table order, names it, places it,
// binds it to its role and its action, and sets the tab order.
void BuildLayout(MainWindow& window);

// Sets a label's text and sizes the label to it, keeping its height; an
// empty label paints nothing over what lies under it.
void SetLabelText(QLabel* label, const QString& text);

// The explanation shown on hover (and read out as the accessible
// description) of a control, or an empty text.
QString HintOf(const QWidget* control);

// Keeps a control's tooltip true to its text: its explanation, preceded by
// the whole text when the control is too narrow to show all of it.
void UpdateToolTip(QWidget* control);

} // namespace nash2x2
