/*
 * Tests the game's server calls against a fake server that runs inside the test. The fixture
 * points Net at that server, registers itself as the Presenter to collect deliveries, and keeps
 * the last callback text in told. Replies arrive in real time while game time moves only when a
 * test advances it, so waiting means stepping the scene until a condition holds. A typical test
 * sets the answers, makes the call, waits, and then checks the requests and the save.
 */
#include <filesystem>

#include "online/fakes.h"
#include "platform/device/files.h"
#include "progress/game_fixture.h"
#include "world/presenter.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

struct Calls : GameTest, Presenter {
    Calls() {
        Net::ServerUrl = api.Url();
        game->save.acc.token = "secret";
        Install(this);
    }

    // The game must not keep a pointer to this presenter once its members are gone.
    ~Calls() override { Install(nullptr); }

    void OnPurchaseDelivered(const std::string& names) override { deliveries.push_back(names); }

    /// Lets requests end while the game's time stands still.
    static void Until(const std::function<bool()>& done) {
        // Advance(0) and Step let finished requests reach their callbacks without moving any
        // timer. A failed assertion leaves only this helper, so after a timeout the test itself
        // still goes on.
        ASSERT_TRUE(Eventually([&] {
            Time::Advance(0);
            Scene::Step();
            return done();
        }));
    }

    void UntilAsked(const std::string& path, int times = 1) {
        Until([&] { return Count(api.Asked(path)) >= times; });
    }

    /// What the call told its callbacks.
    std::string Outcome(const Action& call) {
        // Cleared before the call, so that an answer given during the call itself is kept.
        told.reset();
        call();
        Until([&] { return told.has_value(); });
        return told.value_or("");
    }

    void Sync() {
        Net::Sync();
        Until([] { return !Net::busySync; });
    }

    /// Puts a folder where the save belongs, or takes it away again.
    static void BlockSaving(bool blocked) {
        // Whatever was stored there is deleted in both cases. The inner folder keeps the blocking
        // one from being empty, so a file cannot simply be renamed over it.
        const std::string path = Files::InData(Format("storage/{}", Game::Key));
        std::filesystem::remove_all(path);
        if (blocked) std::filesystem::create_directories(path + "/in the way");
    }

    FakeApi api;
    std::vector<std::string> deliveries;
    std::optional<std::string> told;
    const Net::TextCallback tell = [this](const std::string& text) { told = text; };
    const Action registering = [this] {
        Net::Register(
            {}, [this] { told = "ok"; }, tell);
    };
    const Action loggingIn = [this] {
        const auto ok = [this](bool restored) { told = restored ? "restored" : "adopted"; };
        Net::Login({.phone = "0987654321"}, ok, tell);
    };
    // Both callbacks are the same, so told holds either the checkout address or the error message.
    const Action paying = [this] { Net::Pay("vip", tell, tell); };
    const Action checking = [this] { Net::CheckOrder(tell); };
};

TEST_F(Calls, TheTokenTravelsInItsHeaderAndNeverInTheSave) {
    Net::UploadSave();
    Net::Sync();
    // The upload is still expected to carry "secret", so its header has to be settled when the
    // call is made. The login that follows starts without a token.
    game->save.acc.token.clear();
    loggingIn();
    for (const char* path : {"/api/save", "/api/me", "/api/login"}) UntilAsked(path);

    const std::string upload = api.Asked("/api/save")[0];
    EXPECT_THAT(upload, HasSubstr("Authorization: Bearer secret\r\n"));
    EXPECT_THAT(upload, HasSubstr("Content-Type: application/json\r\n"));
    // The save travels as JSON text inside a JSON body, which is why its quotes arrive escaped.
    EXPECT_THAT(upload, HasSubstr(R"(\"token\":\"\")"));
    EXPECT_THAT(api.Asked("/api/me")[0], Not(HasSubstr("Content-Type")));
    EXPECT_THAT(api.Asked("/api/login")[0], Not(HasSubstr("Authorization")));
}

