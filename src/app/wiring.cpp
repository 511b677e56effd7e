#include "app/wiring.h"

#include "catalog/live_content.h"
#include "platform/core/text.h"
#include "platform/scene/camera.h"
#include "platform/scene/lighting.h"
#include "platform/scene/scene.h"
#include "platform/scene/shapes.h"
#include "progress/game.h"
#include "startup/boot.h"
#include "startup/crash_log.h"
#include "ui/ui.h"

namespace {

void BuildBoot() {
    Object::Create("Boot")->Add<Boot>()->gameScene = GameScene;
}

/// Calls the run healthy once it has lasted a while.
struct HealthyRun : Component {
    void OnBegin() override { Start(Confirm()); }

    static Routine Confirm() {
        co_await WaitUnscaled{15};
        CrashLog::Ok();
    }
};

void BuildStandIn() {
    Camera* const camera = Object::Create("Main Camera")->Add<Camera>();
    camera->isMain = true;
    camera->background = "#c7deed"_rgb;
    camera->object->SetPosition({0, 4, -6});
    camera->object->LookAt({0, 0.5f, 0});

    Light* const sun = Object::Create("Sun")->Add<Light>();
    sun->kind = Light::Kind::Directional;
    sun->shadows = Light::Shadows::Soft;
    sun->object->SetRotation(Quat::Euler(50, -30, 0));
    Object::Create("Air")->Add<Atmosphere>();
    Object::Create("Health")->Add<HealthyRun>();

    const MaterialPtr steel = Share({.color = "#c9d1db"_rgb, .metallic = 0.6f});
    const MaterialPtr plate = Share({.color = "#ff7a1a"_rgb});
    CreateShape(Shape::Cube, nullptr, Share({.color = "#8fa3b8"_rgb}),
                {{0, -0.1f, 0}, {12, 0.2f, 12}});
    CreateShape(Shape::Cylinder, nullptr, steel, {{0, 0.6f, 0}, {0.12f, 1.5f, 0.12f}, {0, 0, 90}});
    for (const float x : {-1.1f, 1.1f}) {
        CreateShape(Shape::Cylinder, nullptr, plate,
                    {{x, 0.6f, 0}, {1.2f, 0.1f, 1.2f}, {0, 0, 90}});
    }
}

void AddGame() {
    Object::Create("Game")->Add<Game>();
}

/// After the camera's control, so that name tags follow where the camera ends up in each frame.
void AddInterface() {
    Object::Create("UI")->Add<UI>();
}

/// A scene's hooks run in the order in which its objects were made.
Scene::Recipe GymRecipe() {
    return {AddGame, BuildStandIn, AddInterface};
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
        if (UI::I) UI::I->UpdateSheet(document);
    });
    Game::MilestoneReached.Connect(AnnounceMilestone);

    Scene::Define(BootScene, {BuildBoot});
    Scene::Define(GameScene, GymRecipe());
}
