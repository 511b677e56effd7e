/*
 * Holds an object's placement relative to its parent and works out the world placement late. The
 * setters mark the object and everything under it as moved; `UpdateWorld` recomputes the matrix
 * and rotation, clears the mark and raises the version.
 */
#include "platform/scene/object.h"

void Object::SetLocalPosition(Vec3 position) {
    // `exchange` returns the old value, so setting an equal position marks nothing and the world
    // values stay valid.
    if (std::exchange(localPosition, position) != position) MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation, rotation) != rotation) MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) MarkMoved();
}

Quat Object::Rotation() const {
    if (!moved) return worldRotation;
    // Multiplies up the parents without building a matrix or clearing the mark.
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? parent->WorldToLocal().Point(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(Parent() ? (parent->Rotation().Inverse() * rotation).Normalized() : rotation);
}

void Object::SetPlace(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Object::Rotate(Vec3 degrees) {
    // Normalized, so that rounding does not build up over many small turns.
    SetLocalRotation((localRotation * Quat::Euler(degrees)).Normalized());
}

// Everything under a moved object is marked too, so the walk ends at the first mark it meets.
void Object::MarkMoved() {
    if (std::exchange(moved, true)) return;
    for (Object* child : children) child->MarkMoved();
}

void Object::UpdateWorld() const {
    localToWorld = Matrix::Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (parent) {
        // This comes first because the next line reads the parent's stored rotation, which must be
        // current by then.
        localToWorld = parent->LocalToWorld() * localToWorld;
        worldRotation = parent->worldRotation * localRotation;
    }
    moved = false;
    ++version;
}
