/*
 * Collects a new player's name, birth date and phone number, with a parent's consent for the
 * young, and marks the account as registered and verified. RegisterSheet builds a Form, whose
 * Submit checks the fields, stores the birth date and then checks the parent's part by the age
 * that follows from it. Offline it completes at once; online it hands the completion to
 * CreateOnlineAccount. Submit goes no further until SendCode has accepted a phone number, and
 * CompleteRegistration leads on to the lock screen or the character creator.
 */
#include <memory>

#include "online/net.h"
#include "platform/core/text.h"
#include "progress/compliance.h"
#include "progress/ledger.h"
#include "ui/screens/account_forms.h"

namespace {

using namespace AccountForms;

constexpr int ShortestName = 2;
constexpr int LongestName = 14;
constexpr int EarliestBirthYear = 1920;
/// Anybody younger registers together with a parent.
constexpr int OwnConsentAge = 16;

constexpr InputOptions Digits(int count) {
    return {.content = LineEditor::Content::Integer, .limit = count};
}

std::string Typed(const InputField* input) {
    return Trim(input->Text());
}

// Empty or unreadable input counts as 0, so a missing year fails the lower bound in BirthDateOk.
int TypedNumber(const InputField* input) {
    return ParseInt(input->Text()).value_or(0);
}

void CompleteRegistration(const std::string& name, const std::string& phone) {
    Game& game = *Game::I;
    game.save.name = name;
    game.save.acc.phone = phone;
    game.save.acc.registered = true;
    game.save.acc.verified = true;
    // Saved at once and before the next sheet, so that quitting in the creator does not lose the
    // registration.
    game.Dirty();
    game.Save();
    ShowPlayerName();
    Ledger::Write("Tài khoản", "Đăng ký", 0, "Xác thực số điện thoại");

    UI::I->CloseSheet();
    // A minor who is locked skips the creator here. UI::Begin opens it on a later start, for as
    // long as the look has not been created.
    if (game.MinorLocked()) return UI::I->LockScreen();
    UI::I->CreatorSheet(true);
}

/// Its buttons keep it alive.
class Form : public std::enable_shared_from_this<Form> {
public:
    // The order of the calls is the order on the sheet. The error line stands right above the
    // submit button, where a refusal is seen next to the tap that caused it.
    void Build(Element* body) {
        BuildIdentity(body);
        BuildVerification(body);
        if (Net::Online()) {
            Prompt(body, "Mật khẩu (ít nhất 6 ký tự, dùng để đăng nhập trên máy khác)");
            password = UI::MakeInput(body, "Mật khẩu", Password);
        }
        BuildConsent(body);
        error.Build(body);
        K::Btn(body, "Đăng ký", Do(&Form::Submit), {.size = 34, .height = 104});
    }

private:
    // Works only once a shared_ptr owns the form, since shared_from_this throws without one. That
    // is why RegisterSheet uses make_shared and the inputs are built in Build and not in a
    // constructor.
    Action Do(void (Form::*step)()) {
        return [form = shared_from_this(), step] { (*form.*step)(); };
    }

    void BuildIdentity(Element* body) {
        Prompt(body, "Tên nhân vật");
        name = UI::MakeInput(body, "Ví dụ: Teo Lém", {.limit = LongestName});
        // A name that still equals the default of a fresh SaveData is not filled in, so that the
        // example shows instead.
        if (Game::I->save.name != SaveData().name) name->SetText(Game::I->save.name);

        Prompt(body, "Ngày sinh");
        Element* birth = K::Cells(body, "Birth", 10);
        day = UI::MakeInput(birth, "Ngày", Digits(2));
        month = UI::MakeInput(birth, "Tháng", Digits(2));
        year = UI::MakeInput(birth, "Năm", Digits(4));
    }

    void BuildVerification(Element* body) {
        Prompt(body, "Số điện thoại Việt Nam");
        phone = UI::MakeInput(body, "09xxxxxxxx", Phone);

        Element* row = K::Line(body, "Otp", 10);
        code = UI::MakeInput(row, "Mã xác thực 6 số", Digits(6));
        K::Btn(row, "Gửi mã", Do(&Form::SendCode),
               {.skin = K::Dark, .size = 24, .height = 80, .minWidth = 180});
    }

    void BuildConsent(Element* body) {
        Prompt(body, "Số điện thoại cha mẹ (bắt buộc nếu dưới 16 tuổi)");
        parentPhone = UI::MakeInput(body, "Bỏ trống nếu từ 16 tuổi", Phone);
        // A button plays the part of a checkbox. Its label is kept because ToggleConsent rewrites
        // the text to show the new state.
        consent = K::LabelOf(K::Btn(body, ConsentText(), Do(&Form::ToggleConsent),
                                    {.skin = K::Secondary, .size = 22, .height = 70}));
    }

