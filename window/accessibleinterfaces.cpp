// SPDX-License-Identifier: MIT
#include "window/accessibleinterfaces.h"

#include "explorer/accessibility.h"
#include "explorer/exploreaccessible.h"
#include "window/imagebox.h"
#include "window/mainwindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QLabel>

namespace nash2x2 {

namespace {

// Not spoken: hidden, marked, or a label with nothing to say.
bool OffTheTree(const QWidget* widget)
{
    if (widget->isHidden() || HiddenFromAssistiveTechnology(widget))
        return true;
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label && label->text().isEmpty();
}

// A panel whose children are its widgets less those kept off the tree.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(QWidget* panel)
        : QAccessibleWidget(panel, QAccessible::Pane)
    {
    }

    [[nodiscard]] int childCount() const override { return static_cast<int>(Spoken().size()); }

    [[nodiscard]] QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> spoken = Spoken();
        if (index < 0 || index >= spoken.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(spoken.at(index));
    }

    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        return static_cast<int>(Spoken().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    [[nodiscard]] QList<QWidget*> Spoken() const
    {
        QList<QWidget*> spoken;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !OffTheTree(child))
                spoken.push_back(child);
        }
        return spoken;
    }
};

QAccessibleInterface* Factory(const QString& /*className*/, QObject* object)
{
    // Our controls have no meta-object of their own, so they are told by
    // their type rather than by their class name.
    if (auto* image = dynamic_cast<ImageBox*>(object))
        return new QAccessibleWidget(image, QAccessible::Graphic);
    if (QAccessibleInterface* explorer = ExplorerAccessibleInterface(object))
        return explorer;
    if (auto* window = dynamic_cast<MainWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    // The window's panels are plain frames; frames inside other controls
    // (a text field's) are subclasses and keep their own interfaces.
    auto* panel = qobject_cast<QFrame*>(object);
    if (panel && panel->metaObject() == &QFrame::staticMetaObject && dynamic_cast<MainWindow*>(panel->parentWidget()))
        return new PanelAccessible(panel);
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

} // namespace nash2x2
