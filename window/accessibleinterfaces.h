// SPDX-License-Identifier: MIT
// How the window reaches a screen reader beyond what each widget tells by
// itself: the diagrams as images, the window as a window, the diagram
// panels' children without the parts kept off the tree, and the explorer's
// controls as explorer/exploreaccessible.h makes them. The application
// installs it once as it starts; the widgets themselves do not know it.
#pragma once

namespace nash2x2 {

// Installs the interfaces; a second call changes nothing.
void InstallAccessibleInterfaces();

} // namespace nash2x2
