// SPDX-License-Identifier: MIT
#include "explorer/controltexts.h"

#include "analysis/texts.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace nash2x2 {

namespace {

const char* const HintProperty = "nash2x2Hint";

// About as many characters as a line the eye can follow; a longer text is
// left to Qt to wrap. Counted, not measured: measuring every hint with the
// font's metrics took a quarter of start-up.
constexpr qsizetype LongestToolTipLine = 60;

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
    label->resize(label->sizeHint().expandedTo(QSize(0, label->height())));
    UpdateToolTip(label);
}

void SetHint(QWidget* control, const QString& hint)
{
    control->setProperty(HintProperty, hint);
    control->setAccessibleDescription(hint);
    control->setToolTip(ToolTipText(hint));
}

QString HintOf(const QWidget* control)
{
    return control->property(HintProperty).toString();
}

void UpdateToolTip(QWidget* control)
{
    const QString hint = HintOf(control);
    if (TextFits(control)) {
        control->setToolTip(ToolTipText(hint));
        return;
    }
    const QString text = VisibleText(control);
    control->setToolTip(ToolTipText(hint.isEmpty() ? text : text + QLatin1Char('\n') + hint));
}

QString ToolTipText(const QString& text)
{
    if (text.size() <= LongestToolTipLine)
        return text;
    return QStringLiteral("<p>") + text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"))
        + QStringLiteral("</p>");
}

bool TextFits(const QWidget* control)
{
    const QFontMetrics metrics(control->font());
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        const QMargins margins = edit->textMargins();
        // The frame and the edit's own 2-pixel inner margin on each side.
        const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        const int room = edit->width() - 2 * frame - 4 - margins.left() - margins.right();
        return metrics.horizontalAdvance(edit->text()) <= room;
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QSize needed = button->style()->sizeFromContents(
            QStyle::CT_PushButton, &option, metrics.size(Qt::TextShowMnemonic, button->text()), button);
        return needed.width() <= button->width();
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        const QWidget* parent = label->parentWidget();
        return !parent || label->x() + metrics.horizontalAdvance(label->text()) <= parent->width();
    }
    return true;
}

QString RangeCaption(const SevenPayoffs& state, SideOfB21 range)
{
    return QCoreApplication::translate("ControlTexts", "Показать q(p) %1")
        .arg(QString::fromStdString(SideText(state, range)));
}

} // namespace nash2x2
