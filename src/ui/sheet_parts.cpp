/*
 * Supplies the pieces that sheets are filled with: option buttons, list rows, headings, inputs,
 * icons and tiles. A caller hands in the body it got from opening a sheet, and the pieces are
 * appended to it in the order of the calls. Icon keeps loaded sprites in a cache that IconImage
 * and IconTile draw on.
 */
#include <map>

#include "platform/scene/resources.h"
#include "ui/ui.h"

namespace {

constexpr K::ButtonOptions FootButton{.skin = K::Secondary, .size = 28, .height = 84};
constexpr float PaleAbove = 0.85f;

/// An icon that is nearly as pale as its row gets an edge, and dark letters.
void RowIcon(Element* panel, const ListRow::Icon& look) {
    Image* icon = K::LE(K::Img(panel, look.color, "Icon"), K::Square(90));
    // The darkest channel decides, so a colour counts as pale only when all three exceed 0.85:
    // (0.9, 0.95, 1) is pale, (1, 1, 0.5) is not.
    const bool pale = std::min({look.color.r, look.color.g, look.color.b}) > PaleAbove;
    if (pale) icon->outline = K::Edge;
    K::Caption(icon, look.text, 20, pale ? K::Ink : K::White)->Stretch(Pad(4, 4));
}

void OptButton(Element* parent, const Opt& o) {
    Button* tile = parent->AddChild<Button>("Opt", o.accent ? K::Accent : K::Soft, K::Round());
    K::V(tile, {.margins = Pad(24, 18),
                .spacing = 4,
                .align = o.desc.empty() ? Align::MiddleLeft : Align::UpperLeft,
                .expand = true});
    K::LE(tile, {.minH = 104, .flexW = 1});
    tile->onClick = o.act;
    tile->interactable = !o.disabled;
    // A white tint leaves the colour alone, so the fading comes from groupAlpha, which takes the
    // letters along.
    tile->disabledTint = K::White;
    tile->groupAlpha = o.disabled ? 0.45f : 1;

    // Light letters cannot be read on a faded tile.
    const bool light = o.accent && !o.disabled;
    K::T(tile, K::Esc(o.label), {.size = 30, .color = light ? K::White : K::Ink, .bold = true});
    if (o.desc.empty()) return;

    K::T(tile, K::Esc(o.desc), {.size = 23, .color = light ? Color{1, 0.9f, 0.82f} : K::Sub});
}

}  // namespace

// Narrow options share a line in pairs, and a wide one takes a line of its own and ends the
// pairing. Narrow A, B, C, wide D and narrow E come out as A B, then C, then D, then E. An option
// without a label is skipped and does not break a pair.
void UI::BuildOpts(Element* body, const std::vector<Opt>& opts) {
    Element* line = nullptr;
    for (const Opt& o : opts) {
        if (o.label.empty()) continue;

        if (o.wide) {
            line = nullptr;
        } else if (!line || line->object->Children().size() == 2) {
            line = K::Cells(body, "Row", 14);
        }
        OptButton(line ? line : body, o);
    }
}

Button* UI::Row(Element* body, const ListRow& row) {
    Image* panel = K::Img(body, row.highlight ? K::Highlight : K::Soft, "Row");
    K::H(panel, {.margins = Pad(18, 14), .spacing = 16, .align = Align::MiddleLeft});
    if (row.highlight) panel->outline = Echo{K::Accent};

    RowIcon(panel, row.icon);

    Element* texts = K::Stack(panel, "Text", 2);
    // Title and description go in as markup, unlike the labels of options, so callers must escape
    // names that are not their own.
    K::T(texts, row.title, {.size = 28, .bold = true});
    if (!row.desc.empty()) K::T(texts, row.desc, {.size = 22, .color = K::Sub});
    // Without a button text the row is plain information, and callers get null instead of a
    // button.
    if (row.button.empty()) return nullptr;

    // A disabled button is drawn in quiet colours, as it often just states something, such as that
    // an item is owned.
    const K::Skin skin = row.enabled ? K::Primary : K::Skin{K::Paper, K::Sub};
    return K::Btn(
        panel, row.button, row.act,
        {.skin = skin, .size = 24, .height = 72, .minWidth = 180, .enabled = row.enabled});
}

