/*
 * Takes live content documents through their course: the choice between the built-in and the
 * cached one, the fetch, the parse, the merge into Config and the signals that follow. The fixture
 * connects to the signals first, so news and updates hold what a load announced. Load has the
 * local document in force when it returns, and its handle stays true while the fetch goes on.
 * LoadAndFetch points Url at a stub server and runs frames until that handle turns false.
 */
#include "catalog/live_content.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "catalog/config.h"
#include "platform/core/log.h"
#include "platform/device/files.h"
#include "platform/scene/resources.h"
#include "support/frames.h"
#include "support/http_stub.h"
#include "support/temp_data.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;

struct LiveContentTest : testing::Test {
    LiveContentTest() {
        LiveContent::NewsArrived.Connect([this](const std::string& text) { news.push_back(text); });
        LiveContent::UpdateAnnounced.Connect(
            [this](const LiveData& document) { updates.push_back(document.latestVersion); });
    }

    // The routine needs a component to run on, so a new object is made to own it. Tests of the
    // local document ignore the handle.
    RoutineHandle Load() {
        return LiveContent::LoadLocal(*Object::Create("Owner")->Add<Component>());
    }

    /// Starts with a server that gives this answer, and runs until the fetch is over.
    void LoadAndFetch(HttpStub::Answer answer) {
        HttpStub server;
        server.Queue(std::move(answer));
        LiveContent::Url = server.Url("/live-content.json");
        // The routine moves on as frames run, and the sleep of a millisecond between turns leaves
        // the server time to answer.
        for (const RoutineHandle fetch = Load(); fetch; usleep(1000)) RunFrames();
        // Exactly one request is expected. The space after the path shows that nothing is appended
        // to it.
        EXPECT_THAT(server.Requests(), ElementsAre(testing::StartsWith("GET /live-content.json ")));
    }

    TempData data;
    // Members are initialised in the order they are declared, so data has to stay above this line
    // to exist before the path is asked for.
    const std::string cache = Files::InData("live-content.json");
    std::vector<std::string> news, updates;
};

// Later tests count from these numbers: a fetched version 2 is newer than 1, and one added item
// makes 215.
TEST_F(LiveContentTest, TheBuiltInDocumentChangesNothing) {
    Load();

    EXPECT_EQ(LiveContent::Current.version, 1);
    EXPECT_EQ(LiveContent::Current.news, "");
    EXPECT_EQ(Config::Cosmetics.size(), 214);
}

TEST_F(LiveContentTest, TheCacheWinsOnlyWhenItIsNewer) {
    Resources::Substitute("live-content.json", R"({"version":3,"news":"built in"})");
    // The built-in version is 3. A cached 5 wins, a cached 3 is a tie that the built-in document
    // keeps, and the last text breaks off inside a string, so its 5 counts for nothing.
    const std::pair<const char*, const char*> Cases[] = {
        {R"({"version":5,"news":"cached"})", "cached"},
        {R"({"version":3,"news":"cached"})", "built in"},
        {R"({"version":5,"news":"cach)", "built in"},
    };
    for (const auto& [cached, inForce] : Cases) {
        ASSERT_TRUE(Files::Write(cache, cached));
        // Without this, version 5 of the first case would still be in force when the second loads
        // version 3.
        LiveContent::Current = {};
        Load();
        EXPECT_EQ(LiveContent::Current.news, inForce) << cached;
    }
}

TEST_F(LiveContentTest, RowsAreMergedByIdAndBadOnesSkipped) {
    const CosItem* const held = Config::Cos("shirt_black");

    // The result is dereferenced, so Parse has to accept this text: a bad row is dropped alone and
    // does not cost the whole document.
    LiveContent::Apply(*LiveContent::Parse(R"({
        "contestName": "Cúp Tết",
        "items": [{"id": "cap", "slot": "head", "src": "EVENT", "ev": "tet", "color": "#ff0000"},
                  {"id": "cape", "slot": "Back"}, {"slot": "Pet"},
                  {"id": "shirt_black", "name": "Áo mới", "slot": "Shirt", "src": "Default"}],
        "events": [{"id": "halloween", "startMd": 1001, "endMd": 1002}, {"name": "No id"}],
        "bundles": [{"id": "empty", "items": []}, {"id": "itemless"}]})"));

    EXPECT_EQ(Config::ContestName, "Cúp Tết");
    // 214 and the new cap make 215. The cape and the row without an id are skipped, and
    // shirt_black gives up its old place for a new one at the end, index 214.
    ASSERT_EQ(Config::Cosmetics.size(), 215);
    EXPECT_EQ(Config::Cos("cap")->slot, Slot::Head);
    EXPECT_EQ(Config::Cos("cap")->src, Src::Event);
    EXPECT_EQ(Config::Cos("cap")->color, "#ff0000"_rgb);
    const CosItem& replaced = Config::Cosmetics[214];
    EXPECT_EQ(Config::Cos("shirt_black"), &replaced);
    // The row says Default and comes out as Shop; with no color given it is white.
    EXPECT_EQ(replaced.src, Src::Shop);
    EXPECT_EQ(replaced.color, Color::White);
    // The pointer was taken before the merge. It must still lead to the old row with its old name,
    // for code that holds on to an item.
    EXPECT_EQ(held->name, "Áo ba lỗ đen");
    ASSERT_EQ(Config::Events.size(), 2);
    EXPECT_EQ(Config::Events[1].startMd, 1001);
    EXPECT_TRUE(Config::BundleOf("empty"));
    // An empty list of items still makes a bundle, but a missing list does not.
    EXPECT_FALSE(Config::BundleOf("itemless"));
}

