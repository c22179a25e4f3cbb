// SPDX-License-Identifier: MIT
#include "window/controltexts.h"

#include "analysis/texts.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QToolTip>

namespace nash2x2 {

namespace {

// Gives controls a hint and a tooltip that also shows their text whenever it is cut off. SetHint
// keeps the hint in a dynamic property, because UpdateToolTip overwrites the tooltip and could not
// read the bare hint back from it. UpdateToolTip asks TextFits and, if the text is too wide, puts
// it above the hint. Nothing here watches a control, so UpdateToolTip must run again after its
// text or width changes; SetLabelText does so itself. Long lines are broken only at show time, by
// an event filter on the application.
const char* const HintProperty = "nash2x2Hint";

// About 60 characters of the tooltip's font: a line the eye can follow.
constexpr int ToolTipWidth = 360;

QString VisibleText(const QWidget* control)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* button = qobject_cast<const QPushButton*>(control))
        return QString(button->text()).remove(QLatin1Char('&'));
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    return {};
}

} // namespace

void SetLabelText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setAutoFillBackground(!text.isEmpty()); // opaque, in the parent's colour; empty paints nothing
    // The width follows the new text, but the height can only grow: a label 20 pixels high whose
    // hint is 15 stays at 20.
    label->resize(label->sizeHint().expandedTo(QSize(0, label->height())));
    UpdateToolTip(label);
}

void SetHint(QWidget* control, const QString& hint)
{
    control->setProperty(HintProperty, hint);
    control->setAccessibleDescription(hint);
    control->setToolTip(hint);
}

QString HintOf(const QWidget* control)
{
    return control->property(HintProperty).toString();
}

void UpdateToolTip(QWidget* control)
{
    const QString hint = HintOf(control);
    if (TextFits(control)) {
        // Also clears a text put there earlier, once the control has room for it again.
        control->setToolTip(hint);
        return;
    }
    const QString text = VisibleText(control);
    control->setToolTip(hint.isEmpty() ? text : text + QLatin1Char('\n') + hint);
}

QString WrappedToolTip(const QString& text)
{
    const QFontMetrics metrics(QToolTip::font());
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '))) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // The test for an empty line lets a word wider than the limit stand alone instead of
            // leaving a blank line before it. Words of 200, 100 and 120 pixels give two lines,
            // since 200 + 100 fits in 360 and adding 120 does not.
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > ToolTipWidth) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

namespace {

class ToolTipWrapper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // Rich text is left to Qt, which wraps it itself. With an empty tooltip the event goes on,
        // so that a parent can answer it.
        if (!widget || widget->toolTip().isEmpty() || Qt::mightBeRichText(widget->toolTip()))
            return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(
            help->globalPos(), WrappedToolTip(widget->toolTip()), widget, QRect(), widget->toolTipDuration());
        // Stops the widget from showing its own, unwrapped tooltip as well.
        return true;
    }
};

} // namespace

void WrapToolTipsWhenShown(QCoreApplication& application)
{
    application.installEventFilter(new ToolTipWrapper(&application));
}

bool TextFits(const QWidget* control)
{
    const QFontMetrics metrics(control->font());
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        const QMargins margins = edit->textMargins();
        // The frame and the edit's own 2-pixel inner margin on each side.
        const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        // With a width of 100, a frame of 2 and no text margins, 100 - 4 - 4 leaves 92 pixels.
        const int room = edit->width() - 2 * frame - 4 - margins.left() - margins.right();
        return metrics.horizontalAdvance(edit->text()) <= room;
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // The style adds its own padding and bevel, so whole button widths are compared, not the
        // bare text.
        const QSize needed = button->style()->sizeFromContents(
            QStyle::CT_PushButton, &option, metrics.size(Qt::TextShowMnemonic, button->text()), button);
        return needed.width() <= button->width();
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        const QWidget* parent = label->parentWidget();
        // Measured against the parent's right edge: SetLabelText makes the label as wide as its
        // text, so its own width would tell nothing.
        return !parent || label->x() + metrics.horizontalAdvance(label->text()) <= parent->width();
    }
    return true;
}

QString RangeCaption(const GameState& state, Range range)
{
    return QCoreApplication::translate("ControlTexts", "Показать q(p) %1")
        .arg(QString::fromStdString(RangeText(state, range)));
}

} // namespace nash2x2
