#pragma once

#include "app/launch_options.h"

inline constexpr char BootScene[] = "Boot";
inline constexpr char GameScene[] = "Gym";

/// Defines the scenes, hands the options to the services, and connects the signals by which the
/// lower floors reach the upper ones. Once in a process.
void Wire(const LaunchOptions& options);
