// Layout runs along x and then along y, since the height of a text follows from its width. Along
// each, demands are measured from the leaves up, and lengths are handed out from the root down.

#include "platform/canvas/element.h"
#include "platform/core/lists.h"

bool Element::IsLinedUp() const {
    // Needs a parent, so it is asked only of children, not of the root.
    return parent->arrangement != Arrangement::Free && !outsideLayout;
}

bool Element::LinesUpAlong(int axis) const {
    return arrangement == (axis == 0 ? Arrangement::Row : Arrangement::Column);
}

std::vector<Element*> Element::LinedUpChildren() {
    // A copy, because erasing from the cached list would also take the child out of painting and
    // hit testing.
    std::vector<Element*> children = ShownChildren();
    std::erase_if(children, [](const Element* child) { return child->outsideLayout; });
    return children;
}

Demand Element::ChildDemand(const Element& child, int axis) const {
    Demand demand = child.demands[axis];
    // Every child of an expanding flow gets a share of spare width. Heights are left alone here,
    // so an expanding column widens its children but does not stretch them downward.
    if (flow.expand && axis == 0) demand.flexible = std::max(demand.flexible, 1.0f);
    return demand;
}

void Element::Measure(int axis) {
    for (Element* child : ShownChildren()) {
        // A clean child's demands from the last layout still hold. `dirty` is cleared only at the
        // end of the y pass, so both axes visit what has changed.
        if (child->dirty) child->Measure(axis);
    }
    demands[axis] = ContentDemand(axis).With(sizing, axis);
}

Demand Element::ContentDemand(int axis) {
    if (arrangement == Arrangement::Free) return {};
    return arrangement == Arrangement::Grid ? GridDemand(axis) : FlowDemand(axis);
}

Demand Element::FlowDemand(int axis) {
    const bool along = LinesUpAlong(axis);
    // Lengths add up along the flow, and the largest counts across it. A row of 30 x 20 and 50 x
    // 40 with a spacing of 10 asks for 90 x 40, plus margins.
    const auto combine = [&](float a, float b) { return along ? a + b : std::max(a, b); };
    const std::vector<Element*> children = LinedUpChildren();

    Demand total;
    for (const Element* child : children) {
        const Demand demand = ChildDemand(*child, axis);
        total = {combine(total.min, demand.min), combine(total.preferred, demand.preferred),
                 combine(total.flexible, demand.flexible)};
    }

    // Without children, the count less one would give a negative gap.
    const int gaps = along ? std::max(Count(children) - 1, 0) : 0;
    const float around = flow.margins.Total(axis) + gaps * flow.spacing;
    return {total.min + around, total.preferred + around, total.flexible};
}

Demand Element::GridDemand(int axis) {
    // Rounded up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows. `columns` must not be 0.
    const int rows = (Count(LinedUpChildren()) + grid.columns - 1) / grid.columns;
    const int cells = axis == 0 ? grid.columns : rows;
    const float length = cells * grid.cell[axis] + std::max(cells - 1, 0) * grid.spacing[axis];
    return {length, length};
}

void Element::Arrange(int axis) {
    if (arrangement == Arrangement::Grid) {
        ArrangeGrid(axis);
    } else if (LinesUpAlong(axis)) {
        ArrangeAlong(axis);
    } else if (arrangement != Arrangement::Free) {
        ArrangeAcross(axis);
    }

    for (Element* child : ShownChildren()) {
        if (!child->IsLinedUp()) {
            // In a parent 400 wide, anchors at 0 and 1 with an extra size of -20 give 380.
            const float anchored =
                size[axis] * (child->anchorMax - child->anchorMin)[axis] + child->extraSize[axis];
            child->Assign(axis, 0, child->fits[axis] ? child->demands[axis].preferred : anchored);
        }
        // Asked after the lengths are assigned, since a new length makes a clean child dirty.
        if (child->dirty) child->Arrange(axis);
    }

    if (axis == 0) return;
    dirty = false;
    OnLaidOut();
}

void Element::ArrangeAlong(int axis) {
    const std::vector<Element*> children = LinedUpChildren();
    std::vector<Demand> asked;
    for (const Element* child : children) asked.push_back(ChildDemand(*child, axis));

    float room = size[axis] - flow.margins.Total(axis) - (Count(children) - 1) * flow.spacing;
    const std::vector<float> lengths = Distribute(asked, room);
    for (const float length : lengths) room -= length;

    // Only room that no child took is shared out by alignment: 80 left over and centred puts 40
    // before the first child. When children overflow, they start at the margin and run out at the
    // far end.
    float start = flow.margins.Before(axis) + std::max(room, 0.0f) * SpareBefore(flow.align)[axis];
    for (int i = 0; i < Count(children); ++i) {
        children[i]->Assign(axis, start, lengths[i]);
        start += lengths[i] + flow.spacing;
    }
}

void Element::ArrangeAcross(int axis) {
    const float room = size[axis] - flow.margins.Total(axis);
    for (Element* child : LinedUpChildren()) {
        const Demand demand = ChildDemand(*child, axis);
        const float wanted =
            flow.expand || demand.flexible > 0 ? room : std::min(room, demand.preferred);
        // The minimum wins over the room. Then `before` goes negative and the overflow follows the
        // alignment: 100 centred in 80 starts at -10.
        const float length = std::max(wanted, demand.min);
        const float before = (room - length) * SpareBefore(flow.align)[axis];
        child->Assign(axis, flow.margins.Before(axis) + before, length);
    }
}

void Element::ArrangeGrid(int axis) {
    int index = 0;
    for (Element* child : LinedUpChildren()) {
        // With 3 columns, index 4 falls in column 1 of row 1.
        const int cell = axis == 0 ? index % grid.columns : index / grid.columns;
        child->Assign(axis, cell * (grid.cell + grid.spacing)[axis], grid.cell[axis]);
        ++index;
    }
}

void Element::Assign(int axis, float start, float length) {
    slot[axis] = start;
    // A new start alone needs no layout below, as children are placed relative to their parent.
    if (size[axis] != length) dirty = true;
    size[axis] = length;
}
