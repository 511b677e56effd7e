/*
 * Checks the order of component hooks, the life of references and routines, the arithmetic of
 * transforms, the winding of the built-in shapes, and ray and sphere casts. Recorder and the Note
 * routine append to one shared string, so a test can compare the exact sequence of what ran. Time
 * moves on when a test calls RunFrames or RunSeconds, and the expected texts depend on how many
 * frames have passed.
 */
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/scene/camera.h"
#include "platform/scene/physics.h"
#include "platform/scene/shapes.h"
#include "support/frames.h"
#include "support/near.h"

namespace {

// Compared as a whole, so a test that reads it relies on its being empty at the start or clears it
// first.
std::string calls;

struct Recorder : Component {
    void OnCreate() override { Note("create"); }
    void OnBegin() override { Note("begin"); }
    void Tick() override { Note("tick"); }
    void LateTick() override { Note("late"); }
    void OnDeactivate() override { Note("off"); }
    void OnTeardown() override { Note("end"); }

    void Note(const char* hook) const { calls += object->name + "." + hook + " "; }
};

// The action keeps the pointer and not the text, so the name must outlive it, as a string literal
// does.
Action AddRecorder(const char* name) {
    return [name] { Object::Create(name)->Add<Recorder>(); };
}

// The word is taken by value because the routine runs on after the call that made it, when a
// reference to a temporary would be dead.
Routine Note(std::string word, float after) {
    co_await Wait{after};
    if (word.empty()) throw std::runtime_error("nothing to say");
    calls += word;
}

// Says "a" after 0.5 seconds and "b" after 1.0. The empty word then throws inside the inner
// routine, and the exception comes out of the co_await here, so the last line isn't reached.
Routine Speech() {
    co_await Note("a", 0.5f);
    co_await Note("b", 0.5f);
    co_await Note("", 0);
    calls += "unreached";
}

}  // namespace

TEST(Scene, ALoadRunsNoHookUntilItOpensAndThenEachInTurn) {
    Scene::Define("Old", {AddRecorder("old")});
    Scene::Define("New", {AddRecorder("a"), AddRecorder("b")});
    Scene::Open("Old");
    Scene::Load("New");
    RunFrames(2);
    // The new scene is ready by now but held back: two frames have ticked the old component twice,
    // and neither "a" nor "b" has noted anything.
    EXPECT_EQ(Scene::LoadProgress(), Scene::ReadyProgress);
    EXPECT_EQ(calls, "old.create old.begin old.tick old.late old.tick old.late ");

    calls.clear();
    // One frame makes the whole change. The old component is switched off and torn down without
    // another tick, then each stage runs for both new ones before the next stage begins.
    RunFrames();
    EXPECT_EQ(calls,
              "old.off old.end a.create b.create a.begin b.begin a.tick b.tick a.late b.late ");
}

TEST(Scene, AComponentUnderAHiddenParentWaitsUntilItIsShown) {
    Object* parent = Object::Create("parent");
    parent->SetActive(false);
    Object::Create("a", parent)->Add<Recorder>();
    RunFrames();
    EXPECT_TRUE(Scene::All<Recorder>().empty());

    parent->SetActive(true);
    RunFrames();
    parent->SetActive(false);
    RunFrames();
    // One shown frame gives one tick. Hiding adds "off" but no "end", since the component still
    // exists.
    EXPECT_EQ(calls, "a.create a.begin a.tick a.late a.off ");
}

TEST(Scene, ARefStaysEmptyWhenItsSlotIsReused) {
    const Ref<Object> gone = Object::Create("gone");
    gone->Destroy();
    RunFrames();
    Object::Create("next");
    EXPECT_EQ(gone, nullptr);
}

TEST(Routine, WaitsForOtherRoutinesAndEndsWithTheirException) {
    const RoutineHandle speech = Object::Create("speaker")->Add<Component>()->Start(Speech());
    // At 0.9 seconds just the first word is out. By 1.2 both are, the exception has ended the
    // routine and emptied its handle, and one error is logged.
    RunSeconds(0.9f);
    EXPECT_EQ(calls, "a");
    EXPECT_TRUE(speech);

    RunSeconds(0.3f);
    EXPECT_EQ(calls, "ab");
    EXPECT_FALSE(speech);
    EXPECT_EQ(Log::ErrorCount(), 1);
}

