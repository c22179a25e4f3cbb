// SPDX-License-Identifier: MIT
#include "explorer/exploreaccessible.h"

#include "explorer/diagramview.h"
#include "explorer/explorewindow.h"
#include "explorer/rangemap.h"
#include "graphs/rationaltext.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QSlider>

#include <cmath>
#include <vector>

namespace nash2x2 {

namespace {

// The explorer's slider counts in steps of its own; its value is n.
class NSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit NSliderAccessible(QSlider* slider)
        : QAccessibleWidget(slider, QAccessible::Slider)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    [[nodiscard]] QString text(QAccessible::Text type) const override
    {
        const ExploreWindow* explorer = Explorer();
        if (type == QAccessible::Value && explorer)
            return RationalQString(explorer->N()); // "7/3" where n is a fraction
        return QAccessibleWidget::text(type);
    }

    [[nodiscard]] QVariant currentValue() const override
    {
        const ExploreWindow* explorer = Explorer();
        return explorer ? QVariant(explorer->N().get_d()) : QVariant();
    }

    void setCurrentValue(const QVariant& value) override
    {
        const ExploreWindow* explorer = Explorer();
        const double n = value.toDouble();
        if (explorer && std::isfinite(n))
            Slider()->setValue(explorer->SliderValueOf(Rational(n)));
    }

    [[nodiscard]] QVariant minimumValue() const override { return NAt(Slider()->minimum()); }
    [[nodiscard]] QVariant maximumValue() const override { return NAt(Slider()->maximum()); }

    [[nodiscard]] QVariant minimumStepSize() const override
    {
        const ExploreWindow* explorer = Explorer();
        return explorer ? QVariant(Rational(explorer->NOfSlider(1) - explorer->NOfSlider(0)).get_d()) : QVariant();
    }

private:
    [[nodiscard]] QSlider* Slider() const { return static_cast<QSlider*>(widget()); }
    [[nodiscard]] const ExploreWindow* Explorer() const
    {
        return qobject_cast<const ExploreWindow*>(widget()->window());
    }

    [[nodiscard]] QVariant NAt(int value) const
    {
        const ExploreWindow* explorer = Explorer();
        return explorer ? QVariant(explorer->NOfSlider(value).get_d()) : QVariant();
    }
};

// One range of the explorer's strip: its text as name, its equilibria and
// type as description, selected where n lies; pressing it goes there.
class RangeAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    RangeAccessible(RangeMap* map, std::size_t index)
        : map_(map)
        , index_(index)
    {
    }

    [[nodiscard]] bool isValid() const override { return map_ && index_ < map_->RangeCount(); }
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override { return map_ ? map_->window()->windowHandle() : nullptr; }

    [[nodiscard]] QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation /*match*/) const override
    {
        return {};
    }
    [[nodiscard]] QAccessibleInterface* focusChild() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(map_); }
    [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }

    [[nodiscard]] QString text(QAccessible::Text type) const override
    {
        if (!isValid())
            return {};
        if (type == QAccessible::Name)
            return map_->NIntervalText(index_);
        if (type == QAccessible::Description) {
            const QString summary = map_->Summary(index_);
            return summary.isEmpty() ? QString() : summary + QStringLiteral("; ") + map_->TypeText(index_);
        }
        return {};
    }
    void setText(QAccessible::Text /*type*/, const QString& /*text*/) override { }

    [[nodiscard]] QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect cell = map_->CellRect(index_).toAlignedRect();
        return {map_->mapToGlobal(cell.topLeft()), cell.size()};
    }

    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::ListItem; }

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invisible = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        state.selected = index_ == map_->Current();
        state.focused = state.selected && map_->hasFocus();
        state.disabled = !map_->isEnabled();
        state.invisible = !map_->isVisible();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    [[nodiscard]] QStringList actionNames() const override { return {pressAction()}; }
    [[nodiscard]] QStringList keyBindingsForAction(const QString& /*name*/) const override { return {}; }

    void doAction(const QString& name) override
    {
        if (name == pressAction() && isValid() && map_->isEnabled())
            emit map_->RangeChosen(index_);
    }

private:
    QPointer<RangeMap> map_;
    std::size_t index_;
};

// The strip as a list of its ranges; the focused strip's current range is
// its focused child.
class RangeListAccessible : public QAccessibleWidget {
public:
    explicit RangeListAccessible(RangeMap* map)
        : QAccessibleWidget(map, QAccessible::List)
    {
    }

    RangeListAccessible(const RangeListAccessible&) = delete;
    RangeListAccessible& operator=(const RangeListAccessible&) = delete;

    ~RangeListAccessible() override
    {
        for (const QAccessible::Id id : items_)
            QAccessible::deleteAccessibleInterface(id);
    }

    [[nodiscard]] int childCount() const override { return static_cast<int>(Map()->RangeCount()); }

    [[nodiscard]] QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        const auto at = static_cast<std::size_t>(index);
        while (items_.size() <= at)
            items_.push_back(QAccessible::registerAccessibleInterface(new RangeAccessible(Map(), items_.size())));
        return QAccessible::accessibleInterface(items_[at]);
    }

    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            if (this->child(i) == child)
                return i;
        }
        return -1;
    }

    [[nodiscard]] QAccessibleInterface* focusChild() const override
    {
        return Map()->hasFocus() ? child(static_cast<int>(Map()->Current())) : nullptr;
    }

    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPointF point = Map()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < childCount(); ++i) {
            if (Map()->CellRect(static_cast<std::size_t>(i)).contains(point))
                return child(i);
        }
        return nullptr;
    }

private:
    [[nodiscard]] RangeMap* Map() const { return static_cast<RangeMap*>(widget()); }

    mutable std::vector<QAccessible::Id> items_;
};

} // namespace

QAccessibleInterface* ExplorerAccessibleInterface(QObject* object)
{
    // Told by their type rather than by their class name, as the window's
    // own controls are.
    if (auto* diagram = qobject_cast<DiagramView*>(object))
        return new QAccessibleWidget(diagram, QAccessible::Graphic);
    if (auto* explorer = qobject_cast<ExploreWindow*>(object))
        return new QAccessibleWidget(explorer, QAccessible::Window);
    if (auto* map = qobject_cast<RangeMap*>(object))
        return new RangeListAccessible(map);
    auto* slider = qobject_cast<QSlider*>(object);
    if (slider && qobject_cast<ExploreWindow*>(slider->window()))
        return new NSliderAccessible(slider);
    return nullptr;
}

} // namespace nash2x2
