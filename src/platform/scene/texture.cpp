/*
 * Converts between encoded pictures, whose rows run from the top, and textures, whose rows run
 * from the bottom, and averages a texture down to half its size. Decoding and encoding both turn
 * the rows over, so a round trip keeps the picture upright.
 */
#include "platform/scene/texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

namespace {

// stb is asked for four bytes per texel whatever the picture holds, because whole rows are copied
// straight into `Color32` texels.
constexpr int Channels = 4;

}  // namespace

Texture::Texture(int width, int height, Color32 fill)
    : width(width), height(height), pixels(width * height, fill) {}

std::shared_ptr<Texture> Texture::Decode(std::string_view png) {
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> topDown(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), png.size(), &width,
                              &height, nullptr, Channels),
        stbi_image_free);
    if (!topDown) return nullptr;

    auto texture = std::make_shared<Texture>(width, height);
    const int stride = width * Channels;
    for (int row = 0; row < height; ++row) {
        // With a height of 3, decoded row 0 lands in texture row 2.
        std::memcpy(&texture->At(0, height - 1 - row), topDown.get() + row * stride, stride);
    }
    return texture;
}

const TexturePtr& Texture::White() {
    static const TexturePtr white = std::make_shared<Texture>(1, 1, Color::White.Bytes());
    return white;
}

Texture Texture::Halved() const {
    // A side of 1 stays 1, so a long thin texture can still be halved.
    Texture half(std::max(width / 2, 1), std::max(height / 2, 1));
    for (int row = 0; row < half.height; ++row) {
        // At a height of 1 this is row 0 again, which then counts twice instead of being read out
        // of range. `right` does the same for the width.
        const int upper = std::min(2 * row + 1, height - 1);
        for (int column = 0; column < half.width; ++column) {
            const int right = std::min(2 * column + 1, width - 1);
            const auto mean = [&](std::uint8_t Color32::*channel) {
                const int sum = At(2 * column, 2 * row).*channel + At(right, 2 * row).*channel +
                                At(2 * column, upper).*channel + At(right, upper).*channel;
                // Adding 2 rounds to the nearest value: a sum of 6 gives 2, and the largest, 1020,
                // gives 255.
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            half.At(column, row) = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b),
                                    mean(&Color32::a)};
        }
    }
    return half;
}

std::string Texture::EncodePng() const {
    std::string png;
    // Without pixels there is no top row to point at, so the result is empty.
    if (pixels.empty()) return png;

    const auto append = [](void* out, void* bytes, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), size);
    };
    const Color32* topRow = &pixels[(height - 1) * width];
    // The negative stride makes stb start at the last stored row and step back through memory,
    // which writes the picture top first without a copy.
    stbi_write_png_to_func(append, &png, width, height, Channels, topRow, -width * Channels);
    return png;
}
