#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

struct Texture;
using TexturePtr = std::shared_ptr<const Texture>;

/// An sRGB picture with straight alpha, sampled bilinearly. It is not changed once it is shared.
struct Texture : std::enable_shared_from_this<Texture> {
    /// Null when the bytes are not a picture.
    static std::shared_ptr<Texture> Decode(std::string_view png);
    /// One white texel.
    static const TexturePtr& White();

    Texture() = default;
    Texture(int width, int height, Color32 fill = {});

    Color32& At(int column, int row) { return pixels[row * width + column]; }
    Color32 At(int column, int row) const { return pixels[row * width + column]; }

    /// The next level of its mip chain.
    Texture Halved() const;
    std::string EncodePng() const;

    std::string name;
    int width = 0;
    int height = 0;
    /// Row 0 is at the bottom, where v = 0.
    std::vector<Color32> pixels;
    bool mipmaps = true;
    /// Tiles beyond 0..1 instead of clamping.
    bool repeats = false;
    /// In place of `pixels`: makes the picture whenever the renderer needs a copy, so that one
    /// which is out of sight takes no memory.
    std::function<Texture()> paint;
};