TEST(Transform, FollowsItsParentAndKeepsItsPlaceWhenAttached) {
    Object* arm = Object::Create("arm");
    Object* hand = Object::Create("hand", arm);
    hand->SetLocalPosition({0, 0, 1});
    EXPECT_THAT(hand->Position(), IsNear(Vec3{0, 0, 1}));
    arm->SetPlace({5, 0, 0}, Quat::Yaw(90));
    arm->SetLocalScale(2);
    // The quarter turn takes the hand's +z to +x and the scale doubles its distance, so 5 + 2 * 1
    // = 7.
    EXPECT_THAT(hand->Position(), IsNear(Vec3{7, 0, 0}));

    Object* ring = Object::Create("ring");
    ring->SetPlace({1, 2, 3}, Quat::Euler(10, 20, 30));
    // A point off the origin shows a change of position, rotation or scale alike. The hand is
    // turned and scaled, so the ring's local values have to change for this corner to stay in
    // place.
    const Vec3 corner = ring->LocalToWorld().Point(Vec3::One);
    ring->AttachTo(hand);
    EXPECT_THAT(ring->LocalToWorld().Point(Vec3::One), IsNear(corner));
}

TEST(Shapes, EveryTriangleOfEveryLevelFacesOutward) {
    for (const Shape shape : {Shape::Sphere, Shape::Capsule, Shape::Cylinder, Shape::Cube}) {
        for (MeshPtr mesh = MeshOf(shape); mesh; mesh = mesh->coarser) {
            for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
                const auto corner = [&](int k) { return mesh->positions[mesh->indices[i + k]]; };
                // These shapes surround the origin, so the vector to a corner points outward, and
                // the triangle's normal must agree with it. A triangle without area gives 0 and
                // fails too.
                ASSERT_GT(Dot(Cross(corner(1) - corner(0), corner(2) - corner(0)), corner(0)), 0);
            }
        }
    }
}

TEST(Physics, ARayThroughAPixelHitsWhatShowsThereNearestFirst) {
    Camera* camera = Object::Create("camera")->Add<Camera>();
    camera->object->SetPosition({0, 7, -10});
    camera->object->LookAt({0, 1, 2});
    Object::Create("Floor")->Add<BoxCollider>(Vec3{0, -0.5f, 0}, Vec3{40, 1, 40});
    Object* person = Object::Create("person");
    person->SetPosition({2, 0, 1});
    // The capsule reaches from y = 0 to 2.2, so its upper cap is centred at 2.2 - 0.5 = 1.7, and a
    // hit on the cap lies 0.5 from (2, 1.7, 1). The ray aims at a point inside the cap and goes on
    // to the floor, whose top is at y = 0.
    person->Add<CapsuleCollider>(Vec3{0, 1.1f, 0}, 2.2f, 0.5f, Collider::Role::Trigger);

    const Vec3 pixel = camera->WorldToScreen({2, 2, 1});
    const Ray ray = camera->ScreenRay({pixel.x, pixel.y});
    const auto hits = Physics::RaycastAll(ray, 200, Physics::Triggers::Hit);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->object, person);
    EXPECT_NEAR(Distance(hits[0].point, {2, 1.7f, 1}), 0.5f, 0.001f);
    EXPECT_NEAR(hits[1].point.y, 0, 0.001f);
    EXPECT_EQ(Physics::RaycastAll(ray, 200, Physics::Triggers::Ignore).size(), 1u);
}

TEST(Physics, ASphereStopsItsRadiusShortOfATurnedWallAndIgnoresWhatItStartsIn) {
    Object* wall = Object::Create("wall");
    // Turned a quarter, the wall shows its thickness of 1 along z, so its near face is at 4.5. The
    // sphere's centre stops 0.35 before that, at 4.15.
    wall->SetPlace({0, 0, 5}, Quat::Yaw(90));
    wall->SetLocalScale({1, 4, 10});
    wall->Add<BoxCollider>();
    Object::Create("around the start")->Add<BoxCollider>();

    const auto hit = Physics::SphereCast({{}, Vec3::Forward}, 0.35f, 20, Physics::Triggers::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.15f, 0.001f);
}