Label* UI::Heading(Element* body, std::string_view text) {
    return K::T(body, text, {.size = 30, .bold = true});
}

void UI::CloseButton(Element* body) {
    K::Btn(body, "Đóng", Do(&UI::CloseSheet), FootButton);
}

void UI::BackButton(Element* body, Action back) {
    K::Btn(body, "Quay lại", std::move(back), FootButton);
}

InputField* UI::MakeInput(Element* parent, std::string_view placeholder,
                          const InputOptions& options) {
    auto* input = parent->AddChild<InputField>("InputField", K::Paper, K::Round());
    input->outline = K::Edge;
    input->Build(Pad(24, 8), K::FontSize(28), K::Ink, K::Muted);
    input->Placeholder()->SetText(placeholder);
    input->Restrict(options.content, options.limit);
    return K::LE(input, {.minH = options.height, .flexW = 1});
}

Sprite UI::Icon(const std::string& key) {
    static std::map<std::string, Sprite> icons;
    const auto [entry, isNew] = icons.try_emplace(key);
    // Each key is loaded at its first use. The entry is made before loading, so a missing picture
    // is remembered as an empty sprite and not looked for again.
    if (isNew) entry->second.texture = Resources::LoadTexture("Branding/Icons/" + key);
    return entry->second;
}

Image* UI::IconImage(Element* parent, const std::string& key, float size) {
    Image* icon = parent->AddChild<Image>("Icon", K::White, Icon(key));
    icon->preserveAspect = true;
    // Lets a tap reach the tile or button that the icon lies on.
    icon->pointerTarget = false;
    return K::LE(icon, K::Square(size));
}

Element* UI::TileGrid(Element* parent, int columns, float cellHeight) {
    // Rounded down so that the cells never add up to more than the card's inner width: 1000 over 3
    // columns gives 333 each, 999 in all. There is no gap between columns, and columns must not be
    // 0.
    const float cellWidth = std::floor((CardWidth - 2 * CardMargin) / columns);
    Element* grid = K::R(parent, "Grid");
    grid->SetGrid({.columns = columns, .cell = {cellWidth, cellHeight}, .spacing = {0, 10}});
    return grid;
}

Button* UI::IconTile(Element* parent, const Tile& tile) {
    Element* column = K::R(parent, "Tile " + tile.label);
    K::V(column, {.spacing = 6, .align = Align::UpperCenter});

    const Sprite sprite = Icon(tile.key);
    // Without a picture the tile shows as a plain accent-coloured block, which can still be
    // pressed.
    Button* icon = column->AddChild<Button>("Icon", sprite.texture ? K::White : K::Accent, sprite);
    icon->Resize(K::Square(tile.size));
    icon->preserveAspect = true;
    icon->pressedTint = {0.8f, 0.8f, 0.8f};
    icon->onClick = tile.act;

    Label* label = K::T(
        column, tile.label,
        {.size = tile.font, .color = tile.labelColor, .align = Align::UpperCenter, .bold = true});
    // Slightly wider than the icon, which gives longer names some room on both sides.
    label->Resize({.prefW = tile.size + 30});

    if (tile.badge > 0) {
        // The badge grows with the tile: size 100 gives a badge 30 across with letters of size 16.
        // Counts above 9 read "9+" to fit it, and a count of 0 gets no badge.
        const Image* badge = Badge(icon, 0.3f * tile.size, 12, RoundToInt(0.16f * tile.size));
        K::LabelOf(badge)->SetText(tile.badge > 9 ? "9+" : std::to_string(tile.badge));
    }
    return icon;
}

Image* UI::Badge(Element* icon, float size, float inset, int font) {
    Image* badge = K::Img(icon, K::Bad, "Badge");
    // The badge's centre sits at the icon's top right corner, moved in by inset both ways.
    badge->Place({1, 1}, {0.5f, 0.5f}, {-inset, -inset}, {size, size});
    badge->pointerTarget = false;
    // The "0" only holds the place until the caller sets the label's text.
    K::Caption(badge, "0", font)->SetWraps(false);
    return badge;
}
