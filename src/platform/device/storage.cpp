/*
 * Keeps newly set values in a map in front of the files on disk. Setters change only the map, and
 * GetString looks there before it reads a file. Flush removes each entry that was stored, so those
 * left are the ones that failed.
 */
#include "platform/device/storage.h"

#include <map>

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/device/files.h"

namespace {

std::map<std::string, std::string> changed;

std::string FileOf(const std::string& key) {
    return Files::InData("storage/" + key);
}

bool Store(const std::string& key, const std::string& value) {
    // An unchanged value costs a read but no write. A missing file reads as nullopt, which differs
    // even from "", so an empty value still creates its file.
    if (Files::Read(FileOf(key)) == value) return true;

    const WriteResult written = Files::Write(FileOf(key), value);
    if (!written) Log::Warning(Format("Could not store {}: {}", key, written.error));
    return static_cast<bool>(written);
}

}  // namespace

std::string Storage::GetString(const std::string& key) {
    const auto found = changed.find(key);
    return found != changed.end() ? found->second : Files::Read(FileOf(key)).value_or("");
}

void Storage::SetString(const std::string& key, std::string value) {
    changed[key] = std::move(value);
}

int Storage::GetInt(const std::string& key, int fallback) {
    return ParseInt(GetString(key)).value_or(fallback);
}

void Storage::SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}

bool Storage::Flush() {
    std::erase_if(changed, [](const auto& entry) { return Store(entry.first, entry.second); });
    return changed.empty();
}

void Storage::Discard() {
    changed.clear();
}
