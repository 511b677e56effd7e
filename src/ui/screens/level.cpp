/*
 * Shows how far the player's level and body form have come, above a table of all levels.
 * LevelSheet gets the level from the game and the form from that level, and passes both to the
 * text helpers. Levels are indices from 0 into the Config tables and are printed one higher.
 */
#include "platform/core/text.h"
#include "ui/ui.h"

namespace {

constexpr int Forms = Count(Config::FormLevels);

std::string NextLevelText(int level) {
    // Must return here, since there is no next level to look up in the tables.
    if (level >= Config::LastLevel) return "Bạn đã đạt cấp cao nhất!";

    const int next = level + 1;
    // LevelNeed holds totals, so what remains is the next total less the player's Cơ. At index 4
    // this reads LevelNeed[5] and speaks of level 6.
    return Format("Còn {} Cơ nữa lên cấp {} · {}. Mỗi cấp nhân vật to hơn và thể lực tối đa +10.",
                  K::Num(Config::LevelNeed[next] - Game::I->save.co), next + 1,
                  Config::LevelName[next]);
}

std::string FormText(int form) {
    std::string now = Format("Dáng hiện tại: {}.", Game::FormNameOfPlayer(form));
    // The last form has nothing to evolve into, so only the current one is named.
    if (form + 1 >= Forms) return now;

    return Format("{} Tiến hóa thành {} ở cấp {}.", now, Game::FormNameOfPlayer(form + 1),
                  Config::FormLevels[form + 1]);
}

std::string FormLadder(int current) {
    Config::Texts steps;
    for (int form = 0; form < Forms; ++form) {
        const std::string& name = Game::FormNameOfPlayer(form);
        steps.push_back(form == current ? Format("<b><color=#ff7a1a>{}</color></b>", name)
                                        : Format("{} (cấp {})", name, Config::FormLevels[form]));
    }
    return Join(steps, " → ");
}

std::string UnlockNote(int level) {
    std::string note;
    for (const VenueDef& venue : Config::Venues) {
        // levelReq counts from 1, so index 4 matches a venue that asks for level 5. Index 0 gets
        // no note, as what needs level 1 is open from the start.
        if (level > 0 && venue.levelReq == level + 1) note = " · mở " + venue.name;
    }
    return note;
}

void LevelCell(Element* line, int level, int reached) {
    const bool current = level == reached;
    // White on the accent for the current level, muted for those passed, dark for those ahead.
    const Color color = current ? K::White : (level < reached ? K::Sub : K::Ink);

    Image* cell = K::LE(K::Img(line, current ? K::Accent : K::Soft, "Level"), {.flexH = 1});
    K::H(cell, {.margins = Pad(18, 10), .spacing = 8, .align = Align::MiddleLeft});
    K::T(cell, Format("{}. {}{}", level + 1, Config::LevelName[level], UnlockNote(level)),
         {.size = 22, .color = color, .bold = current, .flex = 1});
    K::T(cell, K::Num(Config::LevelNeed[level]),
         {.size = 22, .color = color, .align = Align::MiddleRight, .wrap = false});
}

}  // namespace

void UI::LevelSheet() {
    const int reached = Game::I->Level();
    const int form = Config::FormOf(reached);
    Element* body =
        SheetRich("Cấp độ cơ bắp", Format("{} {}\nLộ trình cơ thể: {}", NextLevelText(reached),
                                          FormText(form), FormLadder(form)));

    Element* line = nullptr;
    for (int level = 0; level <= Config::LastLevel; ++level) {
        // Two cells to a line. Level 0 is even, so line is set before its first use.
        if (level % 2 == 0) line = K::Cells(body, "Levels", 10);
        LevelCell(line, level, reached);
    }
    CloseButton(body);
}
