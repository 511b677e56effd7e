// What the random player does to the screen and the keyboard.

#include "platform/canvas/canvas.h"
#include "play/player/hands.h"
#include "play/player/random/random_player.h"
#include "support/test_server.h"
#include "ui/ui.h"

namespace {

using Type = InputEvent::Type;

// Must differ from pointer 0, which Drag may use while this finger is down.
constexpr int RestingFinger = 2;
constexpr int LongestMash = 40;

// One word stands here in two spellings, since a label is compared as text and the accent may sit
// on either vowel.
const Config::Texts WaysOut = {"Đóng", "Thôi", "Để sau", "Quay lại", "Hủy", "Huỷ", "Xong"};

// In the order in which FillForm presses them.
const Config::Texts FormSteps = {"Gửi mã", "Đăng ký", "Đăng nhập"};

// Ordinary text beside what may upset a field: markup left open, line breaks, joined emoji, a
// number too large for 64 bits and very long lines. The string with a zero byte is given its size,
// as it would otherwise end at that byte.
const Config::Texts Typings = {
    "Chào cả phòng!",
    "<b><size=9999>to</size><color=#f00>",
    "</color></b><",
    "hai\ndòng\r\n\ttab",
    "💪🏽👨‍👩‍👧 ❤️",
    "\xff\xc3(\xe2\x82\xed\xa0\x80\xf4\x90\x80\x80",
    std::string("a\0b", 3),
    "e\u0302\u0301\u0323\u0301\u0301\u0301 \u202eمرحبا\u202c \u200b",
    R"({} {0} %s%n "\ ../../x)",
    "   ",
    "-1",
    "99999999999999999999",
    std::string(5000, 'W'),
    Replace(std::string(400, 'x'), "x", "nghiêng "),
};

// Space stands here twice and so comes up in 2 of 18 picks. HoldKey may add Control, which makes
// shortcuts of the letters.
constexpr Key Keys[] = {Key::Space,  Key::Space, Key::Return, Key::Escape, Key::Backspace, Key::Tab,
                        Key::Delete, Key::Home,  Key::End,    Key::Left,   Key::Right,     Key::Up,
                        Key::A,      Key::C,     Key::V,      Key::X,      Key::Q,         Key::E};

/// An open sheet keeps fingers from all that is behind it.
template <class T>
std::vector<T*> InFront() {
    Object* layer = Canvas::I->object;
    if (UI::I->SheetOpen()) layer = layer->Child("Sheet");
    return layer->AllInChildren<T>();
}

// A button without a label of its own goes by one found under its parent, and failing that by its
// object's name. So there is always some text to count and compare by.
std::string LabelOf(const Object& button) {
    const Label* label = button.GetInChildren<Label>();
    if (!label) label = button.Parent()->GetInChildren<Label>();
    return label ? label->PlainText() : button.name;
}

std::vector<Object*> Buttons() {
    std::vector<Object*> buttons;
    for (PointerHandler* handler : InFront<PointerHandler>()) {
        // A handler is not a Component by its own type, so the cast goes across to the other base
        // of the same object. It throws if there is none.
        Object* object = dynamic_cast<Component&>(*handler).object;
        // Fields take pointers too, but they are left to the moves that type.
        if (!object->Get<InputField>()) buttons.push_back(object);
    }
    return buttons;
}

bool Tap(Player& player, Object& button) {
    const std::optional<Vec2> point = Hands::Reach(button);
    if (point) Hands::TapAt(player, *point);
    return point.has_value();
}

/// What somebody who means it would type into the field with that placeholder.
std::string Plausible(const std::string& placeholder, Dice& dice) {
    // Eight digits with leading zeros, so 1234 gives "0900001234".
    const auto phone = [&] { return Format("09{:08}", dice.Next(100'000'000)); };
    // Days stop at 12 like months, so any day drawn exists in any month.
    if (placeholder == "Ngày" || placeholder == "Tháng") return Format("{}", 1 + dice.Next(12));
    if (placeholder == "Năm") return Format("{}", dice.Pick(std::array{1960, 1995, 2009, 2014}));
    // Must come before the test for "điện thoại": a placeholder with both texts gets a new number
    // and not the player's own.
    if (placeholder == "09xxxxxxxx" || Contains(placeholder, "16 tuổi")) return phone();
    if (Contains(placeholder, "điện thoại")) return Game::I->save.acc.phone;
    if (Contains(placeholder, "Mã xác thực")) return Config::TestOtp;
    if (Contains(placeholder, "Mật khẩu")) return TestServer::Password;
    return dice.OneIn(2) ? "Tí Sún" : dice.Pick(Typings);
}

}  // namespace

Object* RandomPlayer::ChooseButton() {
    const std::vector<Object*> buttons = Buttons();
    if (buttons.empty()) return nullptr;

    const auto pressesOf = [&](const Object* button) -> int& {
        std::string key = sheet + '/' + LabelOf(*button);
        // Labels that differ in digits alone share a count, so "200 kim" and "300 kim" are one
        // button here.
        std::erase_if(key, [](char c) { return c >= '0' && c <= '9'; });
        return presses[key];
    };
    // The weight falls with each press: 1 for a new button, 0.25 after three. One that is not
    // interactable has a twentieth of that, so it is still tried now and then.
    Object* chosen = dice.Pick(buttons, [&](const Object* button) {
        return (button->Get<PointerHandler>()->interactable ? 1 : 0.05) / (1 + pressesOf(button));
    });
    // Counted when chosen, even if the finger then cannot reach it, so such a button loses weight
    // as well.
    ++pressesOf(chosen);
    Note(LabelOf(*chosen));
    return chosen;
}

