/*
 * Counts the player's activities and pays daily quests from those counts. Track is the entry
 * point: it adds to the counters of today and of the whole life, then passes the activity on to
 * the streak and the season. A quest holds a function that reads its progress live, so nothing has
 * to update it when a counter changes. Paid quests are remembered in the save's list for the day.
 */
#include "progress/game.h"

namespace {

// Type marks share the list of today's counters; the prefix tells them apart.
constexpr char TypeMark[] = "type_";

auto* FindCounter(auto& counters, std::string_view key) {
    return FindIn(counters, [&](const KV& counter) { return counter.k == key; });
}

int Get(const std::vector<KV>& counters, std::string_view key) {
    const KV* counter = FindCounter(counters, key);
    return counter ? counter->v : 0;
}

void Inc(std::vector<KV>& counters, std::string_view key, int count) {
    if (KV* counter = FindCounter(counters, key)) {
        counter->v = SaturatingAdd(counter->v, count);
    } else {
        counters.push_back({std::string(key), count});
    }
}

std::string MarkOf(const QuestDef& quest) {
    // The prefix keeps quest marks distinct from other entries in the day's list of paid rewards.
    return "q_" + quest.id;
}

bool Claimable(const Game& game, const QuestDef& quest) {
    return !game.QuestClaimed(quest) && quest.get() >= quest.need;
}

}  // namespace

void Game::Track(std::string_view key, int count) {
    // The day is checked before counting, so that a due change of day does not come after the new
    // count.
    CheckDay();
    Inc(save.today, key, count);
    Inc(save.life, key, count);
    if (key == "rep") CheckStreak();
    // Three actions at a rate of 2 are worth 6 XP.
    AddSeasonXp(count * Config::XpFor(key));
    Dirty();
}

int Game::Today(std::string_view key) const {
    return Get(save.today, key);
}

int Game::Life(std::string_view key) const {
    return Get(save.life, key);
}

void Game::MarkType(MType type) {
    const std::string mark = TypeMark + NameOf(type);
    // One entry per type and day, however often it is trained, which lets TypesToday simply count
    // entries. Life totals are left alone.
    if (Today(mark) == 0) Inc(save.today, mark, 1);
}

int Game::TypesToday() const {
    return CountIn(save.today, [](const KV& counter) { return counter.k.starts_with(TypeMark); });
}

void Game::BuildQuests() {
    // The progress functions hold this handle and test it at each call, giving 0 once the game is
    // gone.
    const Ref<Game> game = this;
    const auto types = [game] { return game ? game->TypesToday() : 0; };
    const auto counter = [game](const char* key) {
        // Just the pointer is captured, so the key must outlive the quest, as a string literal
        // does.
        return [game, key] { return game ? game->Today(key) : 0; };
    };
    quests = {
        // id, title, need, Whey, progress
        {"types", "Tập 3 loại máy khác nhau", 3, 10, types},
        {"reps", "Tập đủ 60 lần", 60, 10, counter("rep")},
        {"class", "Tham gia 1 lớp nhóm", 1, 12, counter("class")},
        {"spot", "Spot tạ cho người khác", 1, 8, counter("spot")},
        {"win", "Thắng 1 lần tranh máy", 1, 8, counter("win")},
        {"together", "Tập chung với 1 người", 1, 6, counter("together")},
        {"flex", "Khoe cơ 2 lần", 2, 5, counter("flex")},
    };
}

bool Game::QuestClaimed(const QuestDef& quest) const {
    return IsIn(save.dayClaimed, MarkOf(quest));
}

void Game::ClaimQuest(const QuestDef& quest) {
    if (!Claimable(*this, quest)) return;

    // Once marked, the quest is no longer claimable, so a second call pays nothing.
    save.dayClaimed.push_back(MarkOf(quest));
    AddWhey(quest.reward, "Nhiệm vụ: " + quest.title);
    // Claiming is itself a tracked activity, with its own counter and XP rate.
    Track("quest");
}

int Game::ClaimableQuests() const {
    return CountIn(quests, [&](const QuestDef& quest) { return Claimable(*this, quest); });
}
