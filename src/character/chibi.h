#pragma once

#include <array>
#include <initializer_list>
#include <optional>

#include "character/look.h"
#include "character/pose.h"
#include "platform/scene/object.h"
#include "platform/scene/shapes.h"

class Bones;
struct Posture;
struct RigData;
struct SkinMap;

/// The figure of one person: a rigged model with painted clothes or, when that cannot be had, an
/// assembly of primitive shapes. It faces +z and has no hook of its own: its agent animates it. A
/// new look is a new figure; destroying `object` destroys the old one. Main thread only.
class Chibi : public Component {
public:
    // Colours and materials, shared with every prop that is built in code

    /// Towards opaque black, or opaque white, by k in 0..1.
    static constexpr Color Dk(Color c, float k) { return Lerp(c, Color::Black, k); }
    static constexpr Color Lt(Color c, float k) { return Lerp(c, Color::White, k); }
    static constexpr float Lum(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }
    /// A shade of c that reads well on c.
    static constexpr Color Contrast(Color c) { return Lum(c) > 0.55f ? Dk(c, 0.6f) : Lt(c, 0.7f); }

    static constexpr float PlainGloss = 0.35f;
    static constexpr float SkinGloss = 0.42f;

    /// The same material for the same arguments, for the whole run.
    static const MaterialPtr& Mat(Color color, float smooth = PlainGloss, float metal = 0);
    /// A new material that shows the texture untinted.
    static MaterialPtr NewMat(TexturePtr texture, float smooth);
    /// The painted skin, which every look of the same gender, skin, clothes and tattoo shares.
    /// Those that nobody wears are kept up to a bound. It is painted when it is first drawn, from
    /// the map of the look's gender, which must outlive it.
    static const MaterialPtr& BodyMat(const SkinMap& skin, const Look& look);
    static const MaterialPtr& EyeMat();

    /// What every material starts as a copy of, when it is set.
    static inline MaterialPtr baseMat;

    // Building from tables of primitive parts

    /// A material as a table writes it: `color`, `{color, smooth}`, `{color, smooth, metal}`, or
    /// any material.
    struct Finish {
        Finish(Color color, float smooth = PlainGloss, float metal = 0)
            : material(Mat(color, smooth, metal)) {}
        Finish(MaterialPtr material) : material(std::move(material)) {}

        MaterialPtr material;
    };

    /// One row of a table: `{Shape::Cube, {0, 0.5f, 0}, {1, 0.1f, 2}, {steel, 0.7f}, {-15, 0, 0}}`.
    struct PartDef {
        /// A row is written for the side at +x; side -1 gives its mirror image.
        PartDef OnSide(float side) const;

        Shape shape;
        Vec3 position;
        Vec3 scale;
        Finish finish;
        Vec3 euler = {};
    };
    using PartTable = std::initializer_list<PartDef>;

    static constexpr std::array<float, 2> Sides = {-1, 1};

    /// A shape that casts shadows and has no collider.
    static Object* Part(Object* parent, const PartDef& part);
    static void Parts(Object* parent, PartTable table, float side = 1);
    /// The whole table mirrored to -x, then as it is written.
    static void Pairs(Object* parent, PartTable table);
    /// An empty object to swing parts about.
    static Object* Pivot(Object* parent, Vec3 position);
    /// Destroys the object and everything under it at once; null is ignored.
    static void Kill(Object* object);

    // The figure

    /// Always gives a figure, on a new object under the parent. Follow it with `ApplyMuscle`.
    static Chibi* Build(Object* parent, const Look& look);
    static Chibi* Build(Object* parent, Color shirt, Color pants, Color skin, Color hair,
                        std::optional<Color> cap = {}, bool stripes = false);

    /// Whether `Build` tries the rigged model. Cleared for the run when its assembly throws.
    static inline bool UseRig = true;
    /// The shipped model of the gender, analysed once in the run; null when it is of no use.
    static const RigData* Data(bool female);

    /// Broadens the body by a muscle value in 0..1 and sets the size that it grows to.
    void ApplyMuscle(float m);
    /// Jumps to k times its resting size; `Animate` eases it back.
    void Pop(float k);
    /// From the feet to the top of the head, at its present size.
    float Height() const;

    /// The drive of somebody who works a machine at its own rhythm.
    static constexpr float NoInput = -1;

    /// One frame of the pose. The drive is the player's effort from 0 up, or negative for none.
    /// Returns how far the machine's bar is lifted. Allocates nothing.
    float Animate(Pose pose, float dt, float drive = NoInput);
    /// The pose of a flex cosmetic's style.
    static Pose FlexPose(int style);

    /// Carries the whole figure; it is what bobs, leans and grows.
    Ref<Object> model;
    /// The torso, or the chest bone.
    Ref<Object> body;
    /// What is worn on the head hangs here; in its space the head is about 0.9 across.
    Ref<Object> head;
    /// Shoulder and hip pivots, the side at -x first. All four are `model` on a rigged figure.
    std::array<Ref<Object>, 2> arms, legs;
    /// What muscle stretches on a primitive figure; sleeves and shorts only when it wears them.
    Ref<Object> hips;
    std::array<Ref<Object>, 2> armMesh, legMesh, sleeveMesh, legOver;
    /// The scale of a sleeve without muscle.
    Vec3 sleeveBase;

    bool rig = false;
    bool female = false;
    int form = 1;
    float muscle = 0;
    /// The resting size of `model`.
    float scaleTarget = 1;
    /// How much wider than tall `model` is scaled; only a rigged figure changes it.
    float widthK = 1;
    float rigHeight = PrimitiveHeight;
    /// Of the cyclic poses, in radians.
    float phase = 0;

private:
    static constexpr float PrimitiveHeight = 2.4f;

    /// Null when the gender's model is missing or unusable. Leaves nothing behind when it throws.
    static Chibi* BuildRig(Object* parent, const Look& look);
    void BindBones(const Bones& bones);

    void RigMuscle(float m);
    void SetSize(float size);

    void InitRigPose();
    void RigPose(const Posture& posture, float k);
    void PrimitivePose(const Posture& posture, float k);
    Vec3 BodyOffset(const Posture& posture) const;

    /// The eased bob.
    float y = 0;

    // The rigged figure. Its limb bones, the side at -x first, with their rotations and their
    // directions towards the next bone at rest, and the directions that they are eased along; all
    // in the space of `model`.
    std::array<Ref<Object>, 2> bArm, bFore, bThigh, bCalf;
    std::array<Quat, 2> qArm, qFore, qThigh, qCalf;
    std::array<Vec3, 2> dArm, dFore, dThigh, dCalf;
    std::array<Vec3, 2> cArm, cFore, cThigh, cCalf;
    Ref<Object> bHead;
    Quat qHead;
    float curTilt = 0;
};
