#include "platform/scene/screenshot.h"

namespace {

/// Owned by the routines that wait, so one that is stopped withdraws its request.
std::weak_ptr<Texture> awaited;

}  // namespace

Routine Screenshot::Capture(Texture* into) {
    std::shared_ptr<Texture> shot = awaited.lock();
    if (!shot) shot = std::make_shared<Texture>();
    awaited = shot;
    co_await NextFrame{};
    *into = *shot;
}

bool Screenshot::Wanted() {
    return !awaited.expired();
}

void Screenshot::Deliver(Texture shot) {
    if (const std::shared_ptr<Texture> target = awaited.lock()) *target = std::move(shot);
}
