// SPDX-License-Identifier: MIT
// How the window reaches a screen reader beyond what each widget tells by
// itself: the diagrams as images, the window as a window, controls kept off
// the accessibility tree, and whether a screen reader is listening at all.
#pragma once

#include <functional>

class QWidget;

namespace nash2x2 {

// Installs, once, the interfaces that give the diagrams the image role, the
// main window the window role, and the diagram panels children without the
// parts marked by HideFromAssistiveTechnology.
void InstallAccessibleInterfaces();

// Keeps a control off the accessibility tree while it stays on screen: a
// decorative part, or a piece of a text spoken whole by another control.
void HideFromAssistiveTechnology(QWidget* control);

// Whether a screen reader or another assistive tool is listening.
bool AssistiveTechnologyActive();

// Replaces the answer of AssistiveTechnologyActive (tests pretend a screen
// reader with it); an empty function asks Qt again.
void SetAssistiveTechnologyProbe(std::function<bool()> probe);

} // namespace nash2x2
