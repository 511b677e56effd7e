/*
 * Moves a component through its life: `SyncWithObject` compares `running` with what the flags and
 * the object ask for, and calls the hooks for the difference. `Destroy` and `TearDown` go through
 * the same step.
 */
#include "platform/scene/component.h"

#include "platform/core/log.h"
#include "platform/scene/object.h"
#include "platform/scene/stage.h"

void Component::SetEnabled(bool on) {
    enabled = on;
    SyncWithObject();
}

RoutineHandle Component::Start(Routine routine) {
    if (dying) return {};

    RoutineRun& run = Stage::Get().Adopt(std::move(routine));
    const RoutineHandle handle(run);
    std::erase_if(routines, [](const RoutineHandle& earlier) { return !earlier; });
    // Listed before the first step, as that step may destroy this component and `TearDown` stops
    // just the listed routines.
    routines.push_back(handle);
    run.Step();
    return handle;
}

void Component::Destroy() {
    if (dying) return;

    TearDown();
    Expire();
    Stage::Get().Bury(object->Release(*this));
}

void Component::SyncWithObject() {
    if (!created && !dying && object->ActiveInScene()) {
        created = true;
        Log::Guarded([this] { OnCreate(); });
    }

    // Worked out after `OnCreate`, which may have disabled or destroyed the component.
    const bool shouldRun = enabled && !dying && object->ActiveInScene();
    if (running == shouldRun) return;

    running = shouldRun;
    if (running && !begun) Stage::Get().BeginSoon(*this);
    Log::Guarded([this] { running ? OnActivate() : OnDeactivate(); });
}

void Component::TearDown() {
    if (dying) return;

    // Set first, so that the sync stops a running component and creates none.
    dying = true;
    SyncWithObject();
    for (const RoutineHandle& routine : routines) routine.Stop();
    if (created) Log::Guarded([this] { OnTeardown(); });
}
