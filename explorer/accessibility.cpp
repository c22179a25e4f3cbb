// SPDX-License-Identifier: MIT
#include "explorer/accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace nash2x2 {

namespace {

// Keeps accessibility state on the widgets themselves, as dynamic properties: a hidden mark, and
// the description set aside while an announcement stands in its place. Announce hands its text to
// one shared Announcement, which lends it to the focused control and takes it back when the focus
// leaves or another control speaks. OwnDescription looks at the set-aside text first, so it still
// gives the control's own description meanwhile.
const char* const HiddenProperty = "nash2x2HiddenFromAssistiveTechnology";
const char* const OwnDescriptionProperty = "nash2x2OwnDescription";

// The control that holds the last announcement; it gets its description
// back when the focus leaves it.
class Announcement : public QObject {
public:
    Announcement()
        : QObject(qApp)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* /*now*/) {
            if (old && old == holder_)
                GiveBack();
        });
    }

    void Say(QWidget* control, const QString& text)
    {
        if (holder_ != control) {
            GiveBack();
            holder_ = control;
            // Saved when the holder changes and not on each call: a second announcement on the
            // same control would otherwise save the first one's text as the control's own.
            control->setProperty(OwnDescriptionProperty, control->accessibleDescription());
        }
        text_ = text;
        if (control->accessibleDescription() == text) {
            // Qt sends nothing when the description stays the same.
            QAccessibleEvent event(control, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&event);
        } else {
            control->setAccessibleDescription(text);
        }
    }

private:
    void GiveBack()
    {
        if (!holder_)
            return;
        QWidget* control = holder_;
        holder_ = nullptr;
        const QString own = control->property(OwnDescriptionProperty).toString();
        // An invalid QVariant removes a dynamic property, so OwnDescription goes back to reading
        // the current description.
        control->setProperty(OwnDescriptionProperty, QVariant());
        // A description the control set itself meanwhile is newer than ours.
        if (control->accessibleDescription() == text_)
            control->setAccessibleDescription(own);
    }

    // Turns null when the control is destroyed; GiveBack then has nothing to restore.
    QPointer<QWidget> holder_;
    QString text_;
};

} // namespace

void HideFromAssistiveTechnology(QWidget* control)
{
    control->setProperty(HiddenProperty, true);
}

bool HiddenFromAssistiveTechnology(const QWidget* control)
{
    return control->property(HiddenProperty).toBool();
}

void Announce(QWidget* window, const QString& text)
{
    QWidget* focus = QApplication::focusWidget();
    if (!window || !focus || (focus != window && !window->isAncestorOf(focus)))
        return;
    // Made on first use, when qApp exists to be its parent and to send focusChanged.
    static auto* const announcement = new Announcement;
    announcement->Say(focus, text);
}

QString OwnDescription(const QWidget* control)
{
    const QVariant own = control->property(OwnDescriptionProperty);
    return own.isValid() ? own.toString() : control->accessibleDescription();
}

} // namespace nash2x2
