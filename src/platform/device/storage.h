#pragma once

#include <string>

/// Small values that last from run to run, one file a key. A key is a plain file name. What is set
/// reads back at once and reaches the disk with the next flush. Main thread only.
namespace Storage {

/// Empty when there is no such key.
std::string GetString(const std::string& key);
void SetString(const std::string& key, std::string value);

/// The fallback when there is no such key or it holds no integer.
int GetInt(const std::string& key, int fallback = 0);
void SetInt(const std::string& key, int value);

/// Replaces each changed key whole or not at all. False, with a warning in the log, when one kept
/// its old value on disk; the next flush tries it again.
bool Flush();

/// Drops what has not been flushed, as the end of a run does.
void Discard();

}  // namespace Storage
