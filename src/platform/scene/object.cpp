/*
 * Keeps the scene's tree and passes its changes on to the components. A change of parent or of
 * `active` goes through `RefreshActivation`, which works out `activeInScene` downward and then
 * syncs the components that it touched. Destruction marks the whole subtree as `dying`, runs the
 * hooks and last hands the objects to `Stage`. Hooks may call back into the tree meanwhile, which
 * is why several methods test that mark first.
 */
#include "platform/scene/object.h"

#include "platform/core/log.h"
#include "platform/scene/stage.h"

Object* Object::Create(std::string name, Object* parent) {
    Object& object = Stage::Get().NewObject();
    object.name = std::move(name);
    object.SetParent(parent);
    return &object;
}

Object* Object::Instantiate(Object* under) const {
    Object* copy = Create(name, under);
    // Set before the components are copied, so that a copy of an inactive template runs none of
    // their `OnCreate` hooks.
    copy->SetActive(active);
    copy->layer = layer;
    copy->SetLocalPosition(localPosition);
    copy->SetLocalRotation(localRotation);
    copy->SetLocalScale(localScale);
    for (const auto& component : components) component->CopyTo(*copy);
    for (const Object* child : children) child->Instantiate(copy);
    return copy;
}

void Object::Destroy() {
    if (dying) return;

    // Every hook runs while the whole family still stands.
    std::vector<Object*> doomed;
    std::vector<Component*> parts;
    ForEach([&](Object& object) {
        // Skips an object whose own destruction is already under way, so that each is buried once.
        if (std::exchange(object.dying, true)) return;
        doomed.push_back(&object);
        for (const auto& component : object.components) parts.push_back(component.get());
    });
    for (Component* part : parts) part->TearDown();

    LeaveParent();
    // Waits for the last teardown hook, which may still reach the other components through a
    // `Ref`.
    for (Component* part : parts) part->Expire();
    for (Object* object : doomed) {
        object->activeInScene = false;
        object->Expire();
        Stage::Get().Bury(*object);
    }
}

void Object::DestroyChildren() {
    // A copy, because each `Destroy` takes the child out of `children`.
    const std::vector<Object*> leaving = children;
    for (auto child = leaving.rbegin(); child != leaving.rend(); ++child) (*child)->Destroy();
}

Object* Object::Child(std::string_view childName) const {
    for (Object* child : children) {
        if (child->name == childName) return child;
    }
    return nullptr;
}

void Object::SetParent(Object* next) {
    if (dying) return;
    // A dying parent has already gathered the family that goes with it, so a newcomer would be
    // left behind. It is destroyed here instead.
    if (next && next->dying) return Destroy();

    LeaveParent();
    parent = next ? next : &Stage::Get().RootForNewObjects();
    parent->children.push_back(this);
    MarkMoved();
    RefreshActivation();
}

void Object::AttachTo(Object* next) {
    // Taken before `SetParent`, which changes what `LocalToWorld` returns.
    const Matrix local = next ? next->WorldToLocal() * LocalToWorld() : LocalToWorld();
    const Quat rotation = Rotation();
    SetParent(next);
    SetRotation(rotation);
    SetLocalPosition(local.origin);
    // Needs the rotation set above. Measuring along the new axes keeps the sign of a mirrored
    // scale. Under an unrotated parent of scale 2, a scale of 1 becomes 0.5.
    SetLocalScale({Dot(local.x, localRotation * Vec3::Right),
                   Dot(local.y, localRotation * Vec3::Up),
                   Dot(local.z, localRotation * Vec3::Forward)});
}

void Object::MoveToFirst() {
    if (!parent) return;
    std::erase(parent->children, this);
    parent->children.insert(parent->children.begin(), this);
    parent->TellChildrenChanged();
}

void Object::MoveToLast() {
    if (!parent || parent->children.back() == this) return;
    std::erase(parent->children, this);
    parent->children.push_back(this);
    parent->TellChildrenChanged();
}

void Object::SetActive(bool on) {
    if (active == on || dying) return;
    active = on;
    RefreshActivation();
}

void Object::Install(std::unique_ptr<Component> owned) {
    Component& component = *components.emplace_back(std::move(owned));
    // Set before the sync, which may run `OnCreate` at once.
    component.object = this;
    // On a dying object the new component goes again without ever being created.
    dying ? component.Destroy() : component.SyncWithObject();
}

std::unique_ptr<Component> Object::Release(Component& component) {
    const auto place = std::find_if(components.begin(), components.end(),
                                    [&](const auto& own) { return own.get() == &component; });
    std::unique_ptr<Component> released = std::move(*place);
    components.erase(place);
    return released;
}

void Object::LeaveParent() {
    if (!parent) return;
    std::erase(parent->children, this);
    // `parent` is null before the hooks run, so they find the object already gone.
    std::exchange(parent, nullptr)->TellChildrenChanged();
}

void Object::TellChildrenChanged() {
    // Goes by index and tests both conditions anew each time, since a hook may add or remove
    // components or destroy this object.
    for (std::size_t i = 0; !dying && i < components.size(); ++i) {
        Log::Guarded([&] { components[i]->OnChildrenChanged(); });
    }
}

// The whole family changes before the first hook runs, so each hook sees the finished state.
void Object::RefreshActivation() {
    std::vector<Component*> affected;
    SpreadActivation(affected);
    for (Component* component : affected) component->SyncWithObject();
    if (parent) parent->TellChildrenChanged();
}

void Object::SpreadActivation(std::vector<Component*>& affected) {
    const bool now = active && (!parent || parent->activeInScene);
    // Nothing below changes either, as a child depends on this value and its own `active`.
    if (activeInScene == now) return;

    // Stored before the descent, because the children read it.
    activeInScene = now;
    for (const auto& component : components) affected.push_back(component.get());
    for (Object* child : children) child->SpreadActivation(affected);
}
