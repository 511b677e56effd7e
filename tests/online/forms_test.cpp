// The screens that wait for the server, while it is slow or talks nonsense.

#include "online/room_fixture.h"

namespace {

struct Form {
    const char* name;
    Action open;
    const char* button;
    const char* path;
};

// GoogleTest finds this by its argument type, and PrintToStringParamName makes test names from it.
// Each name must therefore be unique and hold only letters, digits or underscores.
void PrintTo(const Form& form, std::ostream* out) {
    *out << form.name;
}

struct Forms : RoomTest, testing::WithParamInterface<Form> {
    void UntilAsked(int times) {
        ASSERT_TRUE(Eventually([&] { return Count(api.Asked(GetParam().path)) >= times; }));
    }

    void Open() {
        Config::RealPaymentsEnabled = true;
        GetParam().open();
        // The label asks for at least six characters, so 123456 is just long enough for the
        // registration to be sent.
        game.Try("fill \"Mật khẩu mới (ít nhất 6 ký tự)\" 123456");
    }
};

// No answer is set, so the first request is still open when the second and third taps come. The
// second of waiting lets a late duplicate show up before the count.
TEST_P(Forms, SendOneRequestHoweverOftenTheyAreTapped) {
    Open();
    for (int i = 0; i < 3; ++i) game.Tap(GetParam().button);
    UntilAsked(1);
    game.Wait(1);
    EXPECT_THAT(api.Asked(GetParam().path), testing::SizeIs(1));
}

// The reply succeeds as HTTP but lacks the fields that the form needs. Frames must run for the
// message to appear, and only then does the second tap prove that the form was released.
TEST_P(Forms, SayThatAnEmptyReplyFailedAndCanBeSentAgain) {
    api.Answer(GetParam().path, "{}");
    Open();
    game.Tap(GetParam().button);
    ASSERT_TRUE(Eventually([&] {
        game->RunFrame();
        return game.Shows(Net::NoConnection);
    }));
    game.Tap(GetParam().button);
    UntilAsked(2);
}

void OpenLoggedOut() {
    Game::I->save.acc.token.clear();
    UI::I->OnlineAccountSheet(true);
}

void OpenPurchase() {
    UI::I->BuyProduct(*Config::ProductOf("vip"), {});
}

// Registration and login share one opener, because the logged-out sheet holds both forms; only the
// button and the path differ.
INSTANTIATE_TEST_SUITE_P(
    Online, Forms,
    testing::Values(Form{"Register", OpenLoggedOut, "Tạo và lưu lên mạng", "/api/register"},
                    Form{"Login", OpenLoggedOut, "Đăng nhập", "/api/login"},
                    Form{"Pay", OpenPurchase, "Thanh toán", "/api/pay/create"}),
    testing::PrintToStringParamName());

}  // namespace
