/*
 * Checks figures made from the shipped models, and what is left when a model or texture is
 * damaged. RigData::Analyse studies the model and texture of a gender, and Chibi::Build then
 * assembles a figure from the result. Where either step fails, Build still returns a figure, but
 * its rig is null. Tests put changed files in place through Resources::Substitute before they
 * build, and the fixture gathers the log, since the number of messages matters as much as their
 * text.
 */
#include "character/chibi.h"
#include "character/rig_data.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/scene/renderers.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "support/near.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Rig : public testing::Test {
protected:
    Rig() {
        Log::Listen([this](std::string_view line, auto, auto) { log.emplace_back(line); });
    }
    // The listener holds this fixture's address, so it must not outlive it.
    ~Rig() override { Log::Listen(nullptr); }

    /// Spells the name of one of the man's bones wrongly.
    static void LoseBone(const std::string& bone) {
        const std::string glb = Resources::Read("IvfChar/Male.glb").value();
        // Only the first letter changes, so the name keeps its length. A GLB file stores the
        // lengths of its chunks and offsets into them, which a longer or shorter name would upset.
        const std::string misspelt = "X" + bone.substr(1);
        // The opening quote ties the match to the start of a name. There is no closing quote, so
        // longer names that begin the same way are changed too.
        Resources::Substitute("IvfChar/Male.glb", Replace(glb, '"' + bone, '"' + misspelt));
    }

    // Null if the figure has no part of that name, which is how a mask is seen to do without hair.
    static SkinnedMeshRenderer* PartOf(Chibi* figure, std::string_view name) {
        const Object* part = Bones(*figure->object).Find(name);
        return part ? part->Get<SkinnedMeshRenderer>() : nullptr;
    }

    std::vector<std::string> log;
};

TEST_F(Rig, TheShippedModelsDressEveryGenderAndHairStyle) {
    for (const bool female : {false, true}) {
        for (int style = Look::ShortHair; style <= Look::LongHair; ++style) {
            Chibi* figure = Chibi::Build(nullptr, {.hairStyle = style, .female = female});
            ASSERT_TRUE(figure->rig);
            ASSERT_TRUE(PartOf(figure, "Hair")) << style;
            EXPECT_TRUE(PartOf(figure, "Eyes")->material->texture);

            Bounds box;
            for (const Vec3 point : PartOf(figure, "Body")->Bake()) box.Encapsulate(point);
            // The figure stands at the origin, so the baked body has to reach from the floor to
            // the height the figure reports.
            EXPECT_NEAR(box.Min().y, 0, 0.03f);
            EXPECT_NEAR(box.Max().y, figure->Height(), 0.03f);
            EXPECT_LT(box.extents.x, 0.6f) << "the arms hang down";
        }
    }
    EXPECT_FALSE(PartOf(Chibi::Build(nullptr, {.head = Look::PumpkinMask}), "Hair"));
    // A fallback to the primitive figure would have left a message here.
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Rig, HairHatsAndShoesStayOnTheBodyWhereverItStands) {
    Object* agent = Object::Create("Agent");
    // About 64 units from the origin and turned, so a part that stays behind or is moved twice
    // ends up far from its bone.
    agent->SetPlace({40, 0, -50}, Quat::Yaw(120));
    Chibi* figure = Chibi::Build(agent, {.head = Look::Cap});
    const Bones bones(*figure->object);
    const auto distances = [&] {
        return Vec3{
            Distance(PartOf(figure, "Hair")->Bake()[0], bones["Head"].Position()),
            Distance(PartOf(figure, "Eyes")->Bake()[0], figure->head->Position()),
            Distance(bones["foot_r"].Child("Giay")->Position(), bones["foot_r"].Position())};
    };

    const Vec3 atRest = distances();
    EXPECT_LT(atRest.Length(), 0.7f);
    figure->Animate(Pose::Swim, 1);
    // Swimming moves the whole body, but a part that is carried by its bone keeps its distance
    // from it.
    EXPECT_THAT(distances(), IsNear(atRest));
}

TEST_F(Rig, TheEyesAreClearOfTheLowestHatAndTheHairReachesTheHeadphones) {
    // Both heights are in the space of the head, like the points that topOf measures.
    constexpr float BeanieCuff = 0.03f;
    constexpr float HeadphoneBand = 0.43f;
    for (const bool female : {false, true}) {
        Chibi* figure = Chibi::Build(nullptr, {.female = female});
        const auto topOf = [&](const char* part) {
            float top = -1;
            for (const Vec3 point : PartOf(figure, part)->Bake()) {
                top = std::max(top, figure->head->WorldToLocal().Point(point).y);
            }
            return top;
        };
        EXPECT_LT(topOf("Eyes"), BeanieCuff);
        EXPECT_NEAR(topOf("Hair"), HeadphoneBand, 0.01f);
    }
}

TEST_F(Rig, BroadensWithFormAndMuscle) {
    Chibi* figure = Chibi::Build(nullptr, {.form = 7});
    figure->ApplyMuscle(1);
    figure->Animate(Pose::Idle, 1);
    // Width and depth become 1.26 * 1.12 = 1.4112, while height takes only the 1.12.
    EXPECT_THAT(figure->model->LocalScale(), IsNear(Vec3{1.26f, 1, 1.26f} * 1.12f));
}

