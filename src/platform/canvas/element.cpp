/*
 * Keeps an element's placement, and walks the tree to paint it or to find what lies under a point.
 * Setters only record values and mark what needs layout; the canvas does the work at the next
 * drawing, hit test or question about size. `MappingIn` turns a parent's mapping into a child's,
 * and painting, hit testing and `ScreenMapping` all go through it.
 */
#include "platform/canvas/element.h"

#include "platform/canvas/canvas.h"

void Element::OnChildrenChanged() {
    childrenStale = true;
    Invalidate();
}

void Element::Invalidate() {
    // The whole chain is marked because `Measure` and `Arrange` descend only into dirty children:
    // below a clean ancestor, this element would not be reached.
    for (Element* element = this; element; element = element->parent) element->dirty = true;
}

const std::vector<Element*>& Element::ShownChildren() {
    // Reading the flag also clears it. The reference is to the cached list itself, so a later
    // rebuild changes it under whoever still holds it.
    if (!std::exchange(childrenStale, false)) return shownChildren;

    shownChildren.clear();
    for (const Object* child : object->Children()) {
        Element* element = child->Active() ? child->Get<Element>() : nullptr;
        if (element) shownChildren.push_back(element);
    }
    return shownChildren;
}

void Element::Place(Vec2 anchor, Vec2 newPivot, Vec2 newPosition, Vec2 newSize) {
    anchorMin = anchorMax = anchor;
    pivot = newPivot;
    position = newPosition;
    extraSize = newSize;
    Invalidate();
}

void Element::Span(Vec2 min, Vec2 max, Vec2 offsetMin, Vec2 offsetMax) {
    const Vec2 extra = offsetMax - offsetMin;
    // Offsets of 10 and -10 make `extra` -20, and with the pivot at 0.5 the position is 10 - 10 =
    // 0. It is set before the early return, so a mere move costs no layout.
    position = offsetMin + extra * pivot;
    if (min == anchorMin && max == anchorMax && extra == extraSize) return;

    anchorMin = min;
    anchorMax = max;
    extraSize = extra;
    Invalidate();
}

void Element::Stretch(const Margins& margins) {
    Span({0, 0}, {1, 1}, {margins.left, margins.bottom}, {-margins.right, -margins.top});
}

void Element::SetPivot(Vec2 fraction) {
    // Keeps an unscaled, unfitted rectangle where it is: at an extra size of 100, a pivot going
    // from 0.5 to 0 takes 50 off the position, and the left edge stays.
    position += extraSize * (fraction - pivot);
    pivot = fraction;
}

void Element::LeaveLayout() {
    outsideLayout = true;
    Invalidate();
}

void Element::Fit(Axes axes) {
    // Both flags are replaced, so a second call does not add its axis to the first.
    fits[0] = axes != Axes::Height;
    fits[1] = axes != Axes::Width;
    Invalidate();
}

void Element::SetRow(const Flow& newFlow) {
    arrangement = Arrangement::Row;
    flow = newFlow;
    Invalidate();
}

void Element::SetColumn(const Flow& newFlow) {
    SetRow(newFlow);
    arrangement = Arrangement::Column;
}

void Element::SetGrid(const Grid& newGrid) {
    arrangement = Arrangement::Grid;
    grid = newGrid;
    Invalidate();
}

void Element::Resize(const Sizing& changes) {
    const Sizing before = sizing;
    for (const auto setting : {&Sizing::minW, &Sizing::minH, &Sizing::prefW, &Sizing::prefH,
                               &Sizing::maxW, &Sizing::maxH, &Sizing::flexW, &Sizing::flexH}) {
        if (changes.*setting) sizing.*setting = changes.*setting;
    }
    if (sizing != before) Invalidate();
}

Vec2 Element::Size() {
    // Not for use during layout: the canvas stays dirty until its own `Arrange` ends, so this
    // would start a pass within the pass. `LaidOutSize` reads the size without that.
    if (Canvas::I) Canvas::I->Settle();
    return size;
}

Rect Element::ScreenRect() {
    if (Canvas::I) Canvas::I->Settle();
    return ScreenMapping().Map(LocalRect());
}

Vec2 Element::ToLocal(Vec2 screenPoint) {
    if (Canvas::I) Canvas::I->Settle();
    return ScreenMapping().Unmap(screenPoint);
}

Mapping Element::MappingIn(const Mapping& ofParent) const {
    const Rect outer = parent->LocalRect();
    const Vec3 own = object->LocalScale();
    const Vec2 scale = ofParent.scale * Vec2{own.x, own.y};
    if (IsLinedUp()) {
        // The slot counts downward but y goes up: under a parent's top at 100, a slot 10 down and
        // 30 high has its lower edge at 60.
        const Vec2 corner{outer.x + slot.x, outer.Max().y - slot.y - size.y};
        return {ofParent.Map(corner + size * pivot), scale};
    }

    // On a whole pixel, a plate and its text move as one.
    const Vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
    const Vec2 origin = ofParent.Map(outer.Min() + outer.Size() * anchor + position);
    // A spanning element with no offset is left unrounded, since rounding could shift it half a
    // pixel against its parent.
    const bool moves = anchorMin == anchorMax || position != Vec2{};
    return {moves ? Vec2{std::round(origin.x), std::round(origin.y)} : origin, scale};
}

Mapping Element::ScreenMapping() const {
    return parent ? MappingIn(parent->ScreenMapping()) : Canvas::RootMapping();
}

void Element::PaintTree(Painter painter) {
    constexpr Vec2 Diagonals[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    // The painter is a copy, so alpha and clip reach this subtree but not the siblings.
    painter.alpha *= groupAlpha;
    if (shadow) PaintEcho(painter, *shadow, {1, 1});
    if (outline) {
        for (const Vec2 direction : Diagonals) PaintEcho(painter, *outline, direction);
    }
    Paint(painter, LocalRect());

    const Mapping own = painter.mapping;
    // Set after the element's own picture, so only its children are cut. Nested clips can only
    // shrink.
    if (clipMargin)
        painter.clip = painter.clip.Intersection(own.Map(LocalRect().Grown(*clipMargin)));
    for (Element* child : ShownChildren()) {
        painter.mapping = child->MappingIn(own);
        child->PaintTree(painter);
    }
}

void Element::PaintEcho(Painter painter, const Echo& echo, Vec2 direction) {
    const Vec2 shift = echo.distance * direction * painter.mapping.scale;
    for (const int axis : {0, 1}) {
        // At least one pixel, or a small scale would hide the echo behind the picture: 0.4 rounds
        // to 0 and becomes 1.
        const float pixels = std::max(1.0f, std::round(std::abs(shift[axis])));
        painter.mapping.origin[axis] += std::copysign(pixels, shift[axis]);
    }
    painter.silhouette = echo.color;
    Paint(painter, LocalRect());
}

Element* Element::HitTree(const Mapping& mapping, Vec2 point) {
    const bool inside = mapping.Map(LocalRect()).Contains(point);
    if (clipMargin && !inside) return nullptr;

    const std::vector<Element*>& children = ShownChildren();
    // Last drawn is on top, so it is asked first. Without a clip, children are asked even when the
    // point is outside this element.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Element* hit = (*child)->HitTree((*child)->MappingIn(mapping), point)) return hit;
    }
    return pointerTarget && inside ? this : nullptr;
}