void RandomPlayer::PressButton() {
    if (Object* button = ChooseButton()) Tap(player, *button);
}

// The finger stays where it is, whatever comes to lie under it.
void RandomPlayer::MashButtons() {
    Object* button = ChooseButton();
    const std::optional<Vec2> point = button ? Hands::Reach(*button) : std::nullopt;
    // At most 39 taps, and none when there is no point. The button is not used again after the
    // first, as it may be gone by then.
    for (int left = dice.Next(LongestMash); point && left > 0; --left) {
        Hands::TapAt(player, *point);
        Pass(0.1f);
    }
}

void RandomPlayer::LeaveSheet() {
    // Without an account the way on may be the form itself, so half the tries fill it in.
    if (!Game::I->save.acc.registered && dice.OneIn(2)) return FillForm();

    const std::vector<Object*> buttons = Buttons();
    if (buttons.empty()) return;

    Object* const* exit = FindIn(buttons, [](Object* b) { return IsIn(WaysOut, LabelOf(*b)); });
    // With no known way out it takes the last button in the list.
    Object& button = exit ? **exit : *buttons.back();
    Note(LabelOf(button));
    Tap(player, button);
}

void RandomPlayer::FillForm() {
    // Held as Ref because a tap or typing can make the game destroy a field that is still to come.
    std::vector<Ref<Object>> inOrder;
    for (const InputField* field : InFront<InputField>()) inOrder.emplace_back(field->object);
    if (inOrder.empty()) return;

    for (const Ref<Object>& field : inOrder) {
        // Tested again after the tap, since the tap itself may have closed the sheet.
        if (!field || !Tap(player, *field) || !field) return;

        const std::string placeholder = field->Get<InputField>()->Placeholder()->PlainText();
        Hands::TypeOver(player, Plausible(placeholder, dice));
    }
    Hands::HoldKey(player, "Return", 0);
    for (const std::string& step : FormSteps) {
        // Collected anew for each step, as the tap before may have replaced the buttons.
        const std::vector<Object*> buttons = Buttons();
        const auto* button = FindIn(buttons, [&](Object* b) { return LabelOf(*b) == step; });
        if (button && !dice.OneIn(4)) Tap(player, **button);
    }
}

void RandomPlayer::TypeAnything() {
    const std::vector<InputField*> fields = InFront<InputField>();
    // One time in five nothing is tapped first, so the text goes to whatever has the focus, if
    // anything.
    if (!fields.empty() && !dice.OneIn(5)) Tap(player, *dice.Pick(fields)->object);

    for (int left = 1 + dice.Next(3); left > 0; --left) {
        Send({.type = dice.OneIn(4) ? Type::Composition : Type::Text, .text = dice.Pick(Typings)});
        if (dice.OneIn(2)) HoldKey();
    }
    if (dice.OneIn(2)) Hands::HoldKey(player, "Return", 0);
}

void RandomPlayer::TapAnywhere() {
    Hands::TapAt(player, AnyPoint());
    if (!UI::I->SheetOpen() && dice.OneIn(2)) Idle();
}

// It may begin on a button or the stick, and end beyond the window.
void RandomPlayer::Drag() {
    const int pointer = dice.OneIn(2) ? MousePointer : 0;
    Object* button = dice.OneIn(2) ? ChooseButton() : nullptr;
    // AnyPoint is worked out even when the button's own point is used, so the dice move on equally
    // in both cases.
    Vec2 point = (button ? Hands::Reach(*button) : std::nullopt).value_or(AnyPoint());
    Send({.type = Type::PointerDown, .pointer = pointer, .position = point});
    for (int left = 1 + dice.Next(6); left > 0; --left) {
        // The difference of two points goes either way, by up to 0.4 of the screen along each
        // axis. The steps add up without a limit, which is how the finger gets outside.
        point += (AnyPoint() - AnyPoint()) * 0.4f;
        Send({.type = Type::PointerMove, .pointer = pointer, .position = point});
        Pass(dice.Between(0, 0.5f));
    }
    Send({.type = Type::PointerUp, .pointer = pointer, .position = point});
}

// With a finger resting, a drag is a pinch and a press is the second of two.
void RandomPlayer::UseTwoFingers() {
    Object* button = ChooseButton();
    const Vec2 point = (button ? Hands::Reach(*button) : std::nullopt).value_or(AnyPoint());
    Send({.type = Type::PointerDown, .pointer = RestingFinger, .position = point});
    dice.OneIn(2) ? Drag() : PressButton();
    // Sent whatever the inner move did, or the finger would stay down for all later moves.
    Send({.type = Type::PointerUp, .pointer = RestingFinger, .position = point});
}

void RandomPlayer::TurnWheel() {
    const Vec2 point = AnyPoint();
    // The pointer goes there first, so that the wheel turns over that point.
    Send({.type = Type::PointerMove, .position = point});
    Send(
        {.type = Type::Wheel, .position = point, .wheel = dice.Between(-9, 9) * Input::WheelNotch});
}

void RandomPlayer::HoldKey() {
    const Key key = dice.Pick(Keys);
    Send({.type = Type::KeyDown, .key = key, .shift = dice.OneIn(3), .control = dice.OneIn(3)});
    Pass(dice.Between(0, 0.5f));
    Send({.type = Type::KeyUp, .key = key});
}
