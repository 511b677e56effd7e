#pragma once

#include <span>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/routine.h"

class Object;

/// Behaviour or data on a scene object, made by `Object::Add`. Main thread only.
///
/// Hooks are public. They run in the order in which they stand here, and an exception that leaves
/// one is logged and ends that call alone. When a scene opens, every `OnCreate` runs before the
/// first `OnBegin`. A hook may destroy anything, its own component included.
class Component : public Trackable {
public:
    virtual ~Component() = default;

    /// Once, when its object is first active: inside `Add` for an object that already is.
    virtual void OnCreate() {}
    /// Whenever it starts `Running`.
    virtual void OnActivate() {}
    /// Once, before its first `Tick`.
    virtual void OnBegin() {}
    /// Every frame while it is running, in the order in which the components began.
    virtual void Tick() {}
    /// Every frame, after every `Tick` and every routine.
    virtual void LateTick() {}
    virtual void DrawImmediateGui() {}
    virtual void OnPauseChanged(bool /*paused*/) {}
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnQuit() {}
    /// Whenever it stops `Running`, also on its way to being destroyed.
    virtual void OnDeactivate() {}
    /// Once, when it is destroyed after `OnCreate`. `Ref`s to it still read.
    virtual void OnTeardown() {}

    /// A child of its object was added, removed, reordered, shown or hidden.
    virtual void OnChildrenChanged() {}
    /// Puts a component like this one on the copy of a template. Most kinds are not copied.
    virtual void CopyTo(Object& /*copy*/) const {}

    void SetEnabled(bool on);
    /// Enabled, on an object that is active in the scene.
    bool Running() const { return running; }

    /// Runs the routine to its first wait, and on from there every frame until this is destroyed.
    RoutineHandle Start(Routine routine);

    /// Takes it off its object. Its memory lasts to the end of the frame.
    void Destroy();

    /// The object that carries it; not yet set in the constructor.
    Object* object = nullptr;

private:
    friend class Object;
    friend class Stage;

    void SyncWithObject();
    void TearDown();

    std::vector<RoutineHandle> routines;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool begun = false;
    bool dying = false;
    bool ticks = false;
    bool lateTicks = false;
    bool drawsGui = false;
};

/// A kind of component whose running instances are listed, for what reads them all every frame.
template <class T>
class Listed : public Component {
public:
    /// In no particular order. Valid until one of them starts or stops running.
    static std::span<T* const> AllRunning() { return List(); }

    void OnActivate() override {
        place = List().size();
        List().push_back(static_cast<T*>(this));
    }

    void OnDeactivate() override {
        static_cast<Listed*>(List().back())->place = place;
        List()[place] = List().back();
        List().pop_back();
    }

private:
    static std::vector<T*>& List() {
        static auto* const list = new std::vector<T*>;
        return *list;
    }

    std::size_t place = 0;
};
