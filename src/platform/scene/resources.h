#pragma once

#include <optional>
#include <string>

#include "platform/scene/texture.h"

/// What the game ships with, found in "assets" and "resources" beside its executable.
namespace Resources {

/// The bytes of a file such as "live-content.json", or nothing when there is no such resource.
std::optional<std::string> Read(const std::string& file);

/// A PNG by its path without the ending, such as "Branding/logo"; null when there is none. Whoever
/// asks for it while it is still in use gets the same texture.
TexturePtr LoadTexture(const std::string& path);

/// Stands these bytes, or nothing at all, in for a file from now on.
void Substitute(const std::string& file, std::optional<std::string> bytes);

}  // namespace Resources
