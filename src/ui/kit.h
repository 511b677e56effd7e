#pragma once

#include <string>
#include <string_view>

#include "platform/canvas/button.h"
#include "platform/canvas/label.h"

/// The widget kit: the palette, and factories that make one element each, as the last child of
/// the parent, with the house defaults. Sizes are units of the 1080 x 1920 canvas.
namespace K {

inline constexpr Color White = Color::White;
inline constexpr Color Ink = "#18202e"_rgb;
inline constexpr Color PanelC{0.07f, 0.10f, 0.15f, 0.86f};
inline constexpr Color Paper = Color::White;
inline constexpr Color Soft = "#eef2f5"_rgb;
inline constexpr Color Accent = "#ff7a1a"_rgb;
inline constexpr Color Blue = "#2563d6"_rgb;
inline constexpr Color Good = "#22a35a"_rgb;
inline constexpr Color Bad = "#d9363e"_rgb;
inline constexpr Color Muted = "#9aa6ba"_rgb;
inline constexpr Color Sub = "#5d6a80"_rgb;
/// Behind a row that stands out.
inline constexpr Color Highlight = "#fff1e6"_rgb;
/// Behind a card of tips, or an offer.
inline constexpr Color Warm = "#fff3e6"_rgb;
inline constexpr Color Whey = "#8b5a2b"_rgb;
inline constexpr Color Diamond = "#36c2f0"_rgb;
/// Of VIP, and of first places.
inline constexpr Color Golden = "#d4a017"_rgb;
/// The outline of something white, which would not show on the white sheet without one.
inline constexpr Echo Edge{"#d5dce6"_rgb, {2, -2}};

/// Every font size is multiplied by this.
inline constexpr float TextScale = 1.15f;
float FontSize(int size);

// Layout. Each returns the element that it was given, so they nest:
//
//     Image* card = K::V(K::Img(body, K::Soft, "Card"), {.margins = Pad(22, 18), .expand = true});

/// Lines its children up from left to right.
template <class E>
E* H(E* element, const Flow& flow) {
    element->SetRow(flow);
    return element;
}

/// Lines its children up from top to bottom.
template <class E>
E* V(E* element, const Flow& flow) {
    element->SetColumn(flow);
    return element;
}

/// What it asks of its parent's layout: `K::LE(input, {.minH = 80, .flexW = 1})`.
template <class E>
E* LE(E* element, const Sizing& sizing) {
    element->Resize(sizing);
    return element;
}

/// Exactly that wide, even when its children are flexible.
constexpr Sizing Wide(float width) {
    return {.minW = width, .prefW = width, .flexW = 0};
}

constexpr Sizing Square(float side) {
    return {.minW = side, .minH = side, .prefW = side, .prefH = side};
}

// Rects

Element* R(Element* parent, std::string name);
/// A row without margins whose children sit middle left.
Element* Line(Element* parent, std::string name, float spacing);
/// A row whose children share its width by their `flexW`: equally, unless they say otherwise.
Element* Cells(Element* parent, std::string name, float spacing);
/// A column without margins whose children take its whole width.
Element* Stack(Element* parent, std::string name, float spacing);

// Images. Each catches the pointer until `pointerTarget` is turned off.

/// A white square with round corners of that radius, which keep their size at any other.
Sprite MakeRound(int size, int radius);
const Sprite& Round();

Image* Img(Element* parent, Color color, std::string name);
/// With square corners.
Image* Block(Element* parent, Color color, std::string name);
/// A rounded row that hugs its children and lets the pointer through.
Image* Plate(Element* parent, Color color, std::string name, const Margins& margins);

// Texts. They read markup: whatever a player has typed goes through `Esc` first, and so do the
// names of cosmetics, bundles, events and the contest, which live content may supply.

struct TextOptions {
    int size = 28;
    Color color = Ink;
    Align align = Align::MiddleLeft;
    bool bold = false;
    bool italic = false;
    bool wrap = true;
    float flex = 0;  ///< Its weight in sharing the spare width of a row.
};

Label* T(Element* parent, std::string_view text, const TextOptions& options);
/// Bold, in the middle of the parent and as large as it.
Label* Caption(Element* parent, std::string_view text, int size, Color color = White);
/// Small print.
Label* Note(Element* parent, std::string_view text, Align align = Align::MiddleLeft);
/// The first text on or under an element, such as a button's.
Label* LabelOf(const Element* element);

// Buttons

struct Skin {
    Color background;
    Color text;
};

inline constexpr Skin Primary{Accent, White};
inline constexpr Skin Secondary{Soft, Ink};
inline constexpr Skin Dark{Ink, White};
inline constexpr Skin Light{Paper, Ink};
/// For a button whose deed is done or out of reach.
inline constexpr Skin Spent{Soft, Sub};

struct ButtonOptions {
    Skin skin = Primary;
    int size = 28;
    float height = 84;
    float minWidth = 0;
    float flex = 0;
    bool enabled = true;
};

Button* Btn(Element* parent, std::string_view text, Action onClick,
            const ButtonOptions& options = {});

// Progress bars

struct BarOptions {
    Color track = Soft;
    Color fill = Accent;
    float height = 12;
};

/// Returns the fill, which starts empty. The bar takes whatever width its parent has to spare.
Image* Bar(Element* parent, const BarOptions& options);
void SetFill(Element* fill, float fraction);

// Strings

/// Rounded down, with "." between thousands: "9.876.543".
std::string Num(double value);
/// With look-alikes in place of angle brackets, so that it opens no tag.
std::string Esc(std::string_view text);
/// "#RRGGBB".
std::string Hex(Color color);

}  // namespace K
