/*
 * Reads shipped files and shares decoded textures. A substitute goes before the disk in Read, and
 * LoadTexture reads through it. The texture cache holds weak pointers, so a texture goes with its
 * last user.
 */
#include "platform/scene/resources.h"

#include <filesystem>
#include <map>

#include "platform/device/files.h"

namespace {

// An entry with an empty value makes the file count as missing; no entry means look on disk.
std::map<std::string, std::optional<std::string>> substitutes;
std::map<std::string, std::weak_ptr<const Texture>> textures;

const std::filesystem::path& ExecutableFolder() {
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

}  // namespace

std::optional<std::string> Resources::Read(const std::string& file) {
    if (const auto found = substitutes.find(file); found != substitutes.end()) return found->second;

    for (const char* folder : {"assets", "resources"}) {
        if (auto bytes = Files::Read(ExecutableFolder() / folder / file)) return bytes;
    }
    return std::nullopt;
}

TexturePtr Resources::LoadTexture(const std::string& path) {
    const std::string file = path + ".png";
    if (TexturePtr shared = textures[file].lock()) return shared;

    const std::shared_ptr<Texture> texture = Texture::Decode(Read(file).value_or(""));
    if (texture) texture->name = path;
    // A failed decode stores an empty pointer, so the next request tries again.
    textures[file] = texture;
    return texture;
}

void Resources::Substitute(const std::string& file, std::optional<std::string> bytes) {
    substitutes[file] = std::move(bytes);
    // Textures already handed out stay as they are; only later loads see the new bytes.
    textures.erase(file);
}