TEST_F(Calls, EveryReplyThatCannotBeUsedIsAFailureThatChangesNothing) {
    // The last two replies are valid JSON with status 200, but the token and the checkout address
    // are missing or of the wrong type. Only the first brings a message of its own to pass on.
    const struct {
        int status;
        const char* body;
        const char* message;
    } replies[] = {
        {400, R"({"error":"Không được đâu"})", "Không được đâu"},
        {500, "{}", Net::NoConnection},
        {502, "<html>", Net::NoConnection},
        {200, "<html>", Net::NoConnection},
        {200, "", Net::NoConnection},
        {200, R"({"name":"Tí","orderCode":5})", Net::NoConnection},
        {200, R"({"token":7,"checkoutUrl":[]})", Net::NoConnection},
    };
    // Comparing the whole save as text also catches a changed token or name.
    const std::string before = ToJson(game->save);
    for (const auto& [status, body, message] : replies) {
        for (const char* path : {"/api/register", "/api/login", "/api/pay/create"}) {
            api.Answer(path, body, status);
        }
        for (const Action& call : {registering, loggingIn, paying}) {
            EXPECT_EQ(Outcome(call), message) << body;
        }
    }
    EXPECT_EQ(ToJson(game->save), before);
    EXPECT_EQ(Net::waitingOrder, 0);
}

TEST_F(Calls, A401ForgetsTheTokenThatItRefusedUnlessItAnswersALogin) {
    api.Answer("/api/login", "", 401);
    api.Answer("/api/pay/create", "", 401);
    Outcome(loggingIn);
    EXPECT_TRUE(Net::LoggedIn());

    // The token changes after the request was made. The 401 then speaks of "secret", so "newer"
    // has to stay.
    Outcome([&] {
        paying();
        game->save.acc.token = "newer";
    });
    EXPECT_TRUE(Net::LoggedIn());

    // Stores "newer" first; the restart would bring it back if forgetting it were not stored as
    // well.
    game->Save();
    Outcome(paying);
    Restart();
    EXPECT_FALSE(Net::LoggedIn());
}

TEST_F(Calls, ALoginWithoutACloudSaveFillsTheAccountInAndUploads) {
    api.Answer("/api/login", R"({"token":"t","name":"Tí","parentPhone":"0900000000","by":2014})");
    EXPECT_EQ(Outcome(loggingIn), "adopted");
    UntilAsked("/api/save");

    Restart();
    EXPECT_EQ(game->save.name, "Tí");
    // The first phone number comes from the login call; the parent's number, "t" and 2014 come
    // from the reply.
    EXPECT_EQ(ToJson(game->save.acc),
              ToJson(Account{true, true, true, "0987654321", "0900000000", "t", 2014}));
}

TEST_F(Calls, ACloudSaveReplacesTheLocalOneOnlyIfItCanBeRestored) {
    game->save.kim = 5;
    // The reply itself can be read, but the save inside it breaks off. The login then fails as a
    // whole, and its token "t" is not taken either.
    api.Answer("/api/login", R"({"token":"t","save":"{\"kim\":"})");
    EXPECT_EQ(Outcome(loggingIn), Net::NoConnection);
    RunFrames(2);
    EXPECT_EQ(game->save.kim, 5);
    EXPECT_EQ(game->save.acc.token, "secret");

    api.Answer("/api/login", R"({"token":"t","save":"{\"kim\":77}"})");
    EXPECT_EQ(Outcome(loggingIn), "restored");
    RunFrames(2);
    EXPECT_EQ(game->save.kim, 77);
    EXPECT_EQ(game->save.acc.token, "t");
}

TEST_F(Calls, EveryGrantIsAcknowledgedAndOnlyNewKnownOnesAreDelivered) {
    for (int id = 1; id <= 199; ++id) game->save.grantsDone.push_back(id);
    api.Answer("/api/me", R"({"starterBought":true,"grants":[{"id":199,"product":"kim_500"},
        {"id":200,"product":"kim_20"},{"id":201,"product":"yacht"},{"id":202,"product":"vip"}]})");
    Net::waitingOrder = 9;
    // The second sync gets the same grants again. It must deliver nothing more, yet acknowledge
    // all four once more, which is why the second acknowledgement is the one checked below.
    Sync();
    Sync();
    UntilAsked("/api/grants/ack", 2);

    EXPECT_THAT(deliveries, ElementsAre("60 Kim cương, Thẻ VIP 30 ngày"));
    EXPECT_THAT(api.Asked("/api/grants/ack")[1], EndsWith(R"({"ids":[199,200,201,202]})"));
    EXPECT_EQ(Net::waitingOrder, 0);
    Restart();
    EXPECT_EQ(game->save.kim, 120);
    EXPECT_TRUE(game->save.starterBought);
    // Grants 200 and 202 join the 199 old ones, which makes 201. The oldest drops out to keep 200,
    // so the list begins at 2. Grant 201, an unknown product, is acknowledged but not recorded.
    EXPECT_THAT(game->save.grantsDone, SizeIs(200));
    EXPECT_EQ(game->save.grantsDone.front(), 2);
    EXPECT_EQ(game->save.grantsDone.back(), 202);
}