    std::string ConsentText() const {
        return Format("{} Cha mẹ đã đồng ý và sẽ giám sát giờ chơi", parentOk ? "[x]" : "[  ]");
    }

    void ToggleConsent() {
        parentOk = !parentOk;
        consent->SetText(ConsentText());
    }

    // No message leaves the device: the code is the build's own, and a toast tells it.
    void SendCode() {
        if (!Compliance::ValidPhone(Typed(phone))) {
            return error.Show(Format("{} Ví dụ: 0912345678", WrongPhone));
        }
        sent = true;
        // An empty text clears the message of an earlier failed attempt.
        error.Show("");
        Ui().Toast("Bản thử: mã xác thực là " + Config::TestOtp);
    }

    void Submit() {
        if (const char* mistake = FirstMistake()) return error.Show(mistake);

        // The date has to be in the save before Game is asked for the age. It stays there if the
        // parent's check then stops the form, and the next attempt writes over it.
        StoreBirthDate();
        const bool child = Game::I->Age() < OwnConsentAge;
        if (child && ParentMistake()) return error.Show(ParentMistake());

        Account& account = Game::I->save.acc;
        // Anybody of 16 or more gets no parent's data, even if the fields were filled in. For a
        // child the consent is known to be given at this point, because ParentMistake would have
        // stopped the form otherwise.
        account.parentPhone = child ? Typed(parentPhone) : "";
        account.parentOk = child;

        // Name and phone are copied into the action now, so it does not need the inputs if it runs
        // after the sheet has closed.
        const Action complete = std::bind_front(CompleteRegistration, Name(), Typed(phone));
        if (!Net::Online()) return complete();
        UI::I->CreateOnlineAccount({Name(), Typed(phone), password->Text()}, error, complete);
    }

    // Gives the message for the first rule that is broken, or null when none is. The code is
    // compared only after one was sent, so a player who never asked for it is told to do so and
    // not that the code is wrong.
    const char* FirstMistake() const {
        // Measured after trimming and filtering, so a name of two spaces is refused.
        if (CharCount(Name()) < ShortestName) return "Tên nhân vật cần ít nhất 2 ký tự.";
        if (!BirthDateOk()) return "Ngày sinh chưa đúng.";
        if (!Compliance::ValidPhone(Typed(phone))) return WrongPhone;
        if (!sent) return "Bấm Gửi mã để nhận mã xác thực.";
        if (Typed(code) != Config::TestOtp) return "Mã xác thực chưa đúng.";
        return nullptr;
    }

    // Submit asks this only for a child, first as a test and then for the message, so it must stay
    // free of side effects. The parent's number has to be valid and differ from the player's own.
    const char* ParentMistake() const {
        if (!Compliance::ValidPhone(Typed(parentPhone)) || Typed(parentPhone) == Typed(phone)) {
            return "Bạn dưới 16 tuổi: cần số điện thoại của cha mẹ (khác số của bạn).";
        }
        return parentOk ? nullptr : "Cần cha mẹ đồng ý (bấm ô xác nhận).";
    }

    std::string Name() const { return Compliance::Filter(Typed(name)); }

    bool BirthDateOk() const {
        const auto born =
            DateTime::FromDate(TypedNumber(year), TypedNumber(month), TypedNumber(day));
        // The date is read only if one could be made from the three numbers. Both bounds are
        // included: a birth in 1920 passes, and so does today's date.
        return born && born->Year() >= EarliestBirthYear && *born <= Clock::LocalNow();
    }

    void StoreBirthDate() const {
        Account& account = Game::I->save.acc;
        account.by = TypedNumber(year);
        account.bm = TypedNumber(month);
        account.bd = TypedNumber(day);
    }

    // The password input is made only when online and stays null otherwise; Submit reads it only
    // after its own test for that.
    Ref<InputField> name, day, month, year, phone, code, password, parentPhone;
    Ref<Label> consent;
    ErrorLine error;
    bool sent = false;
    bool parentOk = false;
};

}  // namespace

void UI::RegisterSheet() {
    Element* body = SheetCustom("Đăng ký tài khoản",
                                "Theo quy định, tài khoản game phải xác thực bằng số điện thoại "
                                "Việt Nam. Người dưới 16 tuổi cần cha mẹ đăng ký cùng.");
    // The temporary owner is gone after this line, and from then on the actions of the buttons are
    // the form's only owners.
    std::make_shared<Form>()->Build(body);

    if (Net::Online()) {
        K::Btn(body, "Đã có tài khoản? Đăng nhập", Do(&UI::OnlineAccountSheet, false),
               {.skin = K::Secondary, .size = 26});
        Footnote(body, "Tài khoản và dữ liệu chơi được lưu trên máy chủ của game.");
    } else {
        Footnote(body,
                 "Bản thử nghiệm lưu thông tin trên máy. Bản phát hành sẽ lưu trên máy chủ đặt tại "
                 "Việt Nam theo quy định.");
    }
}
