/*
 * Builds a small binary glTF in memory, decodes it into a Model and checks what its instances look
 * like in the game's space. The text of the scene and the bytes it points into are kept apart, and
 * Glb joins them, so a test can damage one phrase of the text and leave the rest intact. The sound
 * model must come out mirrored in x and follow its bones, while a damaged, shortened or absent one
 * must give no model.
 */
#include "platform/scene/model.h"

#include "platform/core/text.h"
#include "platform/scene/renderers.h"
#include "support/near.h"

namespace {

// One triangle that faces +z, skinned to a bone that stands at (1, 2, 3) and is turned a quarter
// about y, so that the bone's +z points along +x.
constexpr std::string_view Description = R"({
    "asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
    "nodes": [{"name": "Armature", "children": [2, 1]},
              {"name": "Bone", "translation": [1, 2, 3], "rotation": [0, 0.70711, 0, 0.70711]},
              {"name": "Sail", "mesh": 0, "skin": 0}],
    "skins": [{"joints": [1], "inverseBindMatrices": 4}],
    "meshes": [{"primitives": [{"indices": 5,
        "attributes": {"POSITION": 0, "TEXCOORD_0": 1, "WEIGHTS_0": 2, "JOINTS_0": 3}}]}],
    "accessors": [
        {"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
        {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC2"},
        {"bufferView": 0, "byteOffset": 60, "componentType": 5126, "count": 3, "type": "VEC4"},
        {"bufferView": 0, "byteOffset": 172, "componentType": 5121, "count": 3, "type": "VEC4"},
        {"bufferView": 0, "byteOffset": 108, "componentType": 5126, "count": 1, "type": "MAT4"},
        {"bufferView": 0, "byteOffset": 184, "componentType": 5125, "count": 3, "type": "SCALAR"}],
    "bufferViews": [{"buffer": 0, "byteLength": 196}], "buffers": [{"byteLength": 196}]})";

// The field order is the layout that the accessors name: positions at byte 0, uvs at 36, weights
// at 60, inverseBind at 108, joints at 172 and indices at 184, 196 bytes in all. A field that
// moves or changes size needs new offsets and byte lengths in the text.
constexpr struct {
    float positions[9] = {0, 0, 0, 2, 0, 0, 0, 1, 0};
    float uvs[6] = {0, 1, 1, 1, 0, 0.25f};
    float weights[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    // Stored column by column, and the exact inverse of the bone's own placement, so the unmoved
    // bone leaves the vertices where they are.
    float inverseBind[16] = {0, 0, 1, 0, 0, 1, 0, 0, -1, 0, 0, 0, 3, -2, -1, 1};
    std::uint8_t joints[12] = {};
    std::uint32_t indices[3] = {0, 1, 2};
} Binary;

std::string BytesOf(const auto& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// Wraps the text and Binary in the glb container: a 12 byte header, then a JSON chunk and a binary
// chunk, each led by its length and type. BytesOf("BIN") takes in the literal's closing zero,
// which makes up the four bytes of that type.
std::string Glb(std::string json) {
    // Chunks must end on a multiple of four, so 5 bytes of text grow to 8 with spaces. Binary
    // needs no filling, as 196 is such a multiple already.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const std::string chunks = BytesOf(std::uint32_t(json.size())) + "JSON" + json +
                               BytesOf(std::uint32_t(sizeof Binary)) + BytesOf("BIN") +
                               BytesOf(Binary);
    return "glTF" + BytesOf(2u) + BytesOf(std::uint32_t(chunks.size() + 12)) + chunks;
}

TEST(Model, IsMirroredIntoTheGamesSpaceAndFollowsItsOwnBones) {
    const ModelPtr model = Model::Decode(Glb(std::string(Description)));
    ASSERT_TRUE(model);
    Object* instance = model->Instantiate(nullptr);
    Object* bone = instance->Child("Armature")->Child("Bone");
    const auto* sail = instance->GetInChildren<SkinnedMeshRenderer>();
    const auto* twin = model->Instantiate(nullptr)->GetInChildren<SkinnedMeshRenderer>();

    EXPECT_THAT(bone->Position(), IsNear(Vec3{-1, 2, 3}));
    EXPECT_THAT(bone->Forward(), IsNear(Vec3{-1, 0, 0}));
    EXPECT_THAT(sail->Bake()[1], IsNear(Vec3{-2, 0, 0}));
    EXPECT_THAT(sail->mesh->normals[0], IsNear(Vec3::Forward));
    EXPECT_EQ(sail->mesh->uvs[2], (Vec2{0, 0.75f}));

    // All weight lies on this bone, so the vertex rises by the full step. The second instance must
    // stay put, since it has bones of its own.
    bone->SetPosition(bone->Position() + Vec3::Up);
    EXPECT_THAT(sail->Bake()[1], IsNear(Vec3{-2, 1, 0}));
    EXPECT_THAT(twin->Bake()[1], IsNear(Vec3{-2, 0, 0}));

    bone->Destroy();
    EXPECT_FALSE(sail->Readable());
    EXPECT_TRUE(sail->Bake().empty()) << "no bone to follow";
}

TEST(Model, ADamagedFileGivesNone) {
    // In order: a node that is its own child, a bone outside the scene, a joint and a mesh that
    // don't exist, positions with two components, and matrices past the end of the buffer. The
    // huge count is 2^60 + 1, whose product with 64 bytes wraps round to 64 in 64 bits. The moved
    // offsets read floats as vertex indices and the number 1 as a joint, where the skin has joint
    // 0 alone.
    const std::pair<const char*, const char*> damages[] = {
        {R"("children": [2, 1])", R"("children": [2, 1, 0])"},
        {R"("children": [2, 1])", R"("children": [2])"},
        {R"("joints": [1])", R"("joints": [7])"},
        {R"("mesh": 0)", R"("mesh": 1)"},
        {R"("POSITION": 0)", R"("POSITION": 1)"},
        {R"("count": 1,)", R"("count": 2,)"},
        {R"("count": 1,)", R"("count": 1152921504606846977,)"},
        {R"("byteOffset": 184)", R"("byteOffset": 12)"},
        {R"("byteOffset": 172)", R"("byteOffset": 184)"},
        {R"("indices": 5)", R"("indices": 50)"},
    };
    for (const auto& [sound, damaged] : damages) {
        EXPECT_FALSE(Model::Decode(Glb(Replace(Description, sound, damaged)))) << damaged;
    }

    const std::string whole = Glb(std::string(Description));
    // Stops one byte short of the whole, so even the loss of the last byte has to be noticed.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_FALSE(Model::Decode(whole.substr(0, size))) << "cut to " << size;
    }
    EXPECT_FALSE(Model::Load("No/Such"));
}

}  // namespace
