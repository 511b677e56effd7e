#include "platform/canvas/gui.h"

#include <utility>

#include "platform/canvas/gui_frame.h"
#include "platform/canvas/text_block.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"

namespace {

constexpr Color ButtonColor = "#2b3446"_rgb;
constexpr Color PressedColor = "#ff7a1a"_rgb;
constexpr Color ViewColor{1, 1, 1, 0.06f};
constexpr Color ViewTextColor{1, 1, 1, 0.85f};
constexpr Color ThumbColor{1, 1, 1, 0.35f};
constexpr float WheelLines = 3;

/// A text when it has one, else a picture when it has one, else a fill. Its rectangles have y up.
struct Item {
    Rect area;
    Gui::Style style;
    const Texture* texture = nullptr;
    std::optional<std::string> text;
    std::optional<Rect> clip;
    bool button = false;
};

std::vector<Item> items;
Vec2 pressedAt;
Vec2 pointerAt;
Vec2 pointerMove;

Rect Flipped(const Rect& area) {
    return {area.x, Screen::Height() - area.y - area.height, area.width, area.height};
}

/// The latest press began in this area of the page.
bool PressedIn(const Rect& area) {
    return Flipped(area).Contains(pressedAt);
}

TextBlock Wrapped(std::string_view text, float width, int size) {
    TextBlock block(text, static_cast<float>(size));
    block.WrapTo(width);
    return block;
}

void PaintItem(Painter painter, const Item& item) {
    if (item.clip) painter.clip = *item.clip;

    if (item.text) {
        Wrapped(*item.text, item.area.width, item.style.size)
            .Paint(painter, item.area, item.style.align, item.style.color);
    } else if (item.texture) {
        painter.Picture({item.area, {0, 0, 1, 1}}, *item.texture, Color::White);
    } else {
        painter.Fill(item.area, item.style.color);
    }
}

}  // namespace

void Gui::BeginFrame() {
    items.clear();

    const Pointer& pointer = Input::Primary();
    if (pointer.pressed) pressedAt = pointerAt = pointer.position;
    pointerMove = pointer.position - std::exchange(pointerAt, pointer.position);
}

void Gui::Draw(const Painter& screen) {
    for (const Item& item : items) PaintItem(screen, item);
}

void Gui::ListTexts(std::vector<Overlay::ShownText>& texts) {
    for (const Item& item : items) {
        if (item.text) texts.push_back({*item.text, *item.text, item.area, nullptr, item.button});
    }
}

void Gui::Fill(const Rect& area, Color color) {
    items.push_back({.area = Flipped(area), .style = {.color = color}});
}

void Gui::Picture(const Rect& area, const Texture& texture) {
    items.push_back({.area = FitInside(Flipped(area), texture), .texture = &texture});
}

void Gui::Label(const Rect& area, std::string_view text, const Style& style) {
    items.push_back({.area = Flipped(area), .style = style, .text = std::string(text)});
}

float Gui::HeightOf(std::string_view text, float width, int size) {
    return std::ceil(Wrapped(text, width, size).Height());
}

bool Gui::Button(const Rect& area, std::string_view label, int size) {
    const Pointer& pointer = Input::Primary();
    const bool on = PressedIn(area) && Flipped(area).Contains(pointer.position);

    Fill(area, on && pointer.held ? PressedColor : ButtonColor);
    Label(area.Grown(-size / 4.0f), label, {.size = size, .align = Align::MiddleCenter});
    items.back().button = true;
    return on && pointer.released;
}

void Gui::ScrollText(const Rect& area, std::string_view text, int size, Vec2& scroll) {
    const float margin = size / 2.0f;
    const Rect inner = area.Grown(-margin);
    const float height = HeightOf(text, inner.width, size);

    if (Input::Primary().held && PressedIn(area)) scroll.y += pointerMove.y;
    if (Flipped(area).Contains(pointerAt)) {
        scroll.y -= Input::Wheel() / Input::WheelNotch * WheelLines * size;
    }
    scroll.y = Clamp(scroll.y, 0, std::max(height - inner.height, 0.0f));

    Fill(area, ViewColor);
    Label({inner.x, inner.y - scroll.y, inner.width, height}, text, {size, ViewTextColor});
    items.back().clip = Flipped(area);
    if (height <= inner.height) return;

    const float scale = area.height / height;
    Fill({area.Max().x - margin / 2, area.y + scroll.y * scale, margin / 2, inner.height * scale},
         ThumbColor);
}
