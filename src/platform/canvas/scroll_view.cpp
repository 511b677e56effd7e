/*
 * Scrolls by moving the content inside the view: the offset is the content's own y position, held
 * between 0 and the height by which it exceeds the view. `Drag` moves the content at once and adds
 * up the distance; `Tick` turns that sum into a speed while the drag lasts, and afterwards lets
 * the content glide until it is slow or meets an end.
 */
#include "platform/canvas/scroll_view.h"

#include "platform/core/clock.h"

namespace {

/// Room for outlines, and for stacked accents that rise above the first line.
constexpr float ClipMargin = 6;
constexpr float LinesPerNotch = 3;
/// The share of its speed that a flung list has left after a second.
constexpr float Glide = 0.135f;
/// How fast, per second, the measured speed follows the finger.
constexpr float SpeedFollow = 20;
constexpr float RestSpeed = 10;
constexpr float FastSpeed = 300;

constexpr Color ThumbColor{0.1f, 0.15f, 0.25f, 0.25f};
constexpr float ThumbGap = 14;
constexpr float ThumbWidth = 8;

}  // namespace

ScrollView::ScrollView() {
    pointerTarget = true;
    clipMargin = ClipMargin;
}

Element* ScrollView::Content() {
    if (!content) {
        content = AddChild("Content");
        // Held by its top edge at the top of the view, so a position of 0 shows the beginning.
        content->SetPivot({0.5f, 1});
        content->Span({0, 1}, {1, 1});
        content->Fit(Axes::Height);
    }
    return content;
}

void ScrollView::SetOffset(float offset) {
    Content()->position.y = offset;
    velocity = 0;
    dragging = false;
    Invalidate();
}

void ScrollView::Reveal(Element& element) {
    const Rect shown = ScreenRect();
    const Rect wanted = element.ScreenRect();
    // An element whose top is 30 units above the view turns an offset of 100 into 70; one that
    // ends 20 below it gives 120.
    const float above = ToLocal(wanted.Max()).y - ToLocal(shown.Max()).y;
    const float below = ToLocal(shown.Min()).y - ToLocal(wanted.Min()).y;
    SetOffset(Offset() + (above > 0 ? -above : std::max(below, 0.0f)));
}

bool ScrollView::Catch() {
    return std::abs(std::exchange(velocity, 0)) > FastSpeed;
}

void ScrollView::BeginDrag(Vec2 point) {
    dragging = true;
    grip = ToLocal(point).y;
}

void ScrollView::Drag(Vec2 point) {
    if (!dragging) return;

    const float height = ToLocal(point).y;
    const float distance = height - std::exchange(grip, height);
    dragged += distance;
    ScrollBy(distance);
}

void ScrollView::Turn(float notches) {
    velocity = 0;
    // Turning up lowers the offset: one notch at the default sensitivity moves 90 units.
    ScrollBy(-notches * LinesPerNotch * sensitivity);
}

void ScrollView::Tick() {
    const float seconds = Time::UnscaledDelta();
    const float distance = std::exchange(dragged, 0);
    if (seconds <= 0) return;

    if (dragging) {
        // At 60 frames a second the speed goes a third of the way to the measured one in each
        // frame. A finger that rests before it lifts brings it down again, so the list is not
        // flung.
        velocity = Lerp(velocity, distance / seconds, SpeedFollow * seconds);
    } else if (velocity != 0) {
        ScrollBy(velocity * seconds);
        // The power makes the slowing independent of the frame rate: 600 units a second fall to 81
        // after one second.
        velocity *= std::pow(Glide, seconds);
        if (std::abs(velocity) < RestSpeed || Offset() <= 0 || Offset() >= Range()) velocity = 0;
    }
}

void ScrollView::ScrollBy(float distance) {
    if (content) content->position.y = Clamp(Offset() + distance, 0, Range());
}

Demand ScrollView::ContentDemand(int axis) {
    if (axis == 0 || !content) return {};

    contentHeight = DemandOf(*content, axis).preferred;
    return {.preferred = contentHeight};
}

void ScrollView::OnLaidOut() {
    // Moving by nothing still clamps, which pulls the offset back when the content has shrunk or
    // `SetOffset` went too far.
    ScrollBy(0);
}

void ScrollView::Paint(const Painter& painter, const Rect& area) {
    if (!CanScroll()) return;

    // For a view of 200 and content of 800 the scale is a quarter: the thumb is 50 high and, at
    // offset 0, starts 150 above the bottom.
    const float scale = area.height / contentHeight;
    const float bottom = area.y + (Range() - Offset()) * scale;
    painter.Fill({area.Max().x + ThumbGap, bottom, ThumbWidth, area.height * scale}, ThumbColor);
}
