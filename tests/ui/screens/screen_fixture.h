#pragma once

#include <gtest/gtest.h>

#include "platform/canvas/scroll_view.h"
#include "platform/scene/scene.h"
#include "play/player/played_game.h"
#include "ui/ui.h"
#include "world/world.h"

/// Of the open sheet.
inline ScrollView& SheetScroll() {
    return *Scene::All<ScrollView>().front();
}

/// The whole game, for tests that tap their way through its screens.
class ScreenTest : public testing::Test {
protected:
    explicit ScreenTest(const SaveData& save = Regular()) : game({.save = save}) { game.Enter(); }

    static std::string Title() { return UI::I->SheetTitle(); }

    /// Goes to a screen by way of the menu.
    void Open(std::string_view tile) {
        UI::I->CloseSheet();
        game.Wait(0.1);
        game.Tap("Menu");
        game.Tap(tile);
    }

    bool Disabled(const std::string& button) {
        return game.Try("tap \"" + button + "\"").ends_with("is disabled");
    }

    /// Taps something that lies far down its sheet, which must then stay where it was.
    void TapKeepingScroll(const std::string& button) {
        game.Do("hold \"" + button + "\"");
        const float offset = SheetScroll().Offset();
        ASSERT_GT(offset, 0) << button;

        game.Play("release\nwait 0.1");
        EXPECT_FLOAT_EQ(SheetScroll().Offset(), offset) << button;
    }

    LocalGame game;
};
