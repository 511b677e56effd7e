/*
 * Picks the game's data and cache folders, creates them, locks the data folder and publishes both
 * paths to the static getters. The paths are set only once the folders are writable and the lock
 * is taken, so a constructor that throws leaves them as they were. The destructor clears them
 * before it lets go of the lock.
 */
#include "platform/device/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/core/text.h"
#include "platform/device/storage.h"

namespace fs = std::filesystem;

namespace {

std::string dataPath;
std::string cachePath;

/// The game's folder under an XDG base directory.
fs::path UserFolder(const char* variable, const char* underHome) {
    constexpr const char* Name = "ironvale-fit";
    const char* base = std::getenv(variable);
    // A relative path in the variable is ignored, as the XDG rules ask, in favour of the folder
    // under HOME.
    if (base && *base == '/') return fs::path(base) / Name;

    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("HOME is not set; name a folder with --data-dir");
    return fs::path(home) / underHome / Name;
}

[[noreturn]] void Refuse(const fs::path& folder, std::error_code error) {
    throw std::runtime_error(
        Format("cannot write to the folder {}: {}", folder.string(), error.message()));
}

void MakeWritable(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Refuse(folder, error);
    // Creating a folder that already exists succeeds even when it is read-only, so access is
    // tested as well. Files can only be made in a folder that allows both writing and entering.
    if (access(folder.c_str(), W_OK | X_OK) != 0) Refuse(folder, {errno, std::generic_category()});
}

/// The system lifts the lock when the process ends, however it ends.
int Lock(const fs::path& folder) {
    const int file = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0) Refuse(folder, {errno, std::generic_category()});
    // Only EWOULDBLOCK means that the lock is held elsewhere. Any other failure, as on a file
    // system without locks, still returns the file, and the game runs without a lock.
    if (flock(file, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return file;

    close(file);
    throw std::runtime_error("the game is already running on the folder " + folder.string());
}

}  // namespace

DataFolder::DataFolder(const std::string& path) {
    // A limit on the size of files then fails a write, as a full disk does, and ends no game.
    std::signal(SIGXFSZ, SIG_IGN);

    const bool named = !path.empty();
    const fs::path data = named ? fs::absolute(path) : UserFolder("XDG_DATA_HOME", ".local/share");
    // A named folder holds everything, its cache included; otherwise data and cache follow their
    // own variables.
    const fs::path cache = named ? data / "cache" : UserFolder("XDG_CACHE_HOME", ".cache");
    for (const fs::path& folder : {data, data / "storage", data / "credentials", cache}) {
        MakeWritable(folder);
    }
    lock = Lock(data);
    dataPath = data;
    cachePath = cache;
    Storage::Discard();
}

DataFolder::~DataFolder() {
    Storage::Discard();
    dataPath.clear();
    cachePath.clear();
    // Closing the file releases the lock, so it comes last, when the paths are no longer in use.
    close(lock);
}

const std::string& DataFolder::Data() {
    return dataPath;
}

const std::string& DataFolder::Cache() {
    return cachePath;
}