TEST_F(LiveContentTest, ANewerFetchedDocumentIsAppliedCachedAndAnnounced) {
    const std::string body = R"({ "version": 2, "news": "Tết đến!", "latestVersion": "99" })";

    LoadAndFetch({.body = body});

    EXPECT_EQ(LiveContent::Current.version, 2);
    // The odd spacing in the body shows that the cache keeps the text as it was received, not
    // written anew from the parsed values.
    EXPECT_EQ(Files::Read(cache), body);
    EXPECT_THAT(news, ElementsAre("Tết đến!"));
    EXPECT_THAT(updates, IsEmpty()) << "There is no address to download it from";
}

TEST_F(LiveContentTest, AFetchedDocumentThatIsNoNewerStillAnnouncesAnUpdate) {
    // Version 1 ties with the built-in one, so neither news nor cache follows. The app version is
    // judged apart from that, and here there is an apkUrl to go with it.
    LoadAndFetch({.body = R"({"version":1,"news":"x","latestVersion":"99","apkUrl":"https://a"})"});

    EXPECT_THAT(updates, ElementsAre("99"));
    EXPECT_THAT(news, IsEmpty());
    EXPECT_FALSE(Files::Exists(cache));
}

TEST_F(LiveContentTest, AFailedFetchLeavesWhatWasInForce) {
    // Both answers claim version 2, which would be in force if either were accepted: one has a
    // good body under a failing status, the other has items that are no list.
    LoadAndFetch({.status = 500, .body = R"({"version":2})"});
    LoadAndFetch({.body = R"({"version":2,"items":7})"});

    EXPECT_EQ(LiveContent::Current.version, 1);
    EXPECT_FALSE(Files::Exists(cache));
}

TEST_F(LiveContentTest, AnUnusableDocumentIsNoneAndLeavesAWarningThatSaysWhy) {
    std::vector<std::string> warnings;
    Log::Listen([&](std::string_view line, auto, LogType type) {
        if (type == LogType::Warning) warnings.emplace_back(line);
    });
    const std::pair<const char*, const char*> Cases[] = {
        {R"({"version":)", "parse error"},
        {R"({"version":"2"})", "wrong kind"},
        {"[]", "not an object"},
    };
    for (const auto& [text, why] : Cases) {
        warnings.clear();
        EXPECT_FALSE(LiveContent::Parse(text)) << text;
        EXPECT_THAT(warnings, ElementsAre(AllOf(testing::StartsWith("live-content lỗi: "),
                                                testing::HasSubstr(why))))
            << text;
    }

    warnings.clear();
    EXPECT_FALSE(LiveContent::Parse(""));
    EXPECT_THAT(warnings, testing::IsEmpty()) << "An empty text is merely no document";
    // The listener refers to the local vector, so it must go before the vector does. The checks
    // above are EXPECTs, which do not return early and skip this line.
    Log::Listen(nullptr);
}

TEST(AppVersions, CompareNumberByNumber) {
    // A missing part or one that is no number works as 0. So 1.0 and 1 are equal and neither is
    // newer, while 1.0.1 against 1.x compares 1 with 0 in the third place and is newer.
    const std::tuple<const char*, const char*, bool> Cases[] = {
        {"1.10", "1.9", true}, {"2.0", "1.9.9", true}, {"1.9.9", "2", false}, {"1.0", "1", false},
        {"1", "1.0", false},   {"1.0.1", "1.x", true}, {"1.x", "1.0", false}, {"", "1.0.0", false},
    };
    for (const auto& [a, b, newer] : Cases) {
        EXPECT_EQ(LiveContent::NewerThan(a, b), newer) << a << " against " << b;
    }
}

}  // namespace
