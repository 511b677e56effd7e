/*
 * Turns labels, placeholders and points of the world into places on the screen, and posts pointer,
 * key and text events. Each event goes through Send, which runs frames until the game has taken it
 * in, so a press is seen before its release is posted. AimAt and AimAtField look for a target, and
 * Reach accepts a point only if a hit test there leads back to it. Hold and Release share heldAt,
 * so one hold must end before the next starts.
 */
#include "play/player/hands.h"

#include <utility>

#include "platform/canvas/input_field.h"
#include "platform/canvas/overlay.h"
#include "platform/canvas/scroll_view.h"
#include "platform/core/lists.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene.h"
#include "play/player/player.h"

namespace {

using Type = InputEvent::Type;

// Separate pointers, so that a tap made during a hold does not lift the held one.
constexpr int TappingFinger = 0;
constexpr int HoldingFinger = 1;

/// A title lies at most this deep in its tile or row, and after at most this many other texts (an
/// icon's letters, a badge).
constexpr int TitleDepth = 3;
constexpr int TextsBeforeTitle = 1;

std::optional<Vec2> heldAt;

void Send(Player& player, InputEvent event) {
    // Tested before posting, since DeliverInput runs no frame while the game is paused and the
    // event would stay in the queue.
    if (player.Paused()) Fail("the game is in the background");
    Input::Post(std::move(event));
    player.DeliverInput();
}

void Strike(Player& player, Key key, bool control = false) {
    Send(player, {.type = Type::KeyDown, .key = key, .control = control});
    Send(player, {.type = Type::KeyUp, .key = key});
}

bool OnScreen(Vec2 point) {
    return Rect::Between({}, Screen::Size()).Contains(point);
}

bool IsButton(const Object& object) {
    return object.ActiveInScene() && object.Get<PointerHandler>() && !object.Get<InputField>();
}

/// What a press on this object is for.
Object* HandlerOf(Object* object) {
    while (object && !object->Get<PointerHandler>()) object = object->Parent();
    return object;
}

Object* LastButtonIn(Object& group) {
    Object* last = nullptr;
    group.ForEach([&](Object& object) {
        if (IsButton(object)) last = &object;
    });
    return last;
}

/// The text heads this group, which is an entry of a list and not the list or what frames it.
bool Titles(const Object& text, Object& group) {
    // Without this, a climb into the list itself could return the last button of some other entry.
    const bool list =
        group.GetInChildren<ScrollView>() || !group.Parent() || group.Parent()->Get<ScrollView>();
    return !list && IndexIn(group.AllInChildren<Label>(), text.Get<Label>()) <= TextsBeforeTitle;
}

Object* ButtonFor(Object& text) {
    // A text inside a handler stands for that handler alone: if it is inactive or an input field,
    // the tile around it is not tried.
    if (Object* const handler = HandlerOf(&text)) return IsButton(*handler) ? handler : nullptr;

    Object* group = text.Parent();
    // Titles turns down a group without a parent, so the step up at the end of a pass cannot leave
    // group null.
    for (int depth = 0; depth < TitleDepth && Titles(text, *group); ++depth) {
        if (Object* const button = LastButtonIn(*group)) return button;
        // Above a row lie its neighbours, whose buttons must not answer for this text.
        if (group->name == "Row") break;
        group = group->Parent();
    }
    return nullptr;
}

Vec2 AimAt(const std::string& wanted) {
    // A button's own label goes before a title that reads the same, such as the cue in Zumba.
    std::vector<Overlay::ShownText> texts = Overlay::Texts();
    std::ranges::stable_partition(texts, [](const Overlay::ShownText& text) {
        return text.guiButton || HandlerOf(text.object);
    });

    bool covered = false;
    for (const Overlay::ShownText& text : texts) {
        if (text.plain != wanted) continue;
        if (text.guiButton) return text.area.Center();

        Object* const button = text.object ? ButtonFor(*text.object) : nullptr;
        if (!button) continue;

        const std::optional<Vec2> point = Hands::Reach(*button);
        covered = true;
        // An unreachable match gives way to the next one with the same text, while a disabled one
        // within reach ends the search.
        if (!point) continue;
        if (!button->Get<PointerHandler>()->interactable) Fail("\"{}\" is disabled", wanted);
        return *point;
    }
    if (covered) Fail("\"{}\" is out of reach", wanted);
    Fail("there is no button \"{}\"", wanted);
}

Vec2 AimAtField(const std::string& placeholder) {
    for (const InputField* field : Scene::All<InputField>()) {
        if (field->Placeholder()->PlainText() != placeholder) continue;
        if (const std::optional<Vec2> point = Hands::Reach(*field->object)) return *point;
    }
    Fail("there is no field \"{}\" within reach", placeholder);
}

}  // namespace

