/*
 * Builds a person's figure from a skinned template. `BuildRig` takes the measurements shared by
 * one gender, instantiates the template and hands one `Bones` lookup to the steps that work on
 * bones. Binding the limbs comes first, because it also stores the chest bone on which the
 * lettering hangs. Then the body is painted, hair is tied to the skeleton, and head items, print
 * and shoes are placed in model space before they are attached to bones.
 */
#include "character/figure.h"
#include "character/rig_data.h"
#include "platform/scene/renderers.h"

// A rigged figure is assembled at the origin and at the template's own size, where the world is the
// model's space. Only then is it scaled and handed to its parent.

using namespace Figure;

namespace {

/// The half size of the primitive head, for which glasses and head items are made.
constexpr Vec3 PrimitiveHeadExtents{0.45f, 0.43f, 0.44f};
/// How far the lettering stands off the shirt.
constexpr float PrintGap = 0.012f;

// Inactive parts are included, so a mesh that the template keeps switched off still gets its
// material.
template <class Renderer>
std::vector<Renderer*> PartsOf(Object& instance) {
    return instance.AllInChildren<Renderer>(Inactive::Include);
}

// Parts are told apart by object name alone. Whatever is neither eye nor brow counts as body, so a
// mesh with an unknown name gets the painted skin.
void PaintBody(Object& instance, const RigData& data, const Look& look) {
    const MaterialPtr& brows = Chibi::Mat(Dk(look.hair, 0.2f), 0.2f);
    for (SkinnedMeshRenderer* part : PartsOf<SkinnedMeshRenderer>(instance)) {
        if (IsEye(part->object->name)) {
            part->material = Chibi::EyeMat();
        } else if (IsBrow(part->object->name)) {
            // The skin texture draws the brows; the template's own hair would poke through ours.
            part->material = brows;
            part->SetEnabled(false);
        } else {
            part->material = Chibi::BodyMat(data.skin, look);
        }
    }
}

// Styles share models: a mohican takes the buzzed one, and a ponytail takes the long one whatever
// the gender. A style without a case of its own falls to the default and still gets hair.
std::string HairFile(const Look& look) {
    switch (look.hairStyle) {
        case Look::Buzz:
        case Look::Mohican: return look.female ? "Hair_BuzzedFemale" : "Hair_Buzzed";
        case Look::Ponytail:
        case Look::LongHair: return "Hair_Long";
        case Look::Bun: return "Hair_Buns";
        default: return look.female ? "Hair_Long" : "Hair_SimpleParted";
    }
}

/// Skinned hair follows the body's bones of the same names; rigid hair rides on the head.
void Hair(Object* rig, const Bones& bones, const Look& look) {
    const ModelPtr model = Model::Load(RigData::Dir + HairFile(look));
    // Without a model the figure stays bald and the build goes on.
    if (!model) return;

    Object* hair = model->Instantiate(rig);
    const MaterialPtr& material = Chibi::Mat(look.hair, 0.3f);
    for (MeshRenderer* part : PartsOf<MeshRenderer>(*hair)) part->material = material;

    bool bound = false;
    for (SkinnedMeshRenderer* part : PartsOf<SkinnedMeshRenderer>(*hair)) {
        part->material = material;
        if (part->bones.empty()) continue;
        // Each hair bone is swapped for the body's bone of that name, so the mesh bends with the
        // body's skeleton. A null bone, or one that the body lacks, stays as it is.
        for (Ref<Object>& bone : part->bones) {
            if (Object* own = bone ? bones.Find(bone->name) : nullptr) bone = own;
        }
        Object* root = part->rootBone ? bones.Find(part->rootBone->name) : nullptr;
        // The head serves when the hair has no root bone or the body has none of that name.
        part->rootBone = root ? root : &bones["Head"];
        bound = true;
    }
    // One bound part is enough to keep the whole object under the rig. Only hair without any bound
    // part is hung on the head.
    if (!bound) hair->AttachTo(&bones["Head"]);
}

/// An anchor in whose space the model's head is as large as the primitive one.
Object* HeadAnchor(Object* model, Object& headBone, const Bounds& head) {
    // The anchor is placed and scaled under the model, where `head` was measured, and only then
    // moves to the bone. A head with a half width of 0.09 gives an x scale of 0.09 / 0.45 = 0.2,
    // so an item made for the primitive head shrinks to a fifth in width.
    Object* anchor = Object::Create("Dau", model);
    anchor->SetLocalPosition(head.center + Vec3::Up * (0.05f * head.extents.y));
    anchor->SetLocalScale(head.extents / PrimitiveHeadExtents);
    anchor->AttachTo(&headBone);
    return anchor;
}

// Position and yaw are in model space, so the text starts under the model and is attached to the
// chest afterwards. `BindBones` must have set `figure.body` by then.
void RigText(Chibi& figure, const std::string& text, Vec3 position, float yaw, float width) {
    Text3D(figure.model, text, position, yaw, width)->AttachTo(figure.body);
}

void Print(Chibi& figure, const RigData& data, const std::string& text) {
    const float y = data.marks.PrintY();
    RigText(figure, text, {0, y, data.frontZ + PrintGap}, 180, 0.2f);
    RigText(figure, text, {0, y, data.backZ - PrintGap}, 0, 0.22f);
}

void Shoe(Object* model, Object* foot, const Object* toes, Color color) {
    if (!foot || !toes) return;
    const Vec3 along = (toes->Position() - foot->Position()).Flat();
    // Seen from above, joints closer than 0.01 give no usable direction for the shoe to point in.
    if (along.SqrLength() < 0.0001f) return;

    Object* shoe = Object::Create("Giay", model);
    // Together with the length below, this puts the heel 0.09 behind the foot joint and the tip
    // 0.02 beyond the toe joint. With joints 0.15 apart the centre lies 0.04 ahead of the foot
    // joint and the length is 0.26, so the shoe runs from -0.09 to 0.17.
    shoe->SetPlace(foot->Position().Flat() + along / 2 - along.Normalized() * 0.035f,
                   Quat::Look(along));

    const float length = along.Length() + 0.11f;
    const Color sole = Chibi::Lum(color) > 0.5f ? Dk(color, 0.35f) : Lt(color, 0.75f);
    const Color stripe = Contrast(color);
    // clang-format off
    Chibi::Parts(shoe, {
        {Cube,   {0, 0.018f, 0},           {0.112f, 0.036f, length},         {sole, 0.2f}},
        {Sphere, {0, 0.058f, 0.005f},      {0.118f, 0.11f, 0.98f * length},  {color, 0.3f}},
        {Cube,   {0.059f, 0.045f, -0.01f}, {0.006f, 0.022f, 0.55f * length}, {stripe, 0.3f}},
    });
    // clang-format on
    shoe->AttachTo(foot);
}

/// Takes the bone's present rotation and its direction towards the child as its rest, while the
/// model stands unturned.
void Bind(Object& bone, const Object& child, Quat& rest, Vec3& direction) {
    // Joints that coincide have no direction between them, so straight down is taken instead.
    const Vec3 along = (child.Position() - bone.Position()).Normalized();
    rest = bone.Rotation();
    direction = along == Vec3::Zero ? Vec3::Down : along;
}

void Accessories(Chibi& figure, const Bones& bones, const RigData& data, const Look& look) {
    figure.head = HeadAnchor(figure.model, bones["Head"], data.headB);
    HeadItems(figure.head, look);
    // Runs after the head items and before the glasses, so the glasses are not marked. Hair is not
    // under this anchor and is not marked either.
    for (MeshRenderer* part : PartsOf<MeshRenderer>(*figure.head)) part->snug = true;
    if (look.glasses) Glasses(figure.head, look);
    if (!look.shirtless && !look.print.empty()) Print(figure, data, look.print);
    // `Find` returns null for a foot or toe bone that is absent, and `Shoe` then leaves that foot
    // bare.
    for (const std::string side : {"_l", "_r"}) {
        Shoe(figure.model, bones.Find("foot" + side), bones.Find("ball_leaf" + side), look.shoes);
    }
}

}  // namespace

