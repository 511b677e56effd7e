#pragma once

#include <string>
#include <vector>

#include "platform/core/signal.h"
#include "platform/scene/object.h"

/// The one scene that is open, and the way to the next. Main thread only.
namespace Scene {

/// How a scene is built. Each step takes one frame of a load. No hook runs on what the steps make
/// until the last is done, so a step sets a component's fields after adding it.
using Recipe = std::vector<Action>;

/// The progress of a load that has built its scene and opens it with the next frame.
inline constexpr float ReadyProgress = 0.9f;

/// A scene has opened, with its name: after its `OnCreate` hooks, before its `OnBegin` hooks.
inline Signal<const std::string&> Loaded;

void Define(std::string name, Recipe recipe);

/// Builds the scene over the next frames while the open one goes on, then replaces it.
void Load(const std::string& name);
/// 0 to `ReadyProgress` during a load; 1 when none is under way.
float LoadProgress();
bool Loading();
/// Builds and opens the scene at once. Not from a hook or a routine.
void Open(const std::string& name);
/// Replaces the open scene with a new one of the same name at the start of the next frame.
void Reload();
/// Destroys every object and gives up any load. Not from a hook or a routine.
void Close();

/// Empty while no named scene is open.
const std::string& Name();

/// The unnamed object above every other.
Object& Root();

/// Every T of the scene, in the order of its tree. Walks every object: not for each frame.
template <class T>
std::vector<T*> All(Inactive inactive = Inactive::Skip) {
    return Root().AllInChildren<T>(inactive);
}

/// How many routines are under way.
int RoutineCount();

// For the frame loop.

/// One frame, after `Time::Advance`: a step of loading, `OnBegin`, `Tick`, routines, `LateTick`,
/// and the release of whatever was destroyed.
void Step();
void DrawImmediateGui();
void NotifyPause(bool paused);
void NotifyFocus(bool focused);
void NotifyQuit();

}  // namespace Scene
