#pragma once

#include <string>

#include "character/chibi.h"

/// What the files that assemble a figure share. Only this folder includes it.
namespace Figure {

using enum Shape;
using PartDef = Chibi::PartDef;
using PartTable = Chibi::PartTable;
inline constexpr auto Dk = Chibi::Dk;
inline constexpr auto Lt = Chibi::Lt;
inline constexpr auto Contrast = Chibi::Contrast;

// The scales of the primitive figure's parts before muscle stretches them.
inline constexpr Vec3 BodyScale{0.72f, 0.31f, 0.66f};
inline constexpr Vec3 HipScale{0.76f, 0.34f, 0.7f};
inline constexpr Vec3 ArmScale{0.19f, 0.22f, 0.19f};
inline constexpr Vec3 SleeveScale{0.23f, 0.11f, 0.23f};
inline constexpr Vec3 LongSleeveScale{0.215f, 0.235f, 0.215f};
inline constexpr Vec3 LegScale{0.24f, 0.22f, 0.24f};
inline constexpr Vec3 ShortsScale{0.275f, 0.12f, 0.275f};

inline constexpr Color BraColor{1, 0.31f, 0.55f, 1};
inline constexpr float TrouserGloss = 0.15f;

/// The size of a man's pectorals in each form.
inline constexpr std::array PectoralFactor = {0.0f, 0.75f, 1.0f, 1.15f, 1.35f};

constexpr Vec3 Uniform(float size) {
    return {size, size, size};
}

/// A new "Chibi" object with its empty "Model".
Chibi& CreateRoot(Object* parent, const Look& look);
Chibi& BuildPrimitive(Object* parent, const Look& look);

/// The parent of what lies on the primitive torso. It undoes the torso's rest scale, so that its
/// parts are measured in the figure's units and turn without shearing, yet stretch with muscle.
Object* OnBody(const Chibi& figure);

/// The bulges and lines of the look's body form.
void Muscles(Chibi& figure, const Look& look, Color torsoColor);
void FemaleShape(Chibi& figure, const Look& look);

/// The primitive head with its face, its hair and all that it wears.
void Head(Chibi& figure, const Look& look);
void Glasses(Object* head, const Look& look);
/// The head item, and headphones over it.
void HeadItems(Object* head, const Look& look);

/// White lettering that shrinks to stay about that wide. Unturned, it reads from behind.
Object* Text3D(Object* parent, const std::string& text, Vec3 position, float yaw, float width);

/// Turned about y, 1 across and 2 tall.
const MeshPtr& Torso();
/// The upper half of a ring of radius 1 in the xy plane, open at both ends.
const MeshPtr& ArcMesh();
/// 1 across and 1 tall, standing on its open base.
const MeshPtr& Cone();

}  // namespace Figure
