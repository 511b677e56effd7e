/*
 * Turns a muscle value and a body form into scales. A primitive figure has its trunk, arms,
 * sleeves and legs stretched one by one, while a rigged one changes only the width and height of
 * the whole model. Both paths leave the overall size in `scaleTarget`, which `Pop` multiplies
 * without changing it. Scales start from the sizes the parts were built with and not from the
 * current ones, so repeated calls don't add up.
 */
#include "catalog/config.h"
#include "character/figure.h"

namespace {

using PerForm = std::array<float, Look::TopForm + 1>;

/// One measure of the primitive figure: its size in each form, and what full muscle adds to it.
struct Measure {
    // With a gain of 0.6, muscle 0.5 gives 1.3 times the form's own size.
    float At(int form, float muscle) const {
        return (1 + gain * muscle) * ClampedAt(perForm, form);
    }

    float gain;
    PerForm perForm = {1, 1, 1, 1, 1};
};

struct Physique {
    Measure torsoWidth, torsoHeight, torsoDepth, armGirth, legGirth, size;
};

constexpr Physique MalePhysique{
    .torsoWidth = {0.32f, Config::FormBodyW},
    .torsoHeight = {0.1f},
    .torsoDepth = {0.25f, Config::FormBodyD},
    .armGirth = {0.75f, Config::FormArm},
    .legGirth = {0.4f, Config::FormLeg},
    .size = {0.6f},
};
constexpr Physique FemalePhysique{
    .torsoWidth = {0.1f, Config::FemBodyW},
    .torsoHeight = {0.05f},
    .torsoDepth = {0.08f, Config::FemBodyD},
    .armGirth = {0.25f, Config::FemArm},
    .legGirth = {0.22f, Config::FemLeg},
    .size = {0.25f},
};
constexpr Measure ArmLength{0.12f};
constexpr Measure FemaleHipWidth{0.12f, Config::FemHip};
constexpr float FemaleHipHeight = 1.05f;

struct RigPhysique {
    float width, widthPerForm, widthPerMuscle, heightPerMuscle;
};

constexpr RigPhysique MaleRig{0.88f, 0.05f, 0.18f, 0.12f};
constexpr RigPhysique FemaleRig{0.93f, 0.025f, 0.07f, 0.05f};

void Stretch(Object* part, Vec3 rest, float girth, float length) {
    // Sleeves and shorts exist only in some looks, so a null part is skipped.
    if (part) part->SetLocalScale(rest * Vec3{girth, length, girth});
}

}  // namespace

void Chibi::ApplyMuscle(float m) {
    using namespace Figure;

    muscle = m;
    if (rig) return RigMuscle(m);

    const Physique& physique = female ? FemalePhysique : MalePhysique;
    const auto at = [&](const Measure& measure) { return measure.At(form, m); };
    if (female) Stretch(hips, HipScale, at(FemaleHipWidth), FemaleHipHeight);
    body->SetLocalScale(BodyScale * Vec3{at(physique.torsoWidth), at(physique.torsoHeight),
                                         at(physique.torsoDepth)});
    for (const int i : {0, 1}) {
        Stretch(armMesh[i], ArmScale, at(physique.armGirth), at(ArmLength));
        Stretch(sleeveMesh[i], sleeveBase, at(physique.armGirth), at(ArmLength));
        Stretch(legMesh[i], LegScale, at(physique.legGirth), 1);
        Stretch(legOver[i], ShortsScale, at(physique.legGirth), 1);
    }
    // Only stored: unlike `RigMuscle`, this path leaves the model's own scale to a later `SetSize`
    // or `Pop`.
    scaleTarget = at(physique.size);
}

void Chibi::RigMuscle(float m) {
    const RigPhysique& physique = female ? FemaleRig : MaleRig;
    // `SetSize` reads `widthK`, so this comes first. A man of form 4 at muscle 1 gets 0.88 + 0.2 +
    // 0.18 = 1.26, which `SetSize` then multiplies by his size of 1.12.
    widthK = physique.width + physique.widthPerForm * form + physique.widthPerMuscle * m;
    scaleTarget = 1 + physique.heightPerMuscle * m;
    SetSize(scaleTarget);
}

void Chibi::SetSize(float size) {
    model->SetLocalScale({widthK * size, size, widthK * size});
}

void Chibi::Pop(float k) {
    SetSize(scaleTarget * k);
}

float Chibi::Height() const {
    return rigHeight * model->LocalScale().y;
}
