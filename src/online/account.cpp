/*
 * Registers and logs in a player, and uploads the save. Replies without a token are turned down. A
 * login either restores the server's save or, when there is none, adopts the device's save and
 * uploads it.
 */
#include "online/net.h"
#include "online/reply.h"
#include "progress/game.h"

namespace {

/// For an account that has no save on the server yet: the one on this device becomes its save.
void Adopt(const AuthRes& reply, const std::string& phone) {
    SaveData& save = Game::I->save;
    Account& account = save.acc;
    account.token = reply.token;
    account.phone = phone;
    account.registered = true;
    account.verified = true;
    account.by = reply.by;
    account.bm = reply.bm;
    account.bd = reply.bd;
    if (!reply.parentPhone.empty()) {
        account.parentPhone = reply.parentPhone;
        account.parentOk = true;
    }
    // An empty name in the reply leaves the device's name in place.
    if (!reply.name.empty()) save.name = reply.name;

    // The account is filled in before saving and uploading, so both copies hold it complete.
    Game::I->Save();
    Net::UploadSave();
}

}  // namespace

void Net::Register(const RegReq& request, Action ok, TextCallback fail) {
    const auto take = [ok](const AuthRes& reply) {
        if (reply.token.empty()) return false;

        Game::I->save.acc.token = reply.token;
        Game::I->Save();
        // `ok` completes the account. A copy uploaded before it would restore as unregistered.
        Tell(ok);
        UploadSave();
        return true;
    };
    Run(Send("POST", "/api/register", ToJson(request), Reading<AuthRes>(take, fail), fail));
}

void Net::Login(const LoginReq& request, std::function<void(bool restored)> ok, TextCallback fail) {
    const auto take = [ok, phone = request.phone](const AuthRes& reply) {
        if (reply.token.empty()) return false;

        const bool restoring = !reply.save.empty();
        if (!restoring) {
            // A save that cannot be restored ends here, before `ok` is told of a login.
            Adopt(reply, phone);
        } else if (!Game::I->RestoreFromCloud(reply.save, reply.token)) {
            return false;
        }
        Tell(ok, restoring);
        return true;
    };
    Run(Send("POST", "/api/login", ToJson(request), Reading<AuthRes>(take, fail), fail));
}

void Net::UploadSave() {
    if (!LoggedIn()) return;

    // Cleared before sending, so a mark set while the request runs outlives its success. A failure
    // sets it again.
    saveDirty = false;
    const SaveReq request{Game::I->save.Document()};
    Run(Send("POST", "/api/save", ToJson(request), {}, [](auto&) { saveDirty = true; }));
}
