/*
 * Checks that a save which runs out of disk space leaves the stored save as it was, and that
 * saving succeeds once there is space again.
 */
#include <gtest/gtest.h>

#include "platform/device/files.h"
#include "play/player/played_game.h"
#include "play/player/random/random_player.h"
#include "play/player/random/starts.h"
#include "progress/game.h"
#include "support/full_disk.h"

namespace {

TEST(FullDisk, LosesNoEarlierSaveAndTheGameSavesAgainOnceThereIsRoom) {
    Dice dice(1);
    LocalGame game({.save = Veteran(dice)});
    RandomPlayer random(*game, 1);
    const auto stored = [] { return Files::Read(Files::InData(Format("storage/{}", Game::Key))); };

    for (const int bytes : {0, 1, 700}) {
        ASSERT_TRUE(Game::I->Save());
        // Read after a save that had to succeed, so both comparisons below are with the file as it
        // was before the disk filled.
        const std::optional<std::string> earlier = stored();
        {
            const FullDisk full(bytes);
            random.Play(25);
            game.Play("pause\nresume");
        }
        EXPECT_EQ(stored(), earlier) << "with room for " << bytes << " bytes";
        game.Until([&] { return stored() != earlier; });
        EXPECT_TRUE(FromJson<SaveData>(stored().value()));
    }
}

}  // namespace
