// SPDX-License-Identifier: MIT
#include "documents/diagramlegend.h"

#include <QCoreApplication>

namespace nash2x2 {

DiagramLegend ResponseDiagramLegend()
{
    // Under the explorer's diagram's context, where these words were first
    // translated.
    return {QCoreApplication::translate("nash2x2::DiagramView", "ответ игрока 1 p(q)"),
        QCoreApplication::translate("nash2x2::DiagramView", "ответ игрока 2 q(p)"),
        QCoreApplication::translate("nash2x2::DiagramView", "равновесия")};
}

} // namespace nash2x2
