/*
 * Keeps a log of this run and judges the last one by its log. Init reads the old file before it
 * writes a new header over it, then listens for engine messages and loaded scenes. Everything
 * after the header goes through Write, which holds the lock and the line limit. A run counts as
 * crashed unless its log contains the marker that Ok writes.
 */
#include "startup/crash_log.h"

#include <mutex>
#include <tuple>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/device/screen.h"
#include "platform/device/storage.h"
#include "platform/scene/scene.h"

namespace {

constexpr int MaxLines = 301;
constexpr int MaxStackChars = 600;
constexpr int MarkedFrames = 3;
constexpr const char* HealthyMarker = "[OK]";
constexpr const char* SafeKey = "ivf_safe";

std::mutex lk;  ///< Guards `lines` and every append.
int lines = 0;
int frames = 0;
std::string previous;
bool prevCrashed = false;

std::string Header() {
    const Device::GraphicsFacts& graphics = Device::Graphics();
    return Format(
        "Bắt đầu {} · bản {}\n"
        "Máy: {} · Android/iOS: {}\n"
        "Đồ họa: {} · {}\n"
        "RAM: {} MB · Màn hình {}x{}{}\n",
        Clock::LocalNow().ToText("dd/MM HH:mm:ss"), Device::Version(), Device::Model(),
        Device::OperatingSystem(), graphics.api, graphics.device, Device::MemoryMegabytes(),
        Screen::Width(), Screen::Height(), CrashLog::Safe() ? "\nCHẾ ĐỘ AN TOÀN" : "");
}

/// Learns how the previous run ended. False when its log is there but cannot be read: then it
/// stays as it is, for nothing is known of that run.
bool ReadPrevious() {
    const std::string path = CrashLog::LogPath();
    if (!Files::Exists(path)) return true;

    const std::optional<std::string> last = Files::Read(path);
    if (!last) return false;
    previous = *last;
    // An empty file lacks the marker as well and so counts as a crash. With no file at all, the
    // flag stays false.
    prevCrashed = !Contains(*last, HealthyMarker);
    return true;
}

}  // namespace

void CrashLog::Init() {
    if (ReadPrevious()) std::ignore = Files::Write(LogPath(), Header());

    // Listening starts after the header is in place, because writing the header replaces the file
    // and would drop earlier lines.
    Log::Listen(OnLog);
    Scene::Loaded.Connect([](const std::string& name) { Mark("Đã tải cảnh " + name); });
}

void CrashLog::Write(std::string_view text) {
    // Held over both the count and the append, so that lines from several threads neither mix nor
    // exceed the limit. The mutex is not recursive: nothing called below may write to this log.
    const std::lock_guard lock(lk);
    // The limit counts calls, not line breaks: an error with its stack uses up one. The header is
    // not counted.
    if (lines >= MaxLines) return;

    ++lines;
    const std::string line = Format("{} {}\n", Clock::LocalNow().ToText("HH:mm:ss"), text);
    std::ignore = Files::Append(LogPath(), line);
}

void CrashLog::OnLog(std::string_view message, std::string_view stack, LogType type) {
    if (type == LogType::Log || type == LogType::Warning) return;
    Write(Format("[{}] {}\n{}", Log::NameOf(type), message, FirstChars(stack, MaxStackChars)));
}

void CrashLog::Mark(std::string_view milestone) {
    Write(Format("· {}", milestone));
}

void CrashLog::Ok() {
    Write(Format("{} Game chạy ổn định", HealthyMarker));
}

void CrashLog::OnRender(int cameras) {
    // This counter is outside the lock, so calls must not overlap.
    if (frames < MarkedFrames)
        Mark(Format("Bắt đầu vẽ khung hình {} ({} camera)", ++frames, cameras));
}

bool CrashLog::Safe() {
    return Storage::GetInt(SafeKey) == 1;
}

void CrashLog::SetSafe(bool on) {
    Storage::SetInt(SafeKey, on ? 1 : 0);
    // Flushed at once, so that the choice survives if the run ends abruptly.
    Storage::Flush();
}

std::string CrashLog::LogPath() {
    return Files::InData("nhat-ky-chay.txt");
}

const std::string& CrashLog::Previous() {
    return previous;
}

bool CrashLog::PrevCrashed() {
    return prevCrashed;
}
