/*
 * Joins the canvas and the immediate GUI into one layer. Input goes event by event to the pointer
 * routing and then to the focused field, and both parts paint into one draw list, the GUI last so
 * that it lies on top. Without a canvas the GUI still works alone.
 */
#include "platform/canvas/overlay.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/gui_frame.h"
#include "platform/canvas/input_field.h"
#include "platform/core/log.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"

namespace {

// Clears the list first, so a second pass replaces the first one instead of adding to it.
void DrawInto(DrawList& list) {
    list.vertices.clear();
    list.batches.clear();

    const Painter screen{.list = &list, .clip = Rect::Between({}, Screen::Size())};
    if (Canvas::I) Canvas::I->Draw(screen);
    Gui::Draw(screen);
}

}  // namespace

void Overlay::HandleInput() {
    Gui::BeginFrame();
    for (const InputEvent& event : Input::Events()) {
        Log::Guarded([&] {
            RoutePointer(event);
            // Looked up after the routing, because a press may just have ended the editing of
            // another field.
            if (InputField* field = InputField::Focused()) field->Handle(event);
        });
    }
}

void Overlay::Settle() {
    if (Canvas::I) Canvas::I->Settle();
}

const DrawList& Overlay::Draw() {
    // Kept between frames, so the returned reference stays valid; its contents last until the next
    // call.
    static DrawList list;
    const int generation = Font::ScreenAtlas().Generation();
    DrawInto(list);

    // An atlas that filled up on the way has forgotten the glyphs that came before.
    if (Font::ScreenAtlas().Generation() != generation) DrawInto(list);
    return list;
}

Object* Overlay::HitAt(Vec2 point) {
    const Element* hit = Canvas::I ? Canvas::I->HitAt(point) : nullptr;
    return hit ? hit->object : nullptr;
}

std::vector<Overlay::ShownText> Overlay::Texts() {
    std::vector<ShownText> texts;
    if (Canvas::I) {
        for (Label* label : Canvas::I->object->AllInChildren<Label>()) {
            texts.push_back(
                {label->Text(), label->PlainText(), label->ScreenRect(), label->object});
        }
    }
    Gui::ListTexts(texts);
    return texts;
}
