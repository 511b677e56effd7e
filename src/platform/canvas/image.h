#pragma once

#include "platform/canvas/element.h"
#include "platform/scene/texture.h"

struct Sprite {
    TexturePtr texture;
    /// Texels along each edge that keep their size, one to the unit, while the middle stretches.
    /// In an image too small for them the corners shrink and keep their shape.
    float border = 0;
};

/// A colour, through a sprite if it has one. It is a pointer target unless that is turned off.
class Image : public Element {
public:
    explicit Image(Color color = Color::White, Sprite sprite = {});

    Color color;
    Sprite sprite;
    bool preserveAspect = false;

protected:
    void Paint(const Painter& painter, const Rect& area) override;
    /// Multiplies the colour.
    virtual Color Tint() const { return Color::White; }
};
