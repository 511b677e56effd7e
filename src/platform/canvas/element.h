#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/layout.h"
#include "platform/canvas/painter.h"
#include "platform/scene/object.h"

/// Copies of an element's own picture, drawn behind it in one colour.
struct Echo {
    Color color;
    Vec2 distance{1, -1};
};

/// A rectangle of the interface, in canvas units with y up. Every interface object carries exactly
/// one: a plain one, or an image, a text or a widget. Children are drawn in order, later on top.
///
/// Its parent's row, column or grid places it; without one, its anchors do. Layout runs again only
/// for what changed and its ancestors. Moving, scaling and recolouring need none.
class Element : public Component {
public:
    /// A new object with a T on it, as the last child. It starts as 100 x 100 in the middle.
    template <class T = Element, class... Args>
    T* AddChild(std::string name, Args&&... args) {
        T* child = Object::Create(std::move(name), object)->Add<T>(std::forward<Args>(args)...);
        static_cast<Element*>(child)->parent = this;
        return child;
    }

    Element* Parent() const { return parent; }
    bool Shown() const { return object->Active(); }
    void Show(bool on = true) { object->SetActive(on); }
    void Hide() { Show(false); }

    // Placing by anchors, which are fractions of the parent

    /// Both anchors at one point, and the pivot that far from it.
    void Place(Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size = {});
    /// The lower left and upper right corners that far from their anchors.
    void Span(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin = {}, Vec2 offsetMax = {});
    /// Over the whole parent, but for these margins.
    void Stretch(const Margins& margins = {});
    /// The point that it is placed by, and that it grows and scales from.
    void SetPivot(Vec2 fraction);
    /// Its anchors place it even though the parent has a layout.
    void LeaveLayout();
    /// It takes its preferred size along these axes.
    void Fit(Axes axes);

    /// Of the pivot, from the anchors.
    Vec2 position;

    // Layout

    void SetRow(const Flow& flow);
    void SetColumn(const Flow& flow);
    void SetGrid(const Grid& grid);
    /// Changes the settings that are given and keeps the others.
    void Resize(const Sizing& changes);

    // Where it is. These bring the layout up to date first; a hidden element keeps its last one.

    Vec2 Size();
    /// In pixels from the lower left of the screen.
    Rect ScreenRect();
    /// A screen point in its own units, from its pivot.
    Vec2 ToLocal(Vec2 screenPoint);

    // Looks

    /// Multiplies its own alpha and that of everything under it.
    float groupAlpha = 1;
    std::optional<Echo> outline;
    std::optional<Echo> shadow;
    /// Hides what its children draw further outside it than this.
    std::optional<float> clipMargin;
    /// It catches the pointer, for the nearest `PointerHandler` on it or above it.
    bool pointerTarget = false;

    void OnChildrenChanged() override;

protected:
    /// What it would ask for by itself. Asked along y only once its width is settled.
    virtual Demand ContentDemand(int axis);
    /// It and everything under it has been laid out.
    virtual void OnLaidOut() {}
    /// Draws itself alone, in its own units.
    virtual void Paint(const Painter& /*painter*/, const Rect& /*area*/) {}

    void Invalidate();
    Vec2 LaidOutSize() const { return size; }
    static Demand DemandOf(const Element& element, int axis) { return element.demands[axis]; }

private:
    friend class Canvas;

    enum class Arrangement { Free, Row, Column, Grid };

    const std::vector<Element*>& ShownChildren();
    std::vector<Element*> LinedUpChildren();
    bool IsLinedUp() const;
    bool LinesUpAlong(int axis) const;
    Demand ChildDemand(const Element& child, int axis) const;

    void Measure(int axis);
    Demand FlowDemand(int axis);
    Demand GridDemand(int axis);
    void Arrange(int axis);
    void ArrangeAlong(int axis);
    void ArrangeAcross(int axis);
    void ArrangeGrid(int axis);
    void Assign(int axis, float start, float length);

    Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    Mapping MappingIn(const Mapping& ofParent) const;
    Mapping ScreenMapping() const;
    void PaintTree(Painter painter);
    void PaintEcho(Painter painter, const Echo& echo, Vec2 direction);
    Element* HitTree(const Mapping& mapping, Vec2 point);

    Element* parent = nullptr;
    std::vector<Element*> shownChildren;
    bool childrenStale = true;

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 extraSize{100, 100};  ///< Beyond the distance between the anchors.
    bool fits[2] = {false, false};
    bool outsideLayout = false;

    Arrangement arrangement = Arrangement::Free;
    Flow flow;
    Grid grid;
    Sizing sizing;

    bool dirty = true;
    Demand demands[2];
    Vec2 size;
    Vec2 slot;  ///< When lined up: its upper left corner, rightward and downward from the parent's.
};
