#pragma once

#include <string>

/// Facts about the app and what it runs on.
namespace Device {

/// The app's version, such as "1.0.0".
std::string Version();

std::string Model();
std::string OperatingSystem();
int MemoryMegabytes();

/// Typing brings up an on-screen keyboard.
bool IsMobile();
void SetMobile(bool mobile);

struct GraphicsFacts {
    std::string api = "OpenGL ES 3";
    std::string device = "không có màn hình";
};

/// The window sets these when it opens.
const GraphicsFacts& Graphics();
void SetGraphics(GraphicsFacts facts);

}  // namespace Device