TEST_F(Calls, GoodsThatCouldNotBeStoredAreNotAcknowledged) {
    api.Answer("/api/me", R"({"grants":[{"id":1,"product":"kim_20"}]})");
    BlockSaving(true);
    Sync();
    Sync();
    // Waiting for two uploads gives an acknowledgement time to turn up before its absence is
    // checked.
    UntilAsked("/api/save", 2);
    EXPECT_THAT(api.Asked("/api/grants/ack"), IsEmpty());

    BlockSaving(false);
    Sync();
    UntilAsked("/api/grants/ack");
    // Three syncs brought the same grant, two of them while saving failed, and it still counts
    // once.
    EXPECT_EQ(game->save.kim, 120);
}

TEST_F(Calls, AReloadInMidSyncDoesNotBlockTheNextSync) {
    game->Save();
    Net::Sync();
    // This call finds a sync under way and must not send a request: the test ends with two for
    // /api/me, one from before the restart and one from after it.
    Net::Sync();
    UntilAsked("/api/me");
    Restart();

    api.Answer("/api/me", R"({"starterBought":true})");
    Sync();
    EXPECT_TRUE(game->save.starterBought);
    EXPECT_THAT(api.Asked("/api/me"), SizeIs(2));
}

TEST_F(Calls, AnOrderIsWaitedForUntilItHasAnyStatusButPending) {
    // Without an order nothing is asked of the server, so the first status request at the end of
    // this test belongs to the first payment.
    EXPECT_EQ(Outcome(checking), "NONE");

    const struct {
        const char* reply;
        const char* told;
        bool waits;
    } checks[] = {
        {R"({"status":"PENDING"})", "PENDING", true},
        {"not JSON", "ERROR", true},
        {R"({"status":"EXPIRED"})", "EXPIRED", false},
        {"{}", "", false},
    };
    // This order code is 2^53 + 1, the first whole number that a double cannot hold. Passing
    // through one would turn the final 3 into a 2.
    api.Answer("/api/pay/create", R"({"orderCode":9007199254740993,"checkoutUrl":"http://pay"})");
    for (const auto& check : checks) {
        EXPECT_EQ(Outcome(paying), "http://pay");
        api.Answer("/api/pay/status", check.reply);
        EXPECT_EQ(Outcome(checking), check.told);
        EXPECT_EQ(Net::waitingOrder != 0, check.waits) << check.reply;
    }
    EXPECT_THAT(api.Asked("/api/pay/status")[0], HasSubstr("?order=9007199254740993 "));
}

TEST_F(Calls, TheRunnerPollsAnOrderForFifteenMinutesAndThenOnlySyncs) {
    const auto jump = [](double seconds) {
        Time::Advance(seconds);
        Scene::Step();
    };
    Net::Boot();
    Net::waitingOrder = 1;
    // The jumps end at 890, 894 and 899 seconds, all within the 900 of fifteen minutes. Only two
    // requests are expected, so not every step may ask.
    jump(890);
    jump(4);
    jump(5);
    UntilAsked("/api/pay/status", 2);

    api.Answer("/api/me", "{}");
    // Five more seconds make 904, past the limit, so a sync comes instead of a status request. The
    // next one follows 120 seconds later.
    for (const int seconds : {5, 120}) {
        jump(seconds);
        EXPECT_TRUE(Net::busySync);
        Until([] { return !Net::busySync; });
    }
    // One second short of the next sync. The jump of 0 after it adds no time, so only the regained
    // focus can start one.
    jump(119);
    EXPECT_FALSE(Net::busySync);
    Scene::NotifyFocus(true);
    jump(0);
    EXPECT_TRUE(Net::busySync);
    EXPECT_THAT(api.Asked("/api/pay/status"), SizeIs(2));
}

TEST_F(Calls, AFailedUploadIsTriedAgainAMinuteLater) {
    api.Answer("/api/save", "", 503);
    Net::Boot();
    RunFrames();
    Scene::NotifyPause(true);
    Until([] { return Net::saveDirty; });

    // The two runs end at 59 and 61 seconds and so enclose the minute.
    RunSeconds(59);
    EXPECT_THAT(api.Asked("/api/save"), SizeIs(1));
    RunSeconds(2);
    UntilAsked("/api/save", 2);
}

}  // namespace
