#pragma once

#include <array>
#include <optional>

#include "catalog/records.h"
#include "platform/scene/object.h"

/// A little animal that trots along behind its owner, and goes when the owner does.
class Pet : public Component {
public:
    /// The styles of a pet cosmetic; any other is a dog.
    enum Kind { Dog, Cat, Pig, Dragon };

    static Pet* Spawn(Object& owner, const CosItem& item);

    void Tick() override;

    /// While set, it sits there instead of following.
    std::optional<Vec3> spot;

private:
    void Build(Color color);
    Vec3 Heel() const;
    /// Both give the height of this frame's bounce.
    float Trot(Vec3 ahead, float dt);
    float Hop(float dt);
    void Idle(float dt);
    void Swing(bool walking);

    Ref<Object> owner;
    int kind = Dog;
    Ref<Object> model;
    Ref<Object> tail;
    Quat tailRest;
    /// Ears, eyes, nose and horns hang here.
    Ref<Object> head;
    /// Front left, front right, back left, back right.
    std::array<Ref<Object>, 4> legs;
    float phase = 0;
    float nextHop = 3;
    float hopT = 0;
};
