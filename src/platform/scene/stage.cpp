/*
 * Owns the scene's objects and routines and runs a round of hooks in a fixed order: newcomers
 * begin, components tick, routines step, components added meanwhile begin, and the late hooks run.
 * What is handed to `Bury` stays in memory until `ReleaseBuried`. A second, inactive root collects
 * the objects of the next scene until `ChangeScene` puts it in place of the first.
 */
#include "platform/scene/stage.h"

#include "platform/core/log.h"

// Never destroyed: a run that wants its teardown hooks closes the scene itself.
Stage& Stage::Get() {
    static Stage* const stage = new Stage;
    return *stage;
}

Stage::Stage() : root(&NewRoot()), backstage(&NewRoot()) {
    root->SetActive(true);
}

Object& Stage::NewObject() {
    Object& object = objects.emplace_back();
    // The object keeps its own list position, so `Bury` can splice it out without a search and
    // without changing its address.
    object.seat = std::prev(objects.end());
    object.id = ++lastId;
    return object;
}

Object& Stage::NewRoot() {
    Object& object = NewObject();
    object.active = false;
    return object;
}

RoutineRun& Stage::Adopt(Routine routine) {
    return *routines.emplace_back(std::make_unique<RoutineRun>(std::move(routine)));
}

void Stage::Bury(std::unique_ptr<Component> component) {
    buriedComponents.push_back(std::move(component));
}

void Stage::BuildBackstage(const Action& step) {
    building = true;
    Log::Guarded(step);
    building = false;
}

void Stage::ChangeScene() {
    root->Destroy();
    // The new empty root is made before the exchange and starts inactive; the old backstage
    // becomes the scene.
    root = std::exchange(backstage, &NewRoot());
    root->SetActive(true);
}

void Stage::RunHooks() {
    BeginNewcomers();
    Run(tickers, &Component::Tick);
    StepRoutines();
    BeginNewcomers();
    Run(lateTickers, &Component::LateTick);
}

void Stage::ReleaseBuried() {
    buriedComponents.clear();
    buriedObjects.clear();
}

// An `OnBegin` may add components, which begin in the same pass.
void Stage::BeginNewcomers() {
    // Goes by index and copies the pointer, since `BeginSoon` inside an `OnBegin` can reallocate
    // the vector.
    for (std::size_t i = 0; i < beginners.size(); ++i) {
        Component* const component = beginners[i];
        if (!component || !component->running || component->begun) continue;

        // Set before the hook, so that a component queued twice begins once.
        component->begun = true;
        if (component->ticks) tickers.push_back(component);
        if (component->lateTicks) lateTickers.push_back(component);
        if (component->drawsGui) guiDrawers.push_back(component);
        Log::Guarded([&] { component->OnBegin(); });
    }
    beginners.clear();
}

void Stage::Run(Roster& roster, void (Component::*hook)()) {
    // Entries can also turn null during the loop, so each is tested again there.
    std::erase(roster, nullptr);
    for (Component* component : roster) {
        if (component && component->running) Log::Guarded([&] { (component->*hook)(); });
    }
}

void Stage::StepRoutines() {
    // The size is read again each time, so a routine adopted during a step is stepped in the same
    // pass.
    for (std::size_t i = 0; i < routines.size(); ++i) routines[i]->Step();
    std::erase_if(routines, [](const auto& run) { return run->Finished(); });
}
