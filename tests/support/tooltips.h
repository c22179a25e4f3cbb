// SPDX-License-Identifier: MIT
// Tooltips as a user meets them: hovering sends the control Qt's own
// tooltip event, through the application as the pointer would, and the
// words are read from what Qt shows, rich text or plain.
#pragma once

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace nash2x2::testsupport {

// The words of a tooltip, whether it is plain or rich text: what a reader
// sees, its lines kept.
inline QString ToolTipWords(const QString& toolTip)
{
    if (!Qt::mightBeRichText(toolTip))
        return toolTip;
    QTextDocument document;
    document.setHtml(toolTip);
    return document.toPlainText();
}

struct ShownToolTip {
    QString text; // empty when no tooltip showed
    QSize size; // of the tooltip's own window, as Qt laid it out
};

// Hides the tooltip at once: QToolTip::hideText() lets it linger a moment,
// long enough to be read as the next hover's.
inline void HideToolTipNow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits("QTipLabel"))
            window->hide();
    }
}

// Rests the pointer on `control` at `at` and reads the tooltip Qt shows.
inline ShownToolTip Hover(QWidget* control, QPoint at = QPoint(1, 1))
{
    HideToolTipNow();
    QHelpEvent hover(QEvent::ToolTip, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &hover);
    ShownToolTip shown;
    if (QToolTip::isVisible()) {
        shown.text = QToolTip::text();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->inherits("QTipLabel") && window->isVisible())
                shown.size = window->size();
        }
    }
    HideToolTipNow();
    return shown;
}

} // namespace nash2x2::testsupport
