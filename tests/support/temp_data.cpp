/*
 * Creates a folder whose unique name mkdtemp fills into the path, and removes it without throwing
 * on failure.
 */
#include "support/temp_data.h"

#include <cstdlib>
#include <filesystem>

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "ironvale-XXXXXX") {
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
