// SPDX-License-Identifier: MIT
#include "window/accessibility.h"

#include <QVariant>
#include <QWidget>

namespace nash2x2 {

namespace {

// Keeps the mark as a dynamic property on the widget itself; a widget never marked yields an
// invalid QVariant, which toBool reads as false.
const char* const HiddenProperty = "nash2x2HiddenFromAssistiveTechnology";

} // namespace

void HideFromAssistiveTechnology(QWidget* control)
{
    control->setProperty(HiddenProperty, true);
}

bool HiddenFromAssistiveTechnology(const QWidget* control)
{
    return control->property(HiddenProperty).toBool();
}

} // namespace nash2x2
