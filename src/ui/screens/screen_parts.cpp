/*
 * Lays out choice buttons in lines and puts the state of a task or the kind of an item into the
 * words that several screens show.
 */
#include "ui/screens/screen_parts.h"

void Choices(Element* body, const std::vector<std::string>& names, int selected, const Pick& pick,
             const ChoiceLayout& layout) {
    Element* line = nullptr;
    for (int i = 0; i < Count(names); ++i) {
        // With four per line, a new one begins at 0, 4 and 8. perLine must not be 0.
        if (i % layout.perLine == 0) line = K::Cells(body, "Choices", layout.spacing);

        const K::Skin skin = i == selected ? K::Dark : K::Secondary;
        Button* button =
            K::Btn(line, names[i], [=] { pick(i); },
                   {.skin = skin, .size = layout.size, .height = layout.height, .flex = 1});
        // Narrow margins, so that a long name does not widen its cell.
        K::H(button, {.margins = Pad(8, 10), .align = Align::MiddleCenter});
    }
    if (!layout.padded) return;

    // Six names at four per line get two spacers, for 6 and 7. A full last line gets none, nor
    // does an empty list, for which no line exists.
    for (int i = Count(names); i % layout.perLine != 0; ++i) K::R(line, "Spacer");
}

ListRow WithClaimButton(ListRow row, bool done, bool claimed) {
    // Claimed outranks done, so a collected reward is never offered again.
    row.button = claimed ? "Đã nhận" : (done ? "Nhận" : "Chưa xong");
    row.enabled = done && !claimed;
    return row;
}

std::string RarityAndSlot(const CosItem& item) {
    return item.RarityTag() + " · " + SlotName(item.slot);
}

const std::string& SlotName(Slot slot) {
    return ClampedAt(Config::SlotNames, static_cast<int>(slot));
}
