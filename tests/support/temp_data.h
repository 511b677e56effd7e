#pragma once

#include <string>

#include "platform/device/data_folder.h"

/// A new, empty folder, removed with all it holds when this goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path; }

private:
    std::string path;
};

/// Gives a test its own `Files`, `Storage` and `Credentials`: keep one as a local or in a fixture.
struct TempData {
    TempFolder folder;
    DataFolder data{folder.Path()};
};
