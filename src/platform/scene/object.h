#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

/// Whether a search passes over objects that are not active in the scene.
enum class Inactive { Skip, Include };

/// A named node of the scene: a transform, children and components. The scene owns it. A pointer
/// to it is good to the end of the frame; keep a `Ref` for longer. Main thread only.
class Object : public Trackable {
public:
    /// At the parent's origin; at the top of the scene without a parent.
    static Object* Create(std::string name, Object* parent = nullptr);

    /// A copy of this object and its children, with the components that can be copied.
    Object* Instantiate(Object* parent) const;

    /// Takes it and its children out of the scene at once and empties every `Ref` to them. Their
    /// memory lasts to the end of the frame.
    void Destroy();
    /// Last first.
    void DestroyChildren();

    /// Unique in the run.
    int Id() const { return id; }

    std::string name;
    int layer = 0;  ///< 0 to 31; cameras choose the layers that they draw.

    // Family

    /// Null at the top of the scene.
    Object* Parent() const { return parent && parent->parent ? parent : nullptr; }
    const std::vector<Object*>& Children() const { return children; }
    /// The first child of that name, or null.
    Object* Child(std::string_view childName) const;
    /// Becomes the last child, keeping its local position, rotation and scale.
    void SetParent(Object* next);
    /// Becomes the last child, keeping its place in the world.
    void AttachTo(Object* next);
    /// Among its siblings: on a canvas the first is drawn at the back and the last on top.
    void MoveToFirst();
    void MoveToLast();

    /// Visits this object and everything under it, parents first. The visitor changes no family.
    void ForEach(auto&& visit) {
        visit(*this);
        for (Object* child : children) child->ForEach(visit);
    }

    // Activation

    bool Active() const { return active; }
    /// It and all its ancestors are active, in a scene that has opened.
    bool ActiveInScene() const { return activeInScene; }
    void SetActive(bool on);

    // Transform

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3::One * scale); }

    Vec3 Position() const { return LocalToWorld().origin; }
    Quat Rotation() const;
    Vec3 Right() const { return Rotation() * Vec3::Right; }
    Vec3 Up() const { return Rotation() * Vec3::Up; }
    Vec3 Forward() const { return Rotation() * Vec3::Forward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPlace(Vec3 position, Quat rotation);
    void LookAt(Vec3 point) { SetRotation(Quat::Look(point - Position())); }
    /// Turns by Euler degrees about its own axes.
    void Rotate(Vec3 degrees);

    const Matrix& LocalToWorld() const {
        if (moved) UpdateWorld();
        return localToWorld;
    }

    Matrix WorldToLocal() const { return LocalToWorld().Inverse(); }

    /// Changes whenever `LocalToWorld` may have, for caching what follows from it. Never 0.
    unsigned TransformVersion() const {
        if (moved) UpdateWorld();
        return version;
    }

    // Components

    template <class T, class... Args>
    T* Add(Args&&... args) {
        using Unchanged = void (Component::*)();
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* const component = owned.get();
        Component& base = *component;
        base.ticks = !std::is_same_v<decltype(&T::Tick), Unchanged>;
        base.lateTicks = !std::is_same_v<decltype(&T::LateTick), Unchanged>;
        base.drawsGui = !std::is_same_v<decltype(&T::DrawImmediateGui), Unchanged>;
        Install(std::move(owned));
        return component;
    }

    /// The first component that is a T, or null. T may be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* const found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T* GetOrAdd() {
        T* const found = Get<T>();
        return found ? found : Add<T>();
    }

    /// On this object or its nearest ancestor that has one, active or not.
    template <class T>
    T* GetInParents() const {
        T* const found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    /// Every T on this object and under it, parents first.
    template <class T>
    std::vector<T*> AllInChildren(Inactive inactive = Inactive::Skip) {
        std::vector<T*> all;
        ForEach([&](const Object& object) {
            if (inactive == Inactive::Skip && !object.activeInScene) return;
            for (const auto& component : object.components) {
                if (T* const found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
        });
        return all;
    }

    /// The first T on this object or under it, active or not.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (std::size_t i = 0; !found && i < children.size(); ++i) {
            found = children[i]->GetInChildren<T>();
        }
        return found;
    }

private:
    friend class Component;
    friend class Stage;

    void Install(std::unique_ptr<Component> component);
    std::unique_ptr<Component> Release(Component& component);
    void LeaveParent();
    void TellChildrenChanged();
    void RefreshActivation();
    void SpreadActivation(std::vector<Component*>& affected);
    void MarkMoved();
    void UpdateWorld() const;

    std::list<Object>::iterator seat;
    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;
    int id = 0;
    bool active = true;
    bool activeInScene = false;
    bool dying = false;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale = Vec3::One;
    mutable bool moved = true;
    mutable unsigned version = 0;
    mutable Matrix localToWorld;
    mutable Quat worldRotation;
};
