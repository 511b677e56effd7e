#pragma once

#include "platform/scene/mesh.h"

class LineRenderer;

/// The line as triangles in the world that face the eye's side. Null when it has no length.
MeshPtr RibbonOf(const LineRenderer& line, Vec3 eye);