std::optional<Vec2> Hands::Reach(Object& target) {
    Element& element = *target.Get<Element>();
    // Scrolls first, because the rectangle read below moves with the content.
    if (ScrollView* const view = target.GetInParents<ScrollView>()) view->Reveal(element);

    const Rect area = element.ScreenRect();
    // The centre comes first, then points nearer the edges, for a target that is partly covered.
    // An area from (100, 200) with size (200, 40) is tried at (200, 220), (120, 220) and (280,
    // 220), then likewise at heights 236 and 204.
    for (const float up : {0.5f, 0.9f, 0.1f}) {
        for (const float across : {0.5f, 0.1f, 0.9f}) {
            const Vec2 point = area.Min() + area.Size() * Vec2{across, up};
            if (OnScreen(point) && HandlerOf(Overlay::HitAt(point)) == &target) return point;
        }
    }
    return std::nullopt;
}

void Hands::TapAt(Player& player, Vec2 point) {
    Send(player, {.type = Type::PointerDown, .pointer = TappingFinger, .position = point});
    Send(player, {.type = Type::PointerUp, .pointer = TappingFinger, .position = point});
}

void Hands::Hold(Player& player, const std::string& text) {
    if (heldAt) Fail("a button is held already");

    const Vec2 point = AimAt(text);
    Send(player, {.type = Type::PointerDown, .pointer = HoldingFinger, .position = point});
    heldAt = point;
}

void Hands::Release(Player& player) {
    if (!heldAt) Fail("no button is held");

    // Cleared before the send, so heldAt is empty even if Send throws.
    const Vec2 point = *std::exchange(heldAt, std::nullopt);
    Send(player, {.type = Type::PointerUp, .pointer = HoldingFinger, .position = point});
}

void Hands::Tap(Player& player, const std::string& text) {
    TapAt(player, AimAt(text));
}

void Hands::Touch(Player& player, Vec3 point) {
    const Camera* const camera = Camera::Main();
    if (!camera) Fail("there is no camera");

    const Vec3 shown = camera->WorldToScreen(point);
    // A point behind the camera can still give coordinates within the screen, so the depth counts
    // too.
    if (shown.z <= 0 || !OnScreen({shown.x, shown.y})) Fail("that point is off screen");
    TapAt(player, {shown.x, shown.y});
}

void Hands::Fill(Player& player, const std::string& placeholder, const std::string& value) {
    TapAt(player, AimAtField(placeholder));
    TypeOver(player, value);
}

void Hands::TypeOver(Player& player, const std::string& value) {
    Strike(player, Key::A, /*control=*/true);
    Strike(player, Key::Backspace);
    Send(player, {.type = Type::Text, .text = value});
}

void Hands::HoldKey(Player& player, const std::string& name, double seconds) {
    const std::optional<Key> key = Input::KeyNamed(name);
    if (!key) Fail("there is no key \"{}\"", name);

    Send(player, {.type = Type::KeyDown, .key = *key});
    // Delivering the press has run at least one frame, which is taken off here: 0.5 s leaves 29
    // more, 30 in all. At 0 s nothing is left to run and the key is still down for a frame.
    player.RunSeconds(seconds - 1.0 / Player::FramesPerSecond);
    Send(player, {.type = Type::KeyUp, .key = *key});
}
