#pragma once

#include "platform/core/routine.h"
#include "platform/scene/texture.h"

/// The whole screen as a texture, interface included.
namespace Screenshot {

/// Has this frame captured once it is drawn, and ends in the next one:
///
///     Texture shot;
///     co_await Screenshot::Capture(&shot);
Routine Capture(Texture* into);

/// For whoever draws: a routine is waiting for this frame.
bool Wanted();
void Deliver(Texture shot);

}  // namespace Screenshot
