/*
 * Checks the interface building blocks by exact results: number and font rounding, option layout,
 * touch controls and the wrapping of speech bubbles. The control tests send touches to a canvas
 * and read the widget's state after each, so the order of presses, moves and releases is part of
 * what they check.
 */
#include "platform/canvas/canvas_fixture.h"
#include "platform/core/text.h"
#include "ui/behaviours.h"
#include "ui/ui.h"

namespace {

using Kit = CanvasTest;

TEST_F(Kit, GroupsDigitsAfterRoundingDown) {
    // Rounding goes toward minus infinity, not toward zero: -1234.5 becomes -1235, then gets its
    // dot.
    const std::pair<double, const char*> cases[] = {
        {9876543.9, "9.876.543"}, {999, "999"}, {1000, "1.000"},
        {-1234.5, "-1.235"},      {0.99, "0"},  {-0.5, "-1"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(K::Num(value), text);
}

TEST_F(Kit, FontSizesRoundHalfToEven) {
    // A scale of 1.15 gives 34.5 and 57.5 here, whose even neighbours are 34 and 58. Rounding
    // halves up would give 35 for the first.
    EXPECT_EQ(K::FontSize(30), 34);
    EXPECT_EQ(K::FontSize(50), 58);
}

TEST_F(Kit, OptionsGoTwoToALineAndWideOnesAlone) {
    Element* body = K::V(Corner({914, 900}), {.expand = true});
    UI::BuildOpts(body, {{},
                         {.label = "A", .desc = "Mô tả dài hơn hẳn ô bên cạnh"},
                         {.label = "B"},
                         {.label = "C"},
                         {.label = "D", .wide = true},
                         {.label = "E"}});

    std::vector<float> widths;
    for (Button* tile : body->object->AllInChildren<Button>()) widths.push_back(tile->Size().x);
    // Six options give five tiles, as the blank first one makes none. A and B share a line, 450
    // each with 14 between, C is left alone by the wide D, and E has no partner.
    EXPECT_EQ(widths, (std::vector<float>{450, 450, 914, 914, 914}));
}

TEST_F(Kit, APressButtonActsOnceOnThePressItself) {
    int presses = 0;
    PressButton* button = PressButton::Make(canvas, "Lift", "NÂNG!", [&] { ++presses; }, {});
    Down({500, 500});
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(button->isDown);

    Move({900, 900});
    EXPECT_FALSE(button->isDown);
    Up({500, 500});
    button->interactable = false;
    Tap({500, 500});
    EXPECT_EQ(presses, 1);
}

TEST_F(Kit, TheStickStaysInItsRingAndLetsGoWhenHidden) {
    Image* bg = K::Img(canvas, K::White, "Joystick");
    auto* stick = bg->object->Add<Joystick>();
    stick->bg = bg;
    stick->knob = K::R(bg, "Knob");

    // With the ring centred on (500, 500) and a reach of 100, 25 to the right reads 0.25, and a
    // pull of 400 is held at 1.
    Down({525, 500});
    EXPECT_EQ(stick->Value(), (Vec2{0.25f, 0}));
    Move({500, 100});
    EXPECT_EQ(stick->Value(), (Vec2{0, -1}));
    EXPECT_EQ(stick->knob->position, (Vec2{0, -100}));

    bg->Hide();
    bg->Show();
    // The finger was never lifted, yet hiding the ring has dropped it, so moving it on must not
    // steer.
    Move({500, 200});
    EXPECT_EQ(stick->Value(), Vec2{});
}

std::string Times(int count, std::string_view piece) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}

TEST(Bubble, IsCutAndBrokenBetweenCharacters) {
    // A line of 22 characters stays whole, but adding "anh" would make 23 and breaks it. An
    // overlong word is not split. Text of 45 is cut to 42 and an ellipsis. Each 💪 counts as two,
    // so 20 of them after the "a" make 41 and another would pass 42.
    const std::pair<std::string, std::string> cases[] = {
        {"Hôm nay tập ngực nè ae", "Hôm nay tập ngực nè ae"},
        {"Hôm nay tập ngực nè anh em", "Hôm nay tập ngực nè\nanh em"},
        {"Ê bạn " + Times(26, "ơ") + " à", "Ê bạn\n" + Times(26, "ơ") + " à"},
        {Times(44, "ơ"), Times(44, "ơ")},
        {Times(45, "ơ"), Times(42, "ơ") + "…"},
        {"a" + Times(30, "💪"), "a" + Times(20, "💪") + "…"},
    };
    for (const auto& [speech, bubble] : cases) EXPECT_EQ(UI::Wrap(speech), bubble);
}

}  // namespace
