/*
 * Checks how the game is stored, loaded, restored and kept whole when something goes wrong. Tests
 * put a document into storage with RestartWith, or change the running game, and then read the save
 * file itself or restart to see what comes back. Restart does not save first, so a change survives
 * it only if the game has already stored it. Broken files, a blocked disk, a killed process and
 * numbers out of range stand for the failures a player could meet.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/json.h"
#include "platform/device/files.h"
#include "progress/game_fixture.h"

namespace {

struct Saving : GameTest {
    std::string SaveFile(const std::string& ending = "") const {
        return Files::InData("storage/ironvalefit_save" + ending);
    }

    // Reads the disk, not the running game. It throws if the file is missing or does not parse, so
    // a save must have happened first.
    SaveData Stored() const { return FromJson<SaveData>(Files::Read(SaveFile()).value()).value(); }

    // Searches the whole data folder, so copies of damaged saves and the history are covered too.
    // What cannot be read counts as empty.
    bool AnyFileHolds(std::string_view text) const {
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(data.folder.Path())) {
            if (Contains(Files::Read(entry.path()).value_or(""), text)) return true;
        }
        return false;
    }

    /// Puts a folder where the new save would be written.
    void BreakTheDisk() const { std::filesystem::create_directory(SaveFile(".new")); }
};

TEST_F(Saving, ADocumentIsLaidOverTheDefaultsAndSurvivesARestart) {
    RestartWith(R"({"whey":120,"holdings":[{"id":"alley","pct":60}],"unknown":1,"look":null,
                    "vipUntil":639999999999999999})");

    EXPECT_EQ(game->save.whey, 120);
    EXPECT_EQ(game->save.name, "Bạn");
    EXPECT_EQ(game->save.look.skin, 1);
    EXPECT_EQ(game->Hold("alley")->priceLv, 2);
    // This number is beyond 2^53, so passing it through a double on the way would change it.
    EXPECT_EQ(game->save.vipUntil, 639999999999999999);

    const std::string before = game->save.Document();
    ASSERT_TRUE(game->Save());
    Restart();
    EXPECT_EQ(game->save.Document(), before);
}

TEST_F(Saving, ABurstOfChangesIsSavedOnceAndTheRestEveryTwentySeconds) {
    int saves = 0;
    // Done before the counter is connected, so that this save is not counted.
    game->Save();
    Game::Saved.Connect(*game, [&] { ++saves; });

    game->AddWhey(1);
    RunSeconds(0.5f);
    game->AddWhey(1);
    // 1.9 s after the first change nothing is saved, and at 2.1 s it is. The second change, at 0.5
    // s, must not start the wait again, or the save would come at about 2.5 s.
    RunSeconds(1.4f);
    EXPECT_EQ(saves, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(Stored().whey, 32);

    // This change alone does not bring on the quick save: at 19.6 s there is still one save, and
    // the regular one has come by 20.6 s.
    game->MarkType(MType::Run);
    RunSeconds(17.5f);
    EXPECT_EQ(saves, 1);
    RunSeconds(1);
    EXPECT_EQ(Stored().today.size(), 1);
}

TEST_F(Saving, PausingAndQuittingSaveAndWriteUpTheTraining) {
    game->AddWhey(1.5f);
    game->AddWhey(1);
    Scene::NotifyPause(true);
    EXPECT_EQ(Stored().whey, 32.5f);

    // The pause has already written up the first 2.5, so quitting adds only this 1 as a line of
    // its own.
    game->AddWhey(1);
    Scene::NotifyQuit();
    EXPECT_EQ(Stored().whey, 33.5f);
    EXPECT_THAT(History(9), testing::ElementsAre("Whey | Tập luyện và hoạt động | +2.5 | Số dư 32",
                                                 "Whey | Tập luyện và hoạt động | +1 | Số dư 33"));
}

TEST_F(Saving, DamagedSavesAreEachKeptAndNotHalfLoaded) {
    const std::string torn = R"({"whey":900,"na)";
    const std::string misshapen = R"({"whey":900,"passes":7})";

    RestartWith(torn);
    // If the torn save were still in place, this second start would keep it again and take the
    // name ".damaged.2".
    Restart();
    RestartWith(misshapen);
    game->Save();

    // The misshapen save is valid JSON with a good whey value before the bad field, yet none of it
    // is taken: whey is back at 30.
    EXPECT_EQ(Stored().whey, 30);
    EXPECT_EQ(Files::Read(SaveFile(".damaged")), torn);
    EXPECT_EQ(Files::Read(SaveFile(".damaged.2")), misshapen);
}

TEST_F(Saving, AfterADamagedSaveThePlayerIsLoggedOutSoTheCloudCopyIsSafe) {
    game->save.acc.token = "tok-123";
    game->Save();

    RestartWith("{");

    EXPECT_EQ(game->save.acc.token, "");
}

TEST_F(Saving, TheTokenLastsButIsInNoFileInTheClear) {
    // A save with a readable token must be rewritten on loading, since nothing here calls Save
    // before the files are searched.
    RestartWith(R"({"acc":{"token":"old-build-token"}})");
    EXPECT_FALSE(AnyFileHolds("old-build-token"));
    Restart();
    EXPECT_EQ(game->save.acc.token, "old-build-token");

    // The empty token comes second to show that logging out also removes the stored one.
    for (const char* token : {"fresh-token", ""}) {
        game->save.acc.token = token;
        game->Save();
        EXPECT_FALSE(AnyFileHolds("-token"));
        Restart();
        EXPECT_EQ(game->save.acc.token, token);
    }
}

TEST_F(Saving, ACloudRestoreReloadsAndTheOldRecordCannotOverwriteIt) {
    const Ref<Game> old = game;
    game->AddKim(5, "Quà");

    ASSERT_TRUE(game->RestoreFromCloud(R"({"name":"Tèo","acc":{"token":"stale"}})", "cloud-token"));
    // The reload comes only with the next frames. Until then the old game is alive, and its
    // refusal to save is what protects the restored document.
    EXPECT_FALSE(old->Save());
    RunFrames();

    EXPECT_FALSE(old);
    EXPECT_EQ(game->save.name, "Tèo");
    // The 5 diamonds were earned before the restore and go with the old record.
    EXPECT_EQ(game->save.kim, 0);
    EXPECT_EQ(game->save.acc.token, "cloud-token");
    EXPECT_FALSE(AnyFileHolds("cloud-token"));
}

TEST_F(Saving, WhatCannotBeReadOrStoredIsReportedAndChangesNothing) {
    const Ref<Game> same = game;
    game->Save();
    EXPECT_FALSE(game->RestoreFromCloud("not json", "token"));

    BreakTheDisk();
    game->AddWhey(1);
    EXPECT_FALSE(game->Save());
    EXPECT_FALSE(game->RestoreFromCloud(R"({"name":"Tèo"})", "token"));
    // Gives a wrongly scheduled reload the chance to happen; `same` still being alive shows that
    // none did.
    RunFrames();

    EXPECT_TRUE(same);
    Restart();
    EXPECT_EQ(game->save.name, "Bạn");
    EXPECT_EQ(game->save.acc.token, "");
}

TEST_F(Saving, AProcessKilledWhileSavingLeavesASaveThatLoads) {
    // A large save takes longer to write, so more of the kills land in the middle of one.
    game->save.owned.assign(2000, "a save that takes a while to write");
    game->Save();

    for (int round = 0; round < 25; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // Only the child, for which fork returns 0, enters this loop, and it leaves it only by
        // being killed.
        while (child == 0) {
            ++game->save.polite;
            game->Save();
        }
        usleep(Random::Int(0, 20'000));
        kill(child, SIGKILL);
        // Waiting until the child is gone means that nothing is writing when the parent loads the
        // save.
        waitpid(child, nullptr, 0);

        Restart();
        // Falling back to the defaults would also load, so the count shows that it is the real
        // save.
        ASSERT_EQ(game->save.owned.size(), 2000);
    }
}

TEST_F(Saving, NumbersFarOutOfRangeNeitherWrapNorLeaveATable) {
    for (const bool high : {true, false}) {
        // Every # becomes the same number, far beyond what a float or an integer can hold, first
        // upwards and then downwards.
        RestartWith(Replace(R"({"whey":1000,"kim":#,"co":#,"vipUntil":#,"starterOfferUntil":#,
            "passes":[{"k":"premium","t":#}],"seasonId":0,"seasonXp":#,"weekId":#,"weekKg":1,
            "holdings":[{"id":"alley","pct":60,"priceLv":#,"mach":#,"decor":#,"pt":#}],
            "loginStreak":#,"loginLast":"2026-11-02","trainStreak":#,"trainLast":"2026-11-02",
            "life":[{"k":"rep","v":#}],"spinTickets":#,"spinPity":#,"spinUltra":#,"spinCount":#,
            "acc":{"registered":true,"by":#}})",
                            "#", high ? "9e99" : "-9e99"));
        const VenueDef& alley = Config::VenueDefOf("alley");

        // Each call adds to or counts on from one of those extremes, where an unchecked sum could
        // wrap round.
        game->Track("rep", 30);
        game->ClaimLogin();
        game->AddVip(30);
        game->AddKim(5, "Quà");
        EXPECT_TRUE(game->BuyPass(Config::VenueDefOf("premium"), PassKind::Day));
        EXPECT_TRUE(game->Spin());

        EXPECT_TRUE(game->IsVip());
        EXPECT_TRUE(game->HasPass(Config::VenueDefOf("premium")));
        EXPECT_EQ(game->save.kim >= 5, high);
        EXPECT_EQ(game->save.loginStreak, 1);
        EXPECT_GE(game->StreakNow(), 1);
        EXPECT_EQ(game->SeasonTier(), high ? 30 : 0);
        EXPECT_EQ(game->Level(), high ? 14 : 0);
        EXPECT_EQ(game->IsMinor(), high);
        // The upgrade levels and the price level index tables, so they must be held to the tables'
        // ends; the two profits belong to the highest and the lowest entries.
        EXPECT_NEAR(game->ProfitH(alley), high ? 15.98f : 8.2f, 0.01f);
        EXPECT_THAT(game->PityLeft(), testing::AllOf(testing::Ge(1), testing::Le(30)));
        EXPECT_THAT(game->StarterLeftText(), testing::Not(testing::HasSubstr("-")));
    }
}

}  // namespace