TEST_F(Rig, AModelThatFacesAwayIsTurnedRound) {
    const auto model = Model::Decode(Resources::Read("IvfChar/Male.glb").value());
    // The model was decoded afresh, so the change stays out of the one that Chibi::Data uses. The
    // analysis must still find the same head and front as on the untouched model.
    model->nodes.front().rotation = Quat::Yaw(110);
    const auto turned = RigData::Analyse(model, Resources::LoadTexture("IvfChar/MaleBody"));
    ASSERT_TRUE(turned);
    EXPECT_THAT(turned->headB.center, IsNear(Chibi::Data(false)->headB.center));
    EXPECT_NEAR(turned->frontZ, Chibi::Data(false)->frontZ, 0.001f);
}

TEST_F(Rig, PaintsOnTheFirstSquareLevelThatIsSmallEnough) {
    // Gives the width of the level that was chosen, or 0 if the analysis failed.
    const auto widthFor = [](int width, int height) {
        const auto texture = std::make_shared<Texture>(width, height);
        const auto data = RigData::Analyse(Model::Load("IvfChar/Male"), texture);
        return data ? data->skin.basePx.width : 0;
    };
    // Halved twice, 2048 becomes 512. A texture of 300 is small enough as it is, and one that is
    // not square is refused.
    EXPECT_EQ(widthFor(2048, 2048), 512);
    EXPECT_EQ(widthFor(300, 300), 300);
    EXPECT_EQ(widthFor(512, 256), 0);
    EXPECT_EQ(widthFor(4, 4), 0) << "too few texels on the upper arms";
    // The analysis puts a probe into the scene, and has to remove it on the failing paths as well.
    EXPECT_THAT(Scene::Root().Children(), IsEmpty()) << "no probe is left";
}

TEST_F(Rig, AMissingTextureCostsOnlyThatGenderItsModel) {
    Resources::Substitute("IvfChar/FemaleBody.png", std::nullopt);
    EXPECT_FALSE(Chibi::Build(nullptr, {.female = true})->rig);
    EXPECT_TRUE(Chibi::Build(nullptr, {})->rig);
    // A missing file is no reason for a message, unlike a damaged model.
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Rig, AMissingBoneFailsTheAnalysisOnce) {
    LoseBone("Head");
    EXPECT_FALSE(Chibi::Build(nullptr, {})->rig);
    // The failure is remembered, so the second build does not analyse again and the log holds one
    // message. The woman has a file of her own.
    EXPECT_FALSE(Chibi::Build(nullptr, {})->rig);
    EXPECT_TRUE(Chibi::Build(nullptr, {.female = true})->rig);
    EXPECT_THAT(log, ElementsAre("[IronvaleFit] Thiếu xương Head"));
}

TEST_F(Rig, ABodyWhoseSkinCannotBeReadBackFailsTheAnalysisWithAWarning) {
    // Each entry breaks one agreement: every vertex has weights, a weight names an existing bind
    // pose, and each bind pose has a bone. The index bindPoses.size() is the first one past the
    // end.
    const struct {
        const char* what;
        void (*damage)(Mesh& mesh, std::vector<int>& bones);
    } cases[] = {
        {"a vertex without weights", [](Mesh& mesh, auto&) { mesh.skin.pop_back(); }},
        {"a weight on no bind pose",
         [](Mesh& mesh, auto&) { mesh.skin[7].bones[1] = mesh.bindPoses.size(); }},
        {"a bind pose without a bone", [](Mesh&, auto& bones) { bones.pop_back(); }},
    };
    for (const auto& [what, damage] : cases) {
        log.clear();
        const auto model = Model::Decode(Resources::Read("IvfChar/Male.glb").value());
        const auto body = std::ranges::find(model->nodes, "Body", &Model::Node::name);
        ASSERT_NE(body, model->nodes.end());
        // The mesh of a node is shared and const, so a copy is damaged and put in its place.
        Mesh mesh = *body->mesh;
        damage(mesh, body->bones);
        body->mesh = std::make_shared<const Mesh>(std::move(mesh));

        EXPECT_FALSE(RigData::Analyse(model, Resources::LoadTexture("IvfChar/MaleBody"))) << what;
        EXPECT_THAT(log, ElementsAre("[IronvaleFit] Mô hình nhân vật chưa bật Read/Write."))
            << what;
    }
    EXPECT_THAT(Scene::Root().Children(), IsEmpty()) << "no probe is left";
}

TEST_F(Rig, AFailedAssemblyLeavesNothingBehindAndEndsRiggedFigures) {
    // Unlike Head, this bone is not missed by the analysis, so the failure comes later, while the
    // figure is being assembled.
    LoseBone("calf_r");
    Object* agent = Object::Create("Agent");
    Chibi* figure = Chibi::Build(agent, {});

    EXPECT_FALSE(figure->rig);
    // The half-built figure must be gone from the scene, leaving the one that was returned.
    EXPECT_THAT(Scene::All<Chibi>(), ElementsAre(figure));
    // The woman's model is whole, yet she gets no rig: a failed assembly ends rigged figures for
    // both genders, where a failed analysis costs just one. Nothing more is tried, so there is a
    // single message.
    EXPECT_FALSE(Chibi::Build(agent, {.female = true})->rig);
    EXPECT_THAT(log, ElementsAre("[IronvaleFit] Nhân vật 3D lỗi, dùng chibi: Thiếu xương calf_r"));
}

}  // namespace
