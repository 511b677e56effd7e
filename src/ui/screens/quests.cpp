/*
 * Draws the day's quests as rows with their progress and a claim button, and hands out a reward
 * when one is tapped. A claim draws the whole sheet again, so the state of each button is read
 * from Game and not patched in place.
 */
#include "platform/core/text.h"
#include "ui/screens/screen_parts.h"

namespace {

void Claim(const QuestDef& quest) {
    Game::I->ClaimQuest(quest);
    // Midnight may have passed since the sheet was drawn.
    if (Game::I->QuestClaimed(quest)) UI::I->Toast(Format("+{} Whey", quest.reward));
    UI::I->QuestSheet();
}

ListRow QuestRow(const QuestDef& quest) {
    // With a need of 5, a count of 7 shows as 5/5 and is done, while 3 shows as 3/5.
    const int progress = std::clamp(quest.get(), 0, quest.need);
    const bool done = progress >= quest.need;
    const std::string count = Format("{}/{}", progress, quest.need);
    return WithClaimButton({.icon = {done ? K::Good : K::Muted, done ? "XONG" : count},
                            .title = quest.title,
                            .desc = Format("{} · thưởng {} Whey", count, quest.reward),
                            .act = [=] { Claim(quest); }},
                           done, Game::I->QuestClaimed(quest));
}

}  // namespace

void UI::QuestSheet() {
    Element* body =
        SheetCustom("Nhiệm vụ hôm nay", "Làm mới mỗi ngày. Nhận thưởng Whey và điểm Mùa giải.");
    for (const QuestDef& quest : Game::I->quests) Row(body, QuestRow(quest));
    CloseButton(body);
}
