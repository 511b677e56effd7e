#pragma once

#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/device/storage.h"
#include "progress/game.h"
#include "progress/ledger.h"
#include "support/frames.h"
#include "support/temp_data.h"

/// A new player's `Game` alone in a scene, in Vietnam, on Tuesday 3 November 2026 at 10:00.
struct GameTest : testing::Test {
    GameTest() {
        setenv("TZ", "ICT-7", 1);
        SetUtc("2026-11-03T03:00:00Z");
        Random::Seed(1);
        Scene::Define("Gym", {[] { Object::Create("Game")->Add<Game>(); }});
        Restart();
    }

    ~GameTest() override { Scene::Close(); }

    static void SetUtc(const char* time) { Clock::Set(DateTime::Parse(time).value()); }

    /// Starts the game again from what is stored, without saving first.
    static void Restart() { Scene::Open("Gym"); }

    static void RestartWith(std::string document) {
        Storage::SetString(Game::Key, std::move(document));
        Storage::Flush();
        Restart();
    }

    /// Moves the date on and runs until the game has noticed.
    static void SkipDays(double days) {
        Clock::Set(Clock::UtcNow().AddDays(days));
        RunSeconds(5.1f);
    }

    /// The newest lines of the history, oldest first, without their time and phone number.
    static std::vector<std::string> History(int count) {
        std::vector<std::string> entries;
        for (const std::string& line : Ledger::Last(count)) {
            entries.insert(entries.begin(), line.substr(line.find('|', line.find('|') + 1) + 2));
        }
        return entries;
    }

    TempData data;
    const Ref<Game>& game = Game::I;
};
