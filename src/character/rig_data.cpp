/*
 * Measures a template once for each gender and keeps the result for all its figures. `Chibi::Data`
 * loads the model and skin texture and passes them to `RigData::Analyse`, which sets up a
 * temporary copy at the origin. Bones give the facing and the landmarks, the baked body mesh gives
 * the head box, chest surface and scale, and `SkinMap::Chart` combines the mesh with the texture.
 * The order matters: the copy is turned to +z before any landmark or surface point is read.
 */
#include "character/rig_data.h"

#include <stdexcept>

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/scene/renderers.h"
#include "platform/scene/resources.h"

namespace {

// These are the bones that `FacingOf` and `LandmarksOf` read, along with the calf, forearm and
// head that `Chibi::BindBones` needs. Checking them first keeps the measuring from throwing.
constexpr std::string_view RequiredBones[] = {
    "ball_leaf_l", "foot_l",     "thigh_l",    "calf_l", "neck_01",
    "spine_03",    "upperarm_l", "lowerarm_l", "hand_l", "Head",
};

std::string MissingBone(std::string_view name) {
    return Format("Thiếu xương {}", name);
}

// Stops at the first missing bone, so one warning names one bone even if several are absent.
bool HasRequiredBones(const Bones& bones) {
    for (const std::string_view name : RequiredBones) {
        if (bones.Find(name)) continue;
        Log::Warning("[IronvaleFit] " + MissingBone(name));
        return false;
    }
    return true;
}

// The angle of the toes from +z is negated to undo it, and their height is ignored. Toes along +x
// give atan2(1, 0) = 90 degrees and a yaw of -90. The bones must still be unturned when this runs.
Quat FacingOf(const Bones& bones) {
    const Vec3 toes = bones["ball_leaf_l"].Position() - bones["foot_l"].Position();
    return Quat::Yaw(-std::atan2(toes.x, toes.z) * Rad2Deg);
}

// Expects the rig to be turned already. The wrist is kept at least 0.1 beyond the shoulder, so
// `ArmLength` stays positive: a shoulder at 0.2 and a hand at 0.25 give a `wristX` of 0.3.
Landmarks LandmarksOf(const Bones& bones) {
    const Vec3 shoulder = bones["upperarm_l"].Position();
    const float shX = std::abs(shoulder.x);
    return {.hipY = bones["thigh_l"].Position().y,
            .neckY = bones["neck_01"].Position().y,
            .ankleY = bones["foot_l"].Position().y,
            .chestY = bones["spine_03"].Position().y,
            .shX = shX,
            .wristX = std::max(shX + 0.1f, std::abs(bones["hand_l"].Position().x)),
            .armY = shoulder.y,
            .armZ = shoulder.z};
}

/// The largest skinned mesh that is neither eyes nor brows, or null.
const SkinnedMeshRenderer* BodyOf(Object& instance) {
    const SkinnedMeshRenderer* body = nullptr;
    for (const auto* part : instance.AllInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
        if (!part->mesh || IsEye(part->object->name) || IsBrow(part->object->name)) continue;
        // Size is the number of vertices, and the first of equals is kept.
        if (!body || part->mesh->positions.size() > body->mesh->positions.size()) body = part;
    }
    return body;
}

/// Finds the head, the chest's surface and the height. False for a body without a head.
bool MeasureSurface(RigData& data, const std::vector<Vec3>& points) {
    const Landmarks& marks = data.marks;
    std::optional<Bounds> head;
    // Needs at least one point; `Analyse` turns away an empty mesh before calling.
    float lowest = points.front().y;
    for (const Vec3 point : points) {
        const float out = std::abs(point.x);
        // The sideways limit keeps outstretched arms and shoulders out of the head's box. With
        // `shX` at 0.2, only points within 0.15 of the middle count.
        if (point.y > marks.neckY + 0.02f && out < 0.75f * marks.shX) {
            // The box starts at the first head point, since a default box could stretch it to the
            // origin.
            if (!head) head = Bounds{point, {}};
            head->Encapsulate(point);
        }
        // `frontZ` starts at -1 and `backZ` at 1, so the first point between those values replaces
        // both. Points at z = 0.12 and z = -0.1 leave exactly these as front and back.
        if (out < 0.04f && std::abs(point.y - marks.PrintY()) < 0.04f) {
            data.frontZ = std::max(data.frontZ, point.z);
            data.backZ = std::min(data.backZ, point.z);
        }
        lowest = std::min(lowest, point.y);
    }
    if (!head) return false;

    data.headB = *head;
    // The floor of 0.5 on the height limits the scale to 2.15 / 0.5 = 4.3.
    data.k = RigData::TargetH / std::max(0.5f, head->Max().y - lowest);
    return true;
}

/// The first level of the texture that is narrow enough to paint.
Texture PaintedLevel(const Texture& full) {
    // A texture without mipmaps is taken at full size, however wide. With them, a width of 2048 is
    // halved twice to reach 512.
    if (full.width <= RigData::TexMax || !full.mipmaps) return full;
    return PaintedLevel(full.Halved());
}

}  // namespace

