/*
 * Turns pointer events into calls on handlers and scroll views. Each pointer has an entry in the
 * map from its press to its release: `Begin` finds the handler and the view under the point,
 * `Move` feeds the handler or hands the press over to the view, and `End` makes a last move, lets
 * go and clicks. A handler may destroy its object, so the target is tested again before the next
 * call to it.
 */
#include "platform/canvas/pointer.h"

#include <map>

#include "platform/canvas/canvas.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/scroll_view.h"
#include "platform/device/input.h"

namespace {

/// How far, in canvas units, a press moves before it scrolls.
constexpr float DragThreshold = 18;

struct Press {
    Vec2 start;
    Ref<Object> target;  ///< It has the handler; empty once that has heard the end.
    Ref<ScrollView> view;
    bool scrolling = false;
    bool inside = true;
};

std::map<int, Press> presses;

Object* HandlerAbove(const Element* hit) {
    Object* object = hit ? hit->object : nullptr;
    while (object && !object->Get<PointerHandler>()) object = object->Parent();
    return object;
}

ScrollView* ViewAbove(const Element* hit) {
    return hit ? hit->object->GetInParents<ScrollView>() : nullptr;
}

PointerHandler& HandlerOf(const Object* target) {
    return *target->Get<PointerHandler>();
}

void LetGo(Press& press) {
    // The target is emptied before the call, so a press hears of its end once, however often this
    // runs.
    if (const Object* target = std::exchange(press.target, nullptr)) HandlerOf(target).OnPressUp();
}

void Begin(Press& press, Vec2 point) {
    const Element* hit = Canvas::I->HitAt(point);
    press = {.start = point, .target = HandlerAbove(hit), .view = ViewAbove(hit)};

    // A finger that stops a moving list does not mean the button that happened to be under it.
    if (press.view && press.view->Catch()) press.target = nullptr;

    InputField* typing = InputField::Focused();
    // A press on the field being edited keeps it in focus; one anywhere else ends the editing
    // before the new target hears of the press.
    if (typing && typing->object != press.target) typing->EndEditing();
    if (press.target) HandlerOf(press.target).OnPressDown(point);
}

void Move(Press& press, Vec2 point) {
    // Only the height counts, so a sideways slide never scrolls. At a canvas scale of 2 the
    // threshold is 36 pixels.
    const bool far = std::abs(point.y - press.start.y) > DragThreshold * Canvas::I->Scale();
    if (far && !press.scrolling && press.view && press.view->CanScroll()) {
        press.scrolling = true;
        // The drag begins where the press did, not at the current point, so the content catches up
        // with the distance already covered.
        press.view->BeginDrag(press.start);
        LetGo(press);
    }
    if (press.scrolling && press.view) press.view->Drag(point);

    if (press.target && !press.target->ActiveInScene()) LetGo(press);
    if (!press.target) return;

    const bool wasInside = press.inside;
    // Worked out anew on each move: a pointer that slides off and comes back before its release
    // still clicks.
    press.inside = HandlerAbove(Canvas::I->HitAt(point)) == press.target;
    if (wasInside && !press.inside) HandlerOf(press.target).OnPressExit();
    if (press.target) HandlerOf(press.target).OnPressDrag(point);
}

void End(Press press, Vec2 point) {
    Move(press, point);
    if (press.scrolling && press.view) press.view->EndDrag();

    // `LetGo` empties the press, so the target is kept here for the click. A press that turned
    // into scrolling has none by now and does not click.
    const Ref<Object> target = press.target;
    LetGo(press);
    if (target && press.inside) HandlerOf(target).OnClick();
}

}  // namespace

void RoutePointer(const InputEvent& event) {
    if (!Canvas::I) return presses.clear();

    const auto press = presses.find(event.pointer);
    const bool held = press != presses.end();
    if (event.type == InputEvent::Type::PointerDown) {
        Begin(presses[event.pointer], event.position);
    } else if (event.type == InputEvent::Type::PointerMove && held) {
        Move(press->second, event.position);
    } else if (event.type == InputEvent::Type::PointerUp && held) {
        // The press leaves the map before its handlers run, and `End` works on its own copy.
        End(presses.extract(press).mapped(), event.position);
    } else if (event.type == InputEvent::Type::Wheel) {
        ScrollView* view = ViewAbove(Canvas::I->HitAt(Input::Primary().position));
        if (view) view->Turn(event.wheel / Input::WheelNotch);
    }
}
