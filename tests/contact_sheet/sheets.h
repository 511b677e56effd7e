#pragma once

#include <map>
#include <string>
#include <vector>

#include "character/look.h"
#include "character/pose.h"

/// How much of a figure a picture shows.
enum class Framing { Whole, Action, Bust, Head, Feet };

/// One picture of a sheet.
struct Cell {
    std::string label;
    Look look;
    Framing framing = Framing::Whole;
    /// How far the figure is turned away from the camera, in degrees.
    float turn = 20;
    float muscle = 0.3f;
    Pose pose = Pose::Idle;
};

/// Rows of pictures.
using Sheet = std::vector<std::vector<Cell>>;

/// Every sheet by its name.
std::map<std::string, Sheet> AllSheets();