Bones::Bones(Object& root) {
    // The keys are views of the objects' own names and the pointers are not owned, so the lookup
    // holds only while the objects live and keep their names.
    root.ForEach([&](Object& object) { byName.emplace(object.name, &object); });
}

Object* Bones::Find(std::string_view name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

Object& Bones::operator[](std::string_view name) const {
    if (Object* bone = Find(name)) return *bone;
    throw std::runtime_error(MissingBone(name));
}

// "Eyebrows" contains both words and must count as a brow, hence the second test.
bool IsEye(std::string_view name) {
    const std::string lower = ToLower(name);
    return Contains(lower, "eye") && !Contains(lower, "brow");
}

bool IsBrow(std::string_view name) {
    const std::string lower = ToLower(name);
    return Contains(lower, "brow") || Contains(lower, "hair");
}

const RigData* Chibi::Data(bool female) {
    static std::map<bool, std::optional<RigData>> rigData;

    // The entry exists before the analysis starts, so a failure is remembered too and later calls
    // return null without loading again. A map never moves its entries, so the returned pointer
    // stays valid.
    const auto [entry, first] = rigData.try_emplace(female);
    std::optional<RigData>& data = entry->second;
    if (first) {
        const std::string path = RigData::Dir + (female ? "Female" : "Male");
        data = RigData::Analyse(Model::Load(path), Resources::LoadTexture(path + "Body"));
    }
    return data ? &*data : nullptr;
}

std::optional<RigData> RigData::Analyse(ModelPtr model, TexturePtr skinTexture) {
    if (!model || !skinTexture) return std::nullopt;
    if (skinTexture->pixels.empty()) {
        Log::Warning("[IronvaleFit] Ảnh da nhân vật chưa bật Read/Write.");
        return std::nullopt;
    }

    // The probe stands at the origin, so the world is the model's own space.
    const ScopedObject probe(Object::Create("RigProbe"), &Chibi::Kill);
    Object* rig = Object::Create("Rig", probe.get());
    const Bones bones(*model->Instantiate(rig));
    if (!HasRequiredBones(bones)) return std::nullopt;

    RigData data{.src = model, .facing = FacingOf(bones)};
    rig->SetLocalRotation(data.facing);
    data.marks = LandmarksOf(bones);

    const SkinnedMeshRenderer* body = BodyOf(*rig);
    if (!body) return std::nullopt;
    if (!body->Readable()) {
        Log::Warning("[IronvaleFit] Mô hình nhân vật chưa bật Read/Write.");
        return std::nullopt;
    }
    const std::vector<Vec3> points = body->Bake();
    // Texture coordinates and points are read with the same vertex index later, so their counts
    // have to match.
    if (points.empty() || body->mesh->uvs.size() != points.size()) return std::nullopt;
    if (!MeasureSurface(data, points)) return std::nullopt;

    std::optional<SkinMap> skin =
        SkinMap::Chart(PaintedLevel(*skinTexture), *body->mesh, points, data.marks);
    if (!skin) return std::nullopt;
    data.skin = std::move(*skin);
    return data;
}
