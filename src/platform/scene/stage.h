#pragma once

#include <list>
#include <memory>
#include <vector>

#include "platform/core/signal.h"
#include "platform/scene/object.h"

/// What stands behind `Scene`: it owns every object and routine and runs the hooks. Only the files
/// of this folder include it.
class Stage {
public:
    static Stage& Get();

    Object& Root() { return *root; }
    Object& RootForNewObjects() { return building ? *backstage : *root; }

    Object& NewObject();
    RoutineRun& Adopt(Routine routine);
    int RoutineCount() const { return static_cast<int>(routines.size()); }
    void BeginSoon(Component& component) { beginners.push_back(&component); }
    void Bury(Object& object) { buriedObjects.splice(buriedObjects.end(), objects, object.seat); }
    void Bury(std::unique_ptr<Component> component);

    /// Runs a step whose new objects wait backstage, where no hook reaches them.
    void BuildBackstage(const Action& step);
    void ClearBackstage() { backstage->DestroyChildren(); }
    /// Destroys the scene and brings on what waited backstage.
    void ChangeScene();

    void RunHooks();
    void DrawImmediateGui() { Run(guiDrawers, &Component::DrawImmediateGui); }
    void ReleaseBuried();

private:
    using Roster = std::vector<Ref<Component>>;

    Stage();
    Object& NewRoot();
    void BeginNewcomers();
    void Run(Roster& roster, void (Component::*hook)());
    void StepRoutines();

    std::list<Object> objects;
    std::list<Object> buriedObjects;
    std::vector<std::unique_ptr<Component>> buriedComponents;
    std::vector<std::unique_ptr<RoutineRun>> routines;
    Roster beginners, tickers, lateTickers, guiDrawers;
    int lastId = 0;
    Object* root;
    Object* backstage;
    bool building = false;
};
