/*
 * Checks the commands that drive a game, at three levels. ScriptPlayer swaps the game's scene for
 * a small one of its own and plays taps, keys, touches and pauses against it, with Witness noting
 * what components hear. The PlayedGame tests run the real game and compare its reported state, and
 * the last test talks to the ironvale-script program line by line through its input and output.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/scroll_view.h"
#include "platform/core/lists.h"
#include "platform/core/log.h"
#include "platform/device/files.h"
#include "platform/device/input.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/screenshot.h"
#include "play/player/commands.h"
#include "play/player/played_game.h"
#include "world/world.h"

using namespace testing;

namespace {

/// Notes what the host tells a component.
struct Witness : Component {
    void Tick() override {
        // Adds 1 for each frame with the key down, so the total is a count of frames.
        framesWithW += Input::Held(Key::W);
        if (Input::Primary().released) releasedAt = Input::Primary().position;
    }
    void OnPauseChanged(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void OnFocusChanged(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }

    int framesWithW = 0;
    Vec2 releasedAt;
    std::vector<std::string> heard;
};

/// The game with a scene of the test's own: a long list, over a button that it covers.
struct ScriptPlayer : Test {
    ScriptPlayer() {
        // Clears away the scene the game opened with, so that the only texts and buttons to be
        // found are those built below.
        Scene::Close();
        witness = Object::Create("Witness")->Add<Witness>();
        Object::Create("Camera")->Add<Camera>()->isMain = true;

        Canvas* canvas = Object::Create("Canvas")->Add<Canvas>(Vec2{1080, 1920});
        // Both buttons come before the scroll view, which is then laid over them. The second
        // shares its label with buttons in the list, so a tap that ignored the covering would note
        // "covered".
        AddButton(*canvas, "Sau lưng", "covered");
        AddButton(*canvas, "Mua", "covered");
        ScrollView* view = canvas->AddChild<ScrollView>("Scroll");
        view->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {}, {900, 500});
        list = view->Content();
        list->SetColumn({.expand = true});
    }

    static void AddText(Element& parent, const std::string& text) {
        parent.AddChild<Label>("Text", Label::Setting{.size = 40})->SetText(text);
    }

    // Every click notes its effect in clicks. The button is returned so that a test can disable it
    // or replace the handler.
    Button* AddButton(Element& parent, const std::string& label, const std::string& effect) {
        Button* button = parent.AddChild<Button>("Btn");
        button->SetRow({.margins = Pad(30, 30)});
        button->onClick = [this, effect] { clicks.push_back(effect); };
        AddText(*button, label);
        return button;
    }

    // The title sits one level deeper than the buttons and after another text, so finding a row by
    // its title means climbing from the words to the row that holds the buttons.
    Element& AddRow(const std::string& title) {
        Element* row = list->AddChild("Row");
        row->SetRow({});
        AddText(*row, "icon");
        Element* words = row->AddChild("Text");
        words->SetColumn({});
        AddText(*words, title);
        return *row;
    }

    LocalGame game;
    Witness* witness = nullptr;
    Element* list = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(ScriptPlayer, TapsWhatAFingerCouldReachByLabelOrByTitle) {
    AddText(*list, "Tiêu đề");
    AddRow("Chỉ để đọc");
    for (int i = 0; i < 20; ++i) {
        Element& row = AddRow(Format("<b>Món {}</b>", i));
        AddButton(row, "Thử", "try");
        // A tap on a title goes to the last button of its row, so it is this one, not the one
        // before it, that makes "Món 7" refuse as disabled.
        AddButton(row, "Mua", Format("buy {}", i))->interactable = i != 7;
    }
    game.Play(R"(
        wait 0.1
        tap "Món 19"
        tap Mua
    )");
    // The first tap has to scroll down to row 19 and the second back up to row 0, past the covered
    // button of the same label. The bold tags are no part of the title to match.
    EXPECT_THAT(clicks, ElementsAre("buy 19", "buy 0"));

    // One command for each reason to refuse: a disabled button, a covered one, a text outside any
    // row, a row without buttons, a mere part of a title, and a release with nothing held.
    const std::pair<const char*, const char*> refusals[] = {
        {R"(tap "Món 7")", "disabled"},    {R"(tap "Sau lưng")", "out of reach"},
        {R"(tap "Tiêu đề")", "no button"}, {R"(tap "Chỉ để đọc")", "no button"},
        {R"(tap "Món")", "no button"},     {"release", "no button is held"},
    };
    for (const auto& [command, why] : refusals) EXPECT_THAT(game.Try(command), HasSubstr(why));

    game.Play("hold Thử\nwait 1");
    // Still the two clicks from before, so neither the refusals nor a press held for a second has
    // clicked; only the release does.
    EXPECT_EQ(clicks.size(), 2u);
    game.Do("release");
    EXPECT_EQ(clicks.back(), "try");
}

TEST_F(ScriptPlayer, AButtonMayDestroyItsWholeScreen) {
    // Replaces the handler that AddButton set. The canvas goes while its own button's handler is
    // running, so the tap must not rely on the button afterwards.
    AddButton(*list, "Đóng", "")->onClick = [] { Canvas::I->object->Destroy(); };
    game.Tap("Đóng");
    EXPECT_THAT(game.Texts(), IsEmpty());
}

TEST_F(ScriptPlayer, FillsAFieldByTyping) {
    InputField* field = list->AddChild<InputField>("InputField");
    field->Build({}, 30, Color::Black, Color::Black);
    field->Resize({.minH = 80});
    field->Placeholder()->SetText("Tên");

    // Each value meets the text of the one before, so filling has to replace, not append. The
    // second holds quotes and a backslash, which must survive the command's own quoting, and the
    // last one empties the field.
    for (const char* value : {"cũ", R"(Vy "cơ" \ bắp)", ""}) {
        game.Fill("Tên", value);
        EXPECT_EQ(field->Text(), value);
        EXPECT_TRUE(field->HasFocus());
    }
    game.Do("key Return");
    EXPECT_FALSE(field->HasFocus());
}

TEST_F(ScriptPlayer, HoldsKeysAndTouchesTheWorld) {
    game.Play("key W\nkey W 0.5\ntouch 0 0 5");
    // Without a duration a key is held for one frame; 0.5 seconds at 60 frames a second adds 30.
    EXPECT_EQ(witness->framesWithW, 1 + 30);
    // The fixture's camera was never moved, so a point straight ahead falls on the middle of a 540
    // by 960 screen. Below, -5 lies behind the camera and 9 too far to the side.
    EXPECT_EQ(witness->releasedAt, (Vec2{270, 480}));
    EXPECT_THAT(game.Try("touch 0 0 -5"), HasSubstr("off screen"));
    EXPECT_THAT(game.Try("touch 9 0 5"), HasSubstr("off screen"));
}

TEST_F(ScriptPlayer, SkippedAndPausedTimeMoveTheCalendarAlone) {
    const float before = Time::Unscaled();
    game.Play("skip 3600\npause\npause\nwait 60\nresume");
    EXPECT_EQ(Time::Unscaled(), before);
    // 3600 skipped seconds and 60 paused ones make 1:01:00 past a start at 10:00:00. Engine time
    // has not moved at all.
    EXPECT_EQ(Clock::LocalNow().ToText("HH:mm:ss"), "11:01:00");
    // The second pause in a row tells components nothing. Focus is lost before the pause and
    // regained after the resume.
    EXPECT_THAT(witness->heard, ElementsAre("blur", "pause", "resume", "focus"));
}

TEST_F(ScriptPlayer, DrawsAFrameForARoutineThatWantsAScreenshot) {
    struct Photographer : Component {
        void OnBegin() override { Start(Take()); }
        Routine Take() {
            co_await NextFrame{};
            co_await Screenshot::Capture(&shot);
        }
        Texture shot;
    };
    // As high as the scroll view, so the middle pixel read below lies on it.
    list->AddChild<Image>("Red", Color{1, 0, 0})->Resize({.minH = 500});
    const Photographer* photographer = witness->object->Add<Photographer>();
    game.Until([&] { return !photographer->shot.pixels.empty(); }, 1);
    EXPECT_EQ(photographer->shot.At(270, 480), (Color32{255, 0, 0}));
}

TEST(PlayedGame, TapsMachinesPeopleAndSpotsThatTheStateNames) {
    LocalGame game;
    game.Enter();
    game.Wait(1);
    Ui().CloseSheet();

    const GameState start = game.State();
    const auto* machine = FindIn(start.machines, [](const auto& m) { return !m.occupant; });
    ASSERT_TRUE(machine);
    game.Do("machine " + machine->id);
    // Either outcome shows that the tap arrived: the player is on the machine, or a sheet has
    // opened instead.
    game.Until([&] { return game.State().player->machine == machine->id || Ui().SheetOpen(); });

    // The trainer's name is quoted because it may contain spaces, which would otherwise split the
    // argument.
    for (const std::string& tap :
         {"person " + Quoted(World::I->pt->displayName), std::string("spot Shop")}) {
        Ui().CloseSheet();
        EXPECT_EQ(game.State().sheet, std::nullopt);
        game.Do(tap);
        game.Until([&] { return game.State().sheet.has_value(); });
    }
    EXPECT_GT(start.people.size(), World::I->bots.size());
    EXPECT_THAT(game.Try("spot Moon"), HasSubstr("there is no"));
}

TEST(PlayedGame, TheSameSeedAndDateGiveTheSameGame) {
    const auto stateAfterAWhile = [](int seed) {
        // Each call plays in a game process of its own, so nothing can carry over from one run to
        // the next.
        ChildGame game({.seed = seed});
        game.Enter();
        game.Wait(20);
        return ToJson(game.State());
    };
    const std::string first = stateAfterAWhile(7);
    EXPECT_EQ(stateAfterAWhile(7), first);
    // Without this, a state that took no notice of the seed would pass too.
    EXPECT_NE(stateAfterAWhile(8), first);
}

TEST(PlayedGame, AnErrorInTheEnginesLogFailsTheTest) {
    // The temporary game lives to the end of the full expression, so the error is logged while it
    // runs, and its teardown still falls inside the macro that expects the failure.
    EXPECT_NONFATAL_FAILURE((LocalGame(), Log::Error("broken")), "errors in the engine's log");
}

TEST(ScriptProgram, AnswersEachCommandWithOneLineAndReportsFailureInItsStatus) {
    const TempFolder folder;
    const std::string shot = folder.Path() + "/a shot.png";
    ChildProcess script({.command = {BuiltProgram("ironvale-script"), "--data-dir", folder.Path(),
                                     "--size", "400x300"}});
    // Answers are compared by their beginning, so times that vary and error texts that are not
    // fixed here are cut short. The first entry sends three lines, and the blank one and the
    // comment must get no answer, or every later pair would be out of step.
    const std::pair<std::string, std::string> exchanges[] = {
        {"\n# A comment.\ntexts", R"({"ok":true,"texts":["Đang vào phòng gym..."]})"},
        {"shot \"" + shot + "\"", R"({"ok":true})"},
        {"wait 0.5", R"({"ok":true,"ms":)"},
        {"draw 2", R"({"ok":true,"ms":)"},
        {"dance", R"({"ok":false,"error":"there is no command \"dance\""})"},
        {"wait", R"({"ok":false,"error":"usage: wait S"})"},
        {"wait soon", R"({"ok":false,)"},
        {"until \"never", R"({"ok":false,)"},
        {"until never 0.1", R"({"ok":false,)"},
        {"shot /nowhere/a.png", R"({"ok":false,)"},
    };
    for (const auto& [command, answer] : exchanges) {
        script.WriteLine(command);
        EXPECT_THAT(script.ReadLine().value_or(""), StartsWith(answer)) << command;
    }
    EXPECT_THAT(script.ReadToEnd(), IsEmpty());
    // One failed command is enough for a failing exit status, though the program went on to answer
    // the rest.
    EXPECT_EQ(script.Wait(), EXIT_FAILURE);
    EXPECT_EQ(Texture::Decode(Files::Read(shot).value())->width, 400);
}

}  // namespace
