/*
 * Puts up the small texts of the account forms, copies the saved name to the player's character,
 * and sends a registration. The registration holds a busy flag from before the request until one
 * of its two callbacks clears it, and reports progress and failure on the same error line.
 */
#include "ui/screens/account_forms.h"

#include "online/net.h"
#include "platform/core/text.h"
#include "world/world.h"

namespace {

constexpr int ShortestPassword = 6;

}  // namespace

// Escapes the text itself, so callers pass it raw, be it a fixed sentence or a message from the
// network.
void AccountForms::ErrorLine::Show(const std::string& text) const {
    if (label) label->SetText(K::Esc(text));
}

// Unlike ErrorLine::Show, this reads the text as markup, so typed text has to be escaped by the
// caller.
void AccountForms::Prompt(Element* body, std::string_view text) {
    K::T(body, text, {.size = 24, .color = K::Sub});
}

void AccountForms::Footnote(Element* body, std::string_view text) {
    K::T(body, text, {.size = 20, .color = K::Muted});
}

void AccountForms::ShowPlayerName() {
    if (!World::I || !World::I->player) return;

    World::I->player->displayName = Game::I->save.name;
    Ui().RefreshPlayerTag();
}

void UI::CreateOnlineAccount(const NewLogin& login, const AccountForms::ErrorLine& error,
                             Action done) {
    // Checked before the busy flag is taken; returning from here afterwards would leave the flag
    // set.
    if (CharCount(login.password) < ShortestPassword) {
        return error.Show(Format("Mật khẩu cần ít nhất {} ký tự.", ShortestPassword));
    }
    // Sets the flag and tests its former value in one step, so a second tap during a request does
    // nothing.
    if (std::exchange(requests.regBusy, true)) return;

    // The flag is cleared before `done` runs, so whatever `done` opens may register again.
    const auto ok = [done] {
        I->requests.regBusy = false;
        done();
    };
    const auto fail = [error](const std::string& message) {
        I->requests.regBusy = false;
        error.Show(message);
    };
    const Account& account = Game::I->save.acc;
    // Shown before the request starts, so that it cannot overwrite an error reported at once.
    error.Show("Đang tạo tài khoản...");
    Net::Register({.phone = login.phone,
                   .password = login.password,
                   .name = login.name,
                   .parentPhone = account.parentPhone,
                   .by = account.by,
                   .bm = account.bm,
                   .bd = account.bd},
                  ok, fail);
}
