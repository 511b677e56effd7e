/*
 * Builds the basic pieces from which the panels are put together, such as rows, images, labels,
 * buttons and bars, and formats text for them. Each builder adds an element to the given parent,
 * sets its layout and returns it, so calls can be nested. The larger pieces rest on the smaller: a
 * button and a bar both use the rounded sprite, which is drawn in code once and then shared. Bar
 * is the exception in what it returns: it hands back the inner fill, which SetFill then resizes.
 */
#include "ui/kit.h"

#include "platform/core/text.h"

namespace {

constexpr float LineSpacing = 1.05f;

}  // namespace

// Applies TextScale and rounds to a whole size, so 22 at a scale of 1.1 becomes 24.
float K::FontSize(int size) {
    return static_cast<float>(RoundToInt(static_cast<float>(size) * TextScale));
}

Element* K::R(Element* parent, std::string name) {
    return parent->AddChild(std::move(name));
}

Element* K::Line(Element* parent, std::string name, float spacing) {
    return H(R(parent, std::move(name)), {.spacing = spacing, .align = Align::MiddleLeft});
}

Element* K::Cells(Element* parent, std::string name, float spacing) {
    return H(R(parent, std::move(name)), {.spacing = spacing, .expand = true});
}

Element* K::Stack(Element* parent, std::string name, float spacing) {
    return V(R(parent, std::move(name)), {.spacing = spacing, .expand = true});
}

// Draws a white square with rounded corners; being white, it can take on any tint. size should be
// at least twice radius, or the clamp below gets its limits the wrong way round.
Sprite K::MakeRound(int size, int radius) {
    const auto r = static_cast<float>(radius);
    // How far a pixel's centre lies outside the middle stretch, and 0 within it. With size 64 and
    // radius 22, pixel 0 gives 0.5 - 22 = -21.5 and pixel 30 gives 0.
    const auto beyondMiddle = [&](int i) { return i + 0.5f - Clamp(i + 0.5f, r, size - r); };

    auto texture = std::make_shared<Texture>(size, size);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            const float distance = Vec2{beyondMiddle(column), beyondMiddle(row)}.Length();
            // Fades over one pixel at the edge for a smooth outline. Halfway along a side the
            // distance is 21.5, which gives full alpha; in the very corner it is about 30.4, which
            // gives none.
            const auto alpha = static_cast<std::uint8_t>(Clamp01(r - distance + 0.5f) * 255);
            texture->At(column, row) = {255, 255, 255, alpha};
        }
    }
    return {texture, r};
}

const Sprite& K::Round() {
    // Made on the first call and kept for the rest of the run, so the pixels are computed once.
    static const Sprite round = MakeRound(64, 22);
    return round;
}

Image* K::Img(Element* parent, Color color, std::string name) {
    return parent->AddChild<Image>(std::move(name), color, Round());
}

// Has no sprite, so unlike Img its corners are not rounded. The zones and marks inside tracks use
// it.
Image* K::Block(Element* parent, Color color, std::string name) {
    return parent->AddChild<Image>(std::move(name), color);
}

Image* K::Plate(Element* parent, Color color, std::string name, const Margins& margins) {
    Image* plate = Img(parent, color, std::move(name));
    // Keeps the plate from catching presses meant for what it lies on.
    plate->pointerTarget = false;
    return H(plate, {.margins = margins, .align = Align::MiddleCenter});
}

Label* K::T(Element* parent, std::string_view text, const TextOptions& options) {
    const FontStyle upright = options.bold ? FontStyle::Bold : FontStyle::Normal;
    const FontStyle slanted = options.bold ? FontStyle::BoldItalic : FontStyle::Italic;
    const Label::Setting setting{.size = FontSize(options.size),
                                 .style = options.italic ? slanted : upright,
                                 .lineSpacing = LineSpacing,
                                 .wraps = options.wrap};

    Label* label = parent->AddChild<Label>("Text", setting);
    label->SetText(text);
    label->color = options.color;
    label->align = options.align;
    return LE(label, {.flexW = options.flex});
}

// A bold, centred label stretched over its parent, which is how letters end up in the middle of an
// icon.
Label* K::Caption(Element* parent, std::string_view text, int size, Color color) {
    Label* label =
        T(parent, text, {.size = size, .color = color, .align = Align::MiddleCenter, .bold = true});
    label->Stretch();
    return label;
}

Label* K::Note(Element* parent, std::string_view text, Align align) {
    return T(parent, text, {.size = 22, .color = Muted, .align = align});
}

// Finds a label among the element's children, such as the text that Btn puts on a button.
Label* K::LabelOf(const Element* element) {
    return element->object->GetInChildren<Label>();
}

Button* K::Btn(Element* parent, std::string_view text, Action onClick,
               const ButtonOptions& options) {
    Button* button = parent->AddChild<Button>("Btn", options.skin.background, Round());
    button->onClick = std::move(onClick);
    button->interactable = options.enabled;
    H(button, {.margins = Pad(28, 10), .align = Align::MiddleCenter});
    T(button, text,
      {.size = options.size,
       .color = options.skin.text,
       .align = Align::MiddleCenter,
       .bold = true,
       .wrap = false});
    // Height and width are minimums, so a long text, which does not wrap, can widen the button.
    return LE(button, {.minW = options.minWidth, .minH = options.height, .flexW = options.flex});
}

// Returns the fill and not the track. To give the whole bar a width, set it on the parent, as the
// HUD does with a stack. The bar starts empty.
Image* K::Bar(Element* parent, const BarOptions& options) {
    Image* track = LE(Img(parent, options.track, "Bar"), {.minH = options.height, .flexW = 1});
    Image* fill = Img(track, options.fill, "Fill");
    SetFill(fill, 0);
    return fill;
}

void K::SetFill(Element* fill, float fraction) {
    // Written so that a fraction that is not a number, such as 0 / 0, fails the comparison and
    // gives an empty bar. Values above 1 give a full one.
    fill->Span({0, 0}, {fraction > 0 ? Clamp01(fraction) : 0, 1});
}

// Rounds down and groups the digits in threes with dots. Infinite or undefined values become 0.
std::string K::Num(double value) {
    const double whole = std::isfinite(value) ? std::floor(value) : 0;
    // The sign is left out here and put back at the end, so that it is not grouped as a digit:
    // -1234.5 becomes -1235 and then -1.235.
    std::string digits = Format("{:.0f}", std::abs(whole));
    // Works from the right, so positions still to come do not shift. For 1234567 the dots go in at
    // 4 and then at 1, giving 1.234.567.
    for (auto end = std::ssize(digits) - 3; end > 0; end -= 3) digits.insert(end, ".");
    return whole < 0 ? "-" + digits : digits;
}

// Swaps angle brackets for similar-looking characters, so that a name containing them is shown as
// it is and not read as a formatting tag.
std::string K::Esc(std::string_view text) {
    return Replace(Replace(text, "<", "‹"), ">", "›");
}

std::string K::Hex(Color color) {
    return "#" + color.HexDigits();
}
