/*
 * Connects the game's parts to each other and defines its two scenes, so that lower parts can
 * reach the interface through signals without knowing it. A scene's recipe is a list of functions
 * that each create objects. Wire only registers handlers and recipes, and the App opens the boot
 * scene afterwards.
 */
#include "app/wiring.h"

#include "catalog/live_content.h"
#include "online/net.h"
#include "platform/core/text.h"
#include "platform/scene/scene.h"
#include "progress/game.h"
#include "startup/boot.h"
#include "town/town.h"
#include "ui/ui.h"
#include "world/control/player_control.h"
#include "world/world.h"

namespace {

void BuildBoot() {
    Object::Create("Boot")->Add<Boot>()->gameScene = GameScene;
}

void AddGame() {
    Object::Create("Game")->Add<Game>();
}

void AddWorld() {
    Object::Create("World")->Add<World>();
    Object::Create("Player Control")->Add<PlayerControl>();
}

/// After the camera's control, so that name tags follow where the camera ends up in each frame.
void AddInterface() {
    Object::Create("UI")->Add<UI>();
}

/// A scene's hooks run in the order in which its objects were made.
Scene::Recipe GymRecipe() {
    Scene::Recipe recipe = Town::Recipe();
    // The town's own objects come first and the interface last, so the UI's hooks run after those
    // of the game, world and player control.
    recipe.insert(recipe.end(), {AddGame, AddWorld, AddInterface});
    return recipe;
}

void AnnounceMilestone(const Milestone& milestone) {
    Ui().Toast(Format("Sưu tầm {} món: danh hiệu \"{}\" + {} Kim cương", milestone.count,
                      milestone.title, milestone.kim));
    Ui().RefreshPlayerTag();
}

}  // namespace

void Wire(const LaunchOptions& options) {
    LiveContent::Url = options.contentUrl;
    LiveContent::NewsArrived.Connect([](const std::string& news) { Ui().Notice(news); });
    LiveContent::UpdateAnnounced.Connect([](const LiveData& document) {
        // The boot recipe makes no UI, so an update may be announced when there is none to show
        // it.
        if (UI::I) UI::I->UpdateSheet(document);
    });
    Game::MilestoneReached.Connect(AnnounceMilestone);

    Net::ServerUrl = options.serverUrl;
    // Must follow the server address, since payments are real only when the game has a server.
    Config::RealPaymentsEnabled = Net::Online();
    Game::Starting.Connect(Net::Boot);
    // Only raises a flag, so saving does not wait for the network here.
    Game::Saved.Connect([] { Net::saveDirty = true; });

    Scene::Define(BootScene, {BuildBoot});
    Scene::Define(GameScene, GymRecipe());
}