Chibi* Chibi::BuildRig(Object* parent, const Look& look) {
    const RigData* data = Data(look.female);
    if (!data) return nullptr;

    Chibi& figure = CreateRoot(nullptr, look);
    // Kills the unfinished figure if a later step throws, as a bone lookup does for a missing
    // name.
    ScopedObject root(figure.object, &Kill);
    figure.rig = true;
    figure.rigHeight = RigData::TargetH;
    figure.arms = figure.legs = {figure.model, figure.model};

    Object* skeleton = Object::Create("Rig", figure.model);
    skeleton->SetLocalRotation(data->facing);
    Object& instance = *data->src->Instantiate(skeleton);
    // Looked up before the hair is added, so a name shared by both skeletons means the body's
    // bone.
    const Bones bones(instance);
    figure.BindBones(bones);
    PaintBody(instance, *data, look);
    if (look.head != Look::PumpkinMask) Hair(skeleton, bones, look);
    Accessories(figure, bones, *data, look);

    // Everything above used lengths in the template's own size, so scaling earlier would misplace
    // it. A template 1.72 tall gets a scale of 2.15 / 1.72 = 1.25.
    skeleton->SetLocalScale(data->k);
    figure.InitRigPose();
    root.release()->SetParent(parent);
    return &figure;
}

void Chibi::BindBones(const Bones& bones) {
    // Slot 0 belongs to the arm on the negative x side, whatever the template calls it. With
    // `upperarm_l` at x = -0.2, slot 0 takes "_l"; at x = 0.2 it takes "_r" and slot 1 takes "_l".
    const bool leftFirst = bones["upperarm_l"].Position().x < 0;
    for (const int i : {0, 1}) {
        const std::string side = leftFirst == (i == 0) ? "_l" : "_r";
        // Fills slot `i` of three arrays: the bone, its rest rotation and its rest direction
        // towards the child. Either bone missing makes the lookup throw.
        const auto bind = [&](auto& b, auto& q, auto& d, const char* bone, const char* child) {
            b[i] = &bones[bone + side];
            Bind(*b[i], bones[child + side], q[i], d[i]);
        };
        bind(bArm, qArm, dArm, "upperarm", "lowerarm");
        bind(bFore, qFore, dFore, "lowerarm", "hand");
        bind(bThigh, qThigh, dThigh, "thigh", "calf");
        bind(bCalf, qCalf, dCalf, "calf", "foot");
    }
    // These start as copies of the rest directions, so the loop has to run first.
    cArm = dArm;
    cFore = dFore;
    cThigh = dThigh;
    cCalf = dCalf;
    bHead = &bones["Head"];
    qHead = bHead->Rotation();
    body = &bones["spine_03"];
}
