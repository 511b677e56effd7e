/*
 * Keeps the recipes, at most one pending load and the open scene's name, and drives the Stage with
 * them. Load, Open and Reload all fill the pending load; AdvanceLoad builds it backstage and then
 * swaps the scenes.
 */
#include "platform/scene/scene.h"

#include <map>
#include <optional>

#include "platform/core/log.h"
#include "platform/scene/stage.h"

namespace {

struct PendingLoad {
    // The recipe is a copy, so a Define during the load does not disturb it.
    std::string name;
    Scene::Recipe recipe;
    std::size_t stepsDone = 0;
    bool inOneFrame = false;

    bool Built() const { return stepsDone == recipe.size(); }
    void BuildStep() { Stage::Get().BuildBackstage(recipe[stepsDone++]); }
};

std::map<std::string, Scene::Recipe> recipes;
std::optional<PendingLoad> pending;
std::string openName;

void BeginLoad(const std::string& name, bool inOneFrame) {
    const auto recipe = recipes.find(name);
    if (recipe == recipes.end()) return Log::Error("There is no scene named \"" + name + "\"");

    // Clears what an abandoned load had built. An unknown name returns before this and leaves a
    // load under way alone.
    Stage::Get().ClearBackstage();
    pending = PendingLoad{.name = name, .recipe = recipe->second, .inOneFrame = inOneFrame};
}

void AdvanceLoad() {
    if (!pending) return;
    while (pending->inOneFrame && !pending->Built()) pending->BuildStep();
    // Three steps take three frames, with progress 0.3, 0.6 and 0.9, and the fourth frame opens
    // the scene.
    if (!pending->Built()) return pending->BuildStep();

    openName = pending->name;
    // Emptied before the hooks and listeners below run, so that a load they begin is not wiped.
    pending.reset();
    Stage::Get().ChangeScene();
    Scene::Loaded.Emit(openName);
}

void TellEveryone(auto hook) {
    for (Component* component : Scene::All<Component>()) {
        // The list is gathered beforehand, so Running is asked again here: an earlier hook may
        // have stopped this component.
        if (component->Running()) Log::Guarded([&] { hook(*component); });
    }
}

}  // namespace

void Scene::Define(std::string name, Recipe recipe) {
    recipes[std::move(name)] = std::move(recipe);
}

void Scene::Load(const std::string& name) {
    BeginLoad(name, false);
}

float Scene::LoadProgress() {
    if (!pending) return 1;
    // Also catches an empty recipe, which would divide by zero below.
    if (pending->Built()) return ReadyProgress;
    return ReadyProgress * pending->stepsDone / pending->recipe.size();
}

bool Scene::Loading() {
    return pending.has_value();
}

void Scene::Open(const std::string& name) {
    BeginLoad(name, true);
    AdvanceLoad();
}

void Scene::Reload() {
    // Only notes the load; the next Step builds and opens it in one go.
    BeginLoad(openName, true);
}

void Scene::Close() {
    pending.reset();
    openName.clear();
    // With the backstage emptied first, the change brings in nothing from a half-built load.
    Stage::Get().ClearBackstage();
    Stage::Get().ChangeScene();
    Stage::Get().ReleaseBuried();
}

const std::string& Scene::Name() {
    return openName;
}

Object& Scene::Root() {
    return Stage::Get().Root();
}

int Scene::RoutineCount() {
    return Stage::Get().RoutineCount();
}

void Scene::Step() {
    // Loading comes first, so a new scene gets its hooks in the same frame; the release comes
    // last, so pointers to destroyed objects hold through the hooks.
    AdvanceLoad();
    Stage::Get().RunHooks();
    Stage::Get().ReleaseBuried();
}

void Scene::DrawImmediateGui() {
    Stage::Get().DrawImmediateGui();
}

void Scene::NotifyPause(bool paused) {
    TellEveryone([=](Component& component) { component.OnPauseChanged(paused); });
}

void Scene::NotifyFocus(bool focused) {
    TellEveryone([=](Component& component) { component.OnFocusChanged(focused); });
}

void Scene::NotifyQuit() {
    TellEveryone([](Component& component) { component.OnQuit(); });
}
