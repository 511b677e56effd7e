/*
 * Gathers facts about the machine from uname, SDL and two Linux system files, reading them again
 * on each call. The mobile flag and the graphics facts work differently. They are plain globals
 * that hold whatever their setters stored last.
 */
#include "platform/device/device.h"

#include <SDL_cpuinfo.h>
#include <sys/utsname.h>

#include "platform/core/text.h"
#include "platform/device/files.h"

namespace {

bool onMobile = false;
Device::GraphicsFacts graphics;

utsname Kernel() {
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

std::string Distribution() {
    constexpr std::string_view Field = "PRETTY_NAME=";
    for (const std::string& line : Files::ReadLines("/etc/os-release")) {
        // The quotes around the value are dropped, so PRETTY_NAME="Some Linux" gives Some Linux.
        if (line.starts_with(Field)) return Replace(line.substr(Field.size()), "\"", "");
    }
    return "";
}

}  // namespace

std::string Device::Version() {
    return IRONVALE_VERSION;
}

std::string Device::Model() {
    const std::string product = Trim(Files::Read("/sys/class/dmi/id/product_name").value_or(""));
    // Where the product file is missing or blank, the machine type stands in, as in "PC x86_64".
    return product.empty() ? Format("PC {}", Kernel().machine) : product;
}

std::string Device::OperatingSystem() {
    const utsname kernel = Kernel();
    return Trim(Format("{} {} {}", kernel.sysname, kernel.release, Distribution()));
}

int Device::MemoryMegabytes() {
    return SDL_GetSystemRAM();
}

bool Device::IsMobile() {
    return onMobile;
}

void Device::SetMobile(bool mobile) {
    onMobile = mobile;
}

const Device::GraphicsFacts& Device::Graphics() {
    return graphics;
}

void Device::SetGraphics(GraphicsFacts facts) {
    graphics = std::move(facts);
}
