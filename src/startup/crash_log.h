#pragma once

#include <string>
#include <string_view>

#include "platform/core/log.h"

/// The run log: a small text file about this run, from which the next run learns whether this one
/// ended badly. No failure leaves it; a line that cannot be written is lost.
namespace CrashLog {

/// Reads the previous run's log, starts this run's, and listens to the engine. Before any scene.
/// A previous log that is there but cannot be read keeps its text: no header replaces it.
void Init();

/// Appends a line, unless the run has used up its lines. Any thread.
void Write(std::string_view text);
/// Appends a milestone.
void Mark(std::string_view milestone);
/// Marks the run as healthy. Without this, the next run takes it for crashed.
void Ok();
/// The engine's log: errors, assertions and exceptions with the start of their stack. Any thread.
void OnLog(std::string_view message, std::string_view stack, LogType type);
/// For the host, as it begins to draw a frame: marks the first three.
void OnRender(int cameras);

/// Safe mode lowers the graphics. It lasts from run to run.
bool Safe();
void SetSafe(bool on);

std::string LogPath();
/// The whole log of the previous run; empty when there was none or it could not be read.
const std::string& Previous();
bool PrevCrashed();

}  // namespace CrashLog
