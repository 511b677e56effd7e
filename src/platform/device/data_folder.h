#pragma once

#include <string>

/// Where `Files`, `Storage` and `Credentials` keep what they are given, for as long as this lives.
/// It holds a lock, so that two copies of the game never write over each other's progress.
class DataFolder {
public:
    /// Creates the folder, or the user's default ones when the path is empty. Throws
    /// `std::runtime_error`, with a line for the player, when it cannot be written or is in use.
    explicit DataFolder(const std::string& path);
    ~DataFolder();

    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// Both are empty while no folder is open.
    static const std::string& Data();
    static const std::string& Cache();

private:
    int lock = -1;
};
