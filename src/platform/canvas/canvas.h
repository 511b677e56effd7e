#pragma once

#include "platform/canvas/element.h"

/// The root of the interface; a scene has one at most. It covers the screen, scaled so that the
/// whole reference area shows; the screen's longer side has room to spare.
class Canvas : public Element {
public:
    static inline Ref<Canvas> I;

    explicit Canvas(Vec2 reference) : reference(reference) {}

    /// Pixels to the unit.
    float Scale() const;

    /// Lays out what has changed.
    void Settle();
    void Draw(const Painter& screen);
    /// The topmost pointer target at that screen point, or null.
    Element* HitAt(Vec2 point);

    void OnCreate() override { I = this; }

private:
    friend class Element;

    static Mapping RootMapping();

    Vec2 reference;
};
