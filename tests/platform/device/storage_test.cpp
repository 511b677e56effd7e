/*
 * Exercises settings, plain files and sealed credentials against real folders that last for one
 * test. A DataFolder or TempData object decides where the paths from Files::InData lead, so it has
 * to exist before anything is stored. Full disks are simulated for a single expression, to show
 * that a failed save keeps the previous content.
 */
#include "platform/device/storage.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/device/credentials.h"
#include "platform/device/files.h"
#include "support/full_disk.h"
#include "support/temp_data.h"

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

TEST(Storage, OnlyWhatWasFlushedOutlastsTheRun) {
    const TempFolder folder;
    {
        // The inner scope stands for one run of the program; leaving it drops whatever was held in
        // memory, and the second DataFolder starts again from the same path.
        const DataFolder run(folder.Path());
        Storage::SetInt("kept", -7);
        EXPECT_TRUE(Storage::Flush());
        Storage::SetString("lost", "x");
        EXPECT_EQ(Storage::GetString("lost"), "x");
    }
    const DataFolder run(folder.Path());
    EXPECT_EQ(Storage::GetInt("kept"), -7);
    // Each key is a file of its own, holding the value as plain text.
    EXPECT_EQ(Files::Read(folder.Path() + "/storage/kept"), "-7");
    EXPECT_EQ(Storage::GetInt("lost", 3), 3);
}

TEST(Storage, AFailedWriteLeavesTheOldValueAndIsTriedAgain) {
    const TempData data;
    const std::string file = Files::InData("storage/save");
    Storage::SetString("save", "the old progress");
    ASSERT_TRUE(Storage::Flush());

    Storage::SetString("save", "the new progress");
    // The temporary FullDisk lives until the end of this full expression, so it covers the flush
    // but is gone before the assertions below.
    const bool flushed = (FullDisk(), Storage::Flush());
    EXPECT_FALSE(flushed);
    EXPECT_EQ(Files::Read(file), "the old progress");
    // One entry means that the failed write left no partial file beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(Files::InData("storage")), {}), 1);

    // No value is set again here: the failed one must still be waiting to be written.
    EXPECT_TRUE(Storage::Flush());
    EXPECT_EQ(Files::Read(file), "the new progress");
}

TEST(Files, AppendedLinesReadBackAndFailuresSayWhy) {
    const TempData data;
    const std::string file = Files::InData("lines.txt");
    EXPECT_THAT(Files::ReadLines(file), ElementsAre());
    EXPECT_TRUE(Files::Append(file, "một\r\n\n"));
    EXPECT_TRUE(Files::Append(file, "hai\n"));
    // The carriage return is stripped and the blank line kept, while the final newline adds no
    // fourth entry.
    EXPECT_THAT(Files::ReadLines(file), ElementsAre("một", "", "hai"));

    EXPECT_EQ(Files::Append(Files::InData("storage"), "x").error, "Is a directory");
    EXPECT_EQ(Files::Read(Files::InData("storage")), std::nullopt);
}

TEST(Credentials, AreSealedOnDiskUnderAKeyThatOnlyTheOwnerReads) {
    const TempData data;
    ASSERT_TRUE(Credentials::Set("token", "very-secret"));
    EXPECT_EQ(Credentials::Get("token"), "very-secret");

    // Goes through the whole folder, so that the permissions are checked on every file in it and
    // not just on the token's own.
    for (const fs::path& file : fs::directory_iterator(Files::InData("credentials"))) {
        EXPECT_THAT(Files::Read(file).value(), Not(HasSubstr("very-secret")));
        EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }

    const bool replaced = (FullDisk(), Credentials::Set("token", "another"));
    EXPECT_FALSE(replaced);
    EXPECT_EQ(Credentials::Get("token"), "very-secret");

    // Storing an empty value removes the file.
    ASSERT_TRUE(Credentials::Set("token", ""));
    EXPECT_FALSE(Files::Exists(Files::InData("credentials/token")));
}

TEST(Credentials, ADamagedOneReadsAsNone) {
    const TempData data;
    ASSERT_TRUE(Credentials::Set("token", "very-secret"));
    const std::string file = Files::InData("credentials/token");
    std::string flipped = Files::Read(file).value();
    // Flipping one bit keeps the length intact, so only a check of the content can notice it; the
    // second case is cut to five bytes instead.
    flipped.back() ^= 1;

    for (const std::string& damaged : {flipped, flipped.substr(0, 5)}) {
        ASSERT_TRUE(Files::Write(file, damaged));
        EXPECT_EQ(Credentials::Get("token"), "");
    }
}

TEST(DataFolder, FollowsTheUsersBaseDirectories) {
    const TempFolder home;
    setenv("HOME", home.Path().c_str(), true);
    setenv("XDG_DATA_HOME", (home.Path() + "/data").c_str(), true);
    unsetenv("XDG_CACHE_HOME");

    // Built after the environment is set, because the paths come from it: the data path uses its
    // variable, and the cache path falls back to .cache under HOME.
    const DataFolder folder("");
    EXPECT_EQ(Files::InData("a"), home.Path() + "/data/ironvale-fit/a");
    EXPECT_EQ(Files::InCache("a"), home.Path() + "/.cache/ironvale-fit/a");
}

}  // namespace
