#pragma once

#include <memory>

#include "platform/core/color.h"
#include "platform/scene/texture.h"

/// How a surface takes the light. It is not changed once it is shared.
struct Material {
    /// Multiplies the texture and the mesh's own colours.
    Color color = Color::White;
    TexturePtr texture;
    float smoothness = 0.5f;
    float metallic = 0;
    /// Light of its own, times the mesh's own colours; channels above 1 bloom.
    Color emission = Color::Black;
    /// Blends by its alpha, as glass and water do, and casts no shadow.
    bool transparent = false;
    bool doubleSided = false;
};

using MaterialPtr = std::shared_ptr<const Material>;

inline MaterialPtr Share(Material material) {
    return std::make_shared<const Material>(std::move(material));
}
