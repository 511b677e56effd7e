/*
 * Passes a drawn frame to the routines waiting for it, and encodes frames as PNG. Waiting routines
 * share one Screenshot, which awaited refers to without owning. Deliver fills it, and each routine
 * copies it out after NextFrame.
 */
#include "platform/device/screenshot.h"

#include <stb_image_write.h>

#include <memory>

namespace {

/// Owned by the routines that wait, so one that is stopped withdraws its request.
std::weak_ptr<Screenshot> awaited;

}  // namespace

std::string Screenshot::ToPng() const {
    if (pixels.empty()) return "";

    constexpr int Channels = 3;
    std::vector<std::uint8_t> rows;
    rows.reserve(pixels.size() * Channels);
    // PNG begins with the top row, which is stored last here: a height of 3 is written as rows 2,
    // 1, 0.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Color32 pixel = pixels[y * width + x];
            rows.insert(rows.end(), {pixel.r, pixel.g, pixel.b});
        }
    }

    std::string png;
    const auto append = [](void* file, void* bytes, int count) {
        static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), count);
    };
    stbi_write_png_to_func(append, &png, width, height, Channels, rows.data(), width * Channels);
    return png;
}

Routine Screenshot::Capture(Screenshot* into) {
    std::shared_ptr<Screenshot> shot = awaited.lock();
    if (!shot) shot = std::make_shared<Screenshot>();
    // The local shot keeps the request alive across the wait; awaited expires with its last owner.
    awaited = shot;
    co_await NextFrame{};
    *into = *shot;
}

bool Screenshot::Wanted() {
    return !awaited.expired();
}

void Screenshot::Deliver(Screenshot shot) {
    if (const std::shared_ptr<Screenshot> target = awaited.lock()) *target = std::move(shot);
}
