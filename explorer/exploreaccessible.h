// SPDX-License-Identifier: MIT
// How the explorer reaches a screen reader beyond what each of its widgets
// tells by itself: the explorer and its diagram as a window and an image,
// the slider with n as its value, the strip as a list of ranges. The
// application's factory (window/accessibleinterfaces.h) asks here; the
// widgets themselves do not know it.
#pragma once

class QAccessibleInterface;
class QObject;

namespace nash2x2 {

// The interface of one of the explorer's controls; none for any other
// object.
QAccessibleInterface* ExplorerAccessibleInterface(QObject* object);

} // namespace nash2x2
