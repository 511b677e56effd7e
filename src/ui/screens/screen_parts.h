#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/ui.h"

// What several screens have in common.

/// Is told the position of what was tapped.
using Pick = std::function<void(int index)>;

struct ChoiceLayout {
    int perLine = 4;
    float spacing = 8;
    int size = 24;
    float height = 64;
    /// The buttons of a short last line are no wider than the others.
    bool padded = false;
};

/// Lines of buttons, of which the selected one is dark.
void Choices(Element* body, const std::vector<std::string>& names, int selected, const Pick& pick,
             const ChoiceLayout& layout);

/// Gives a task's row the button that its state calls for.
ListRow WithClaimButton(ListRow row, bool done, bool claimed);

/// "Hiếm · Giày", with the rarity in its colour.
std::string RarityAndSlot(const CosItem& item);
const std::string& SlotName(Slot slot);
