/*
 * Logs the player in to an online account, or creates one from the account registered on this
 * device. OnlineAccountSheet puts the optional create form above the login form, and both report
 * to one error line. LogIn checks the number and starts the request; its callbacks then release
 * loginBusy and either carry on or show the error.
 */
#include <memory>

#include "online/net.h"
#include "platform/core/text.h"
#include "progress/compliance.h"
#include "ui/screens/account_forms.h"

namespace {

using namespace AccountForms;

/// The error line stands under both forms, so it is built after the first one's button.
using SharedError = std::shared_ptr<ErrorLine>;

/// For an account that was registered on this device alone.
void OfferPassword(Element* body, const SharedError& error) {
    K::T(body, "Tạo mật khẩu cho tài khoản " + K::Esc(Game::I->save.acc.phone), {.size = 26});
    const Ref<InputField> password =
        UI::MakeInput(body, "Mật khẩu mới (ít nhất 6 ký tự)", Password);

    const auto create = [password, error] {
        // Name and phone come from the save at the time of the tap; only the password is typed in.
        const SaveData& save = Game::I->save;
        UI::I->CreateOnlineAccount({save.name, save.acc.phone, password->Text()}, *error,
                                   CloseAnd([] { Ui().Toast("Đã lưu tài khoản lên mạng"); }));
    };
    K::Btn(body, "Tạo và lưu lên mạng", create, {.height = 90});
    Prompt(body, "Hoặc đăng nhập tài khoản đã có:");
}

void ContinueLoggedIn(UI& ui) {
    ShowPlayerName();
    ui.CloseSheet();
    ui.Toast("Đã đăng nhập");
    // The lock comes first, so a locked minor does not reach the character creator.
    if (Game::I->MinorLocked()) return ui.LockScreen();
    if (!Game::I->save.look.created) ui.CreatorSheet(true);
}

}  // namespace

void UI::OnlineAccountSheet(bool offerCreate) {
    const Account& account = Game::I->save.acc;
    Element* body = SheetCustom("Tài khoản online",
                                "Lưu dữ liệu lên mạng để mua hàng và chơi tiếp trên máy khác.");
    // Shared because the button actions outlive this function, and the first of them takes the
    // pointer before Build has run.
    const auto error = std::make_shared<ErrorLine>();
    if (offerCreate && account.registered && !Net::LoggedIn()) OfferPassword(body, error);

    const Ref<InputField> phone = MakeInput(body, "Số điện thoại", Phone);
    phone->SetText(account.phone);
    const Ref<InputField> password = MakeInput(body, "Mật khẩu", Password);
    error->Build(body);
    const auto logIn = [=] { I->LogIn(Trim(phone->Text()), password->Text(), *error); };
    K::Btn(body, "Đăng nhập", logIn, {.skin = K::Dark, .size = 30, .height = 96});
    Footnote(body, "Đăng nhập trên máy mới sẽ tải dữ liệu đã lưu trên mạng về máy này.");

    // Someone without an account gets the way back to registering instead of a close button.
    if (account.registered) return CloseButton(body);
    K::Btn(body, "Quay lại đăng ký", Do(&UI::RegisterSheet), {.skin = K::Secondary, .size = 26});
}

void UI::LogIn(const std::string& phone, const std::string& password, const ErrorLine& error) {
    // Checked before the busy flag is set, so a wrong number does not block the next try.
    if (!Compliance::ValidPhone(phone)) return error.Show(WrongPhone);
    // Sets the flag and reads its old value in one step, so a second tap during a request is
    // dropped. Both callbacks must clear it, or every later login would be ignored.
    if (std::exchange(requests.loginBusy, true)) return;

    const auto ok = [](bool restored) {
        I->requests.loginBusy = false;
        if (!restored) ContinueLoggedIn(*I);
    };
    // Takes a copy of the error line, since the reply comes after this call has returned.
    const auto fail = [error](const std::string& message) {
        I->requests.loginBusy = false;
        error.Show(message);
    };
    // The error line also serves to show progress.
    error.Show("Đang đăng nhập...");
    Net::Login({phone, password}, ok, fail);
}
