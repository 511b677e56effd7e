/*
 * Renders small scenes into memory and judges the resulting pixels and draw counts. The Drawing
 * fixture supplies the window, renderer, camera and sun; a test adds objects, calls Draw, and then
 * asks about the picture, which stays as it was until the next Draw. Colours are compared exactly
 * where nothing should have been drawn, and with a tolerance where lighting takes part. Costs are
 * measured as differences from an emptier scene, so fixed passes do not count.
 */
#include "platform/render/renderer.h"

#include <gmock/gmock.h>

#include "platform/canvas/gui.h"
#include "platform/canvas/overlay.h"
#include "platform/core/lists.h"
#include "platform/device/screen.h"
#include "platform/device/window.h"
#include "platform/scene/camera.h"
#include "platform/scene/lighting.h"
#include "platform/scene/renderers.h"
#include "platform/scene/scene.h"
#include "platform/scene/shapes.h"

namespace {

using testing::Not;

constexpr Color Sky = "#204060"_rgb;
constexpr Color Orange = "#ff7a1a"_rgb;
constexpr Color Green = "#20c060"_rgb;
// The tolerance for a surface that shows its own colour under scene lighting.
constexpr int Lit = 40;

// The largest gap in a single channel, with alpha left out: (10, 20, 30) against (12, 15, 30)
// gives 5.
int Difference(Color32 a, Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

MATCHER_P2(Within, tolerance, color, "") {
    *result_listener << "which is #" << Color::From(arg).HexDigits();
    return Difference(arg, color.Bytes()) <= tolerance;
}

auto Exactly(Color color) {
    return Within(0, color);
}

MaterialPtr Paint(Color color) {
    return Share(Material{.color = color, .smoothness = 0.2f});
}

/// A camera 10 m south of the origin, and the sun high over its shoulder.
class Drawing : public testing::Test {
protected:
    Drawing() {
        Screen::Set({.width = 160, .height = 200});
        camera->background = Sky;
        sun->kind = Light::Kind::Directional;
        sun->object->SetRotation(Quat::Euler(45, 0, 0));
    }

    // Objects belong to the scene and not to the fixture, so they are cleared here before the next
    // test.
    ~Drawing() override { Scene::Close(); }

    template <class T>
    static T* Place(Vec3 position = {}) {
        Object* object = Object::Create("Thing");
        object->SetPosition(position);
        return object->Add<T>();
    }

    DrawStats Draw() {
        // Overlay::Draw runs first and its result goes to the renderer, so interface calls made
        // earlier in the test appear in this picture.
        const DrawStats stats = renderer->Draw(Overlay::Draw());
        picture = renderer->ReadPixels();
        return stats;
    }

    // Finds the pixel where the camera sees a point in the world. It tells nothing of depth:
    // whatever lies in front is what gets read.
    Color32 At(Vec3 point) const {
        const Vec3 pixel = camera->WorldToScreen(point);
        return picture.At(FloorToInt(pixel.x), FloorToInt(pixel.y));
    }

    int CountPixels(Color color, int tolerance) const {
        return std::ranges::count_if(picture.pixels, [&](Color32 pixel) {
            return Difference(pixel, color.Bytes()) <= tolerance;
        });
    }

    // Counts pixels that differ by more than 8 in some channel, so slight rounding is ignored.
    // Both pictures must have the same size.
    int ChangedSince(const Texture& before) const {
        int changed = 0;
        for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
            changed += Difference(before.pixels[i], picture.pixels[i]) > 8;
        }
        return changed;
    }

    // Declared before the renderer, so it is created first and still exists while the renderer is
    // destroyed.
    Window window{Window::Kind::Offscreen, Window::Size{16, 16}};
    // Optional so that a test can put a differently configured renderer in its place.
    std::optional<Renderer> renderer{Renderer::Output::Memory};
    Camera* camera = Place<Camera>({0, 0, -10});
    Light* sun = Place<Light>();
    Texture picture;
};

TEST_F(Drawing, ShowsFrontFacesInTheirOwnColourHoweverTheyAreMirrored) {
    struct Case {
        Vec3 scale;
        float yaw;
        bool doubleSided;
        bool shows;
    };
    // Mirroring in x reverses the winding of the triangles but not the way the face looks, so it
    // must still show. Mirroring in z does turn the face away, and a half turn brings it back.
    // Double-sided faces show in either case.
    constexpr Case Cases[] = {
        {{3, 3, 1}, 0, false, true},   {{3, 3, 1}, 180, false, false}, {{-3, 3, 1}, 0, false, true},
        {{3, 3, -1}, 0, false, false}, {{3, 3, -1}, 180, false, true}, {{3, 3, 1}, 180, true, true},
        {{-3, 3, 1}, 180, true, true},
    };
    for (const auto& [scale, yaw, doubleSided, shows] : Cases) {
        const MaterialPtr paint =
            Share(Material{.color = Orange, .smoothness = 0, .doubleSided = doubleSided});
        Object* quad = CreateShape(Shape::Quad, nullptr, paint, {{2, 2, 0}, scale, {0, yaw, 0}});
        Draw();
        EXPECT_THAT(At({2, 2, 0}), shows ? Within(12, Orange) : Exactly(Sky))
            << scale.x << " " << scale.z << " " << yaw;
        // The quad lies in one quarter of the view, so these two points catch a picture that is
        // flipped sideways or upside down.
        EXPECT_THAT(At({-2, 2, 0}), Exactly(Sky));
        EXPECT_THAT(At({2, -2, 0}), Exactly(Sky));
        quad->Destroy();
    }
}

TEST_F(Drawing, LightsAShearedFaceByTheWayThatItReallyFaces) {
    Object* stretched = Object::Create("Stretched");
    // Uneven scale above a rotated child shears it. The 45 degree slope rises 6 for each 1 of
    // depth, so the face really leans atan(1/6), about 9.5 degrees. Turning its normal by the
    // plain matrix would give about 80.5 instead.
    stretched->SetLocalScale({3, 6, 1});
    CreateShape(Shape::Quad, stretched, Paint(Green), {.euler = {-45, 0, 0}});
    Draw();
    const Color sheared = Color::From(At({}));

    stretched->Destroy();
    const float tilt = -std::atan2(1.0f, 6.0f) * Rad2Deg;
    // An unsheared quad with that lean serves as the reference, and has to be lit the same to
    // within one step.
    CreateShape(Shape::Quad, nullptr, Paint(Green), {.scale = {3, 3, 1}, .euler = {tilt, 0, 0}});
    Draw();
    EXPECT_THAT(At({}), Within(1, sheared));
}

TEST_F(Drawing, DrawsManyColoursAtOnceAndNothingThatCannotBeSeen) {
    Place<Atmosphere>()->fogEnd = 60;
    // The baseline, taken with the fog already in place.
    const DrawStats empty = Draw();

    constexpr int Cubes = 400;
    for (int i = 0; i < Cubes; ++i) {
        // A grid of 20 by 20 from -4 to 3.6 in steps of 0.4. Red grows with the index, from 0 in
        // the first corner to 399/400 in the last.
        const Vec3 position(i % 20 * 0.4f - 4, i / 20 * 0.4f - 4, 0);
        CreateShape(Shape::Cube, nullptr, Paint({i / 400.0f, 1, 0}), {position, Vec3::One * 0.39f});
    }
    // One far to the side, one behind the camera, and one 65 m away, beyond the end of the fog at
    // 60.
    for (const Vec3 unseen : {Vec3{30, 0, 0}, Vec3{0, 0, -15}, Vec3{0, 0, 55}}) {
        CreateShape(Shape::Sphere, nullptr, Paint(Orange), {unseen, Vec3::One * 4});
    }
    CreateShape(Shape::Sphere, nullptr, Paint(Orange), {.scale = Vec3::One * 0.01f});
    CreateShape(Shape::Sphere, nullptr, Paint(Orange))->SetActive(false);

    const DrawStats stats = Draw();
    // All 400 materials fit in a single draw, and 400 * 12 = 4,800 triangles leave no room for the
    // hidden spheres, the tiny one or the inactive one.
    EXPECT_EQ(stats.drawCalls - empty.drawCalls, 1);
    EXPECT_EQ(stats.triangles - empty.triangles, Cubes * 12);
    // The corners show that each cube kept its own colour within the shared draw.
    EXPECT_LT(At({-4, -4, 0}).r, 30);
    EXPECT_GT(At({3.6f, 3.6f, 0}).r, 220);
}

TEST_F(Drawing, SpendsFewerTrianglesOnWhatIsSmallOnTheScreen) {
    Object* ball = CreateShape(Shape::Sphere, nullptr, Paint(Orange), {.scale = Vec3::One * 8});
    const int near = Draw().triangles;
    ball->SetPosition({0, 0, 200});
    // The distance grows from 10 to 210 m, and less than a quarter of the triangles may remain.
    EXPECT_LT(Draw().triangles * 4, near);
    EXPECT_THAT(At({0, 0, 200}), Within(Lit, Orange));
}

TEST_F(Drawing, EverySwitchOfSafeModeChangesThePicture) {
    camera->object->SetPosition({0, 7, -8});
    camera->object->LookAt({});
    // The scene has something for each switch to affect: ground to receive shadows and lamplight,
    // a polished metal ball to reflect the probe, and a glowing cube for bloom.
    CreateShape(Shape::Cube, nullptr, Paint("#999999"_rgb),
                {{0, -0.5f, 0}, {12, 1, 12}, {0, 20, 0}});
    CreateShape(Shape::Sphere, nullptr, Share(Material{.smoothness = 0.9f, .metallic = 1}),
                {{0, 3, -2}, Vec3::One * 2});
    CreateShape(Shape::Cube, nullptr, Share(Material{.emission = Orange * 2}), {{3, 1, 2}});
    sun->shadows = Light::Shadows::Soft;
    Light* lamp = Place<Light>({-3, 1, -1});
    lamp->range = 4;
    ReflectionProbe* probe = Place<ReflectionProbe>({0, 5, -2});
    probe->RequestRender();
    PostProcessVolume* volume = Place<PostProcessVolume>();
    // Six frames, one for each face of the probe's cube, so that it is finished before any
    // comparison.
    for (int face = 0; face < 6; ++face) Draw();

    struct Switch {
        const char* name;
        Action turnOff;
        bool savesDraws;
    };
    const Switch switches[] = {
        {"bloom", [&] { volume->SetEnabled(false); }, true},
        {"shadows", [&] { sun->shadows = Light::Shadows::None; }, true},
        {"lamps", [&] { lamp->SetEnabled(false); }, false},
        {"probe", [&] { probe->SetEnabled(false); }, false},
    };
    // The switches add up: each one stays off, and the next is compared with the picture that
    // results.
    for (const auto& [name, turnOff, savesDraws] : switches) {
        const int draws = Draw().drawCalls;
        const Texture before = picture;
        turnOff();
        // The flag counts as 1 or 0, so a switch that should save work must lower the count by at
        // least one, while the others just may not raise it.
        EXPECT_LE(Draw().drawCalls, draws - savesDraws) << name;
        EXPECT_GT(ChangedSince(before), 50) << name;
    }

    const Texture plain = picture;
    // With the volume on again but the camera's own setting off, the picture must equal the one
    // without the volume.
    volume->SetEnabled(true);
    camera->postProcessing = false;
    Draw();
    EXPECT_EQ(ChangedSince(plain), 0);
}

TEST_F(Drawing, EitherSmoothingSoftensEdgesAndNothingElse) {
    // Tilted by 20 degrees so that its edges run across pixel rows, where steps would show.
    CreateShape(Shape::Quad, nullptr, Paint(Orange), {{}, Vec3::One * 5, {0, 0, 20}});
    for (const auto smoothing : {Renderer::Smoothing::Multisample, Renderer::Smoothing::Filter}) {
        renderer.emplace(Renderer::Output::Memory, smoothing);
        for (const bool antiAliasing : {true, false}) {
            camera->antiAliasing = antiAliasing;
            Draw();
            // What is neither background nor quad must be a blended edge pixel. Smoothing should
            // give 150 to 750 of them among the 32,000, and none when it is off.
            const int between =
                Count(picture.pixels) - CountPixels(Sky, 0) - CountPixels(Orange, 20);
            EXPECT_NEAR(between, antiAliasing ? 450 : 0, antiAliasing ? 300 : 0);
        }
    }
}

TEST_F(Drawing, CastsShadowsFromOutOfSightAndNoneOntoOpenGround) {
    camera->object->SetPosition({0, 7, -10});
    camera->object->LookAt({});
    CreateShape(Shape::Cube, nullptr, Paint(Color::White * 0.7f), {{0, -0.5f, 0}, {80, 1, 80}});
    Draw();
    const Texture unshadowed = picture;
    const int sunny = At({}).g;

    sun->shadows = Light::Shadows::Soft;
    Draw();
    // Turning shadows on may not darken open ground, as a surface shadowing itself would.
    EXPECT_EQ(ChangedSince(unshadowed), 0);

    // Behind the camera and so out of view. The sun falls at 45 degrees, so a block 20 up and 20
    // back throws its shadow onto the origin.
    Object* cloud = CreateShape(Shape::Cube, nullptr, Paint(Green), {{0, 20, -20}, Vec3::One * 2});
    Draw();
    EXPECT_LT(At({}).g, sunny - 25);

    cloud->Get<MeshRenderer>()->castShadows = false;
    Draw();
    EXPECT_EQ(At({}).g, sunny);
}

TEST_F(Drawing, ASecondCameraTakesItsViewportOrLiesOverTheFirst) {
    constexpr int Layer = 31;
    constexpr Color Backdrop = "#ece6dd"_rgb;
    // The sun and the ambient light are put out, so the orange seen through the second camera does
    // not depend on them.
    sun->intensity = 0;
    Atmosphere* night = Place<Atmosphere>();
    night->skyLight = night->groundLight = Color::Black;
    Place<PostProcessVolume>()->saturation = 0;
    // Stands between the camera and the sphere, and would hide it if both were drawn into one view
    // with shared depth.
    CreateShape(Shape::Cube, nullptr, Paint(Green), {{0, 0, -6}, {2, 2, 0.1f}});
    CreateShape(Shape::Sphere, nullptr, Paint(Orange))->layer = Layer;

    Camera* fitting = Place<Camera>({0, 0, -10});
    fitting->cullingMask = 1u << Layer;
    fitting->order = 1;
    fitting->background = Backdrop;
    fitting->postProcessing = false;
    fitting->viewport = {0, 0.5f, 1, 0.5f};
    Draw();
    // The viewport is the upper half, rows 100 to 199. Row 150 is its middle, row 100 its lowest
    // line, and row 99 already belongs to the first camera.
    EXPECT_THAT(picture.At(80, 150), Within(Lit, Orange));
    EXPECT_THAT(picture.At(80, 100), Exactly(Backdrop));
    EXPECT_THAT(picture.At(2, 99), Exactly(Sky));

    fitting->viewport = {0, 0, 1, 1};
    fitting->overlay = true;
    Draw();
    // An overlay camera draws nothing by itself until another camera has it in its stack.
    EXPECT_EQ(CountPixels(Orange, Lit), 0);

    camera->stack.push_back(fitting);
    Draw();
    EXPECT_THAT(At({}), Within(Lit, Orange));
    // The sphere does not reach this far, so the first camera's slab must still be there beneath
    // the overlay.
    EXPECT_THAT(At({1.5f, 0, 0}), Not(Exactly(Sky)));
    // As an overlay it leaves out its own background.
    EXPECT_EQ(CountPixels(Backdrop, 0), 0);
}

TEST_F(Drawing, ATexturedSkinFollowsItsBones) {
    Mesh mesh = *MeshOf(Shape::Quad);
    // Every vertex follows both bones by half. With one at the origin at scale 1 and the other at
    // 2x at scale 5, the quad ends up centred on x and three times its size.
    mesh.skin.assign(mesh.positions.size(), {{0, 1}, {0.5f, 0.5f}});
    mesh.bindPoses.resize(2);
    const auto texture = std::make_shared<Texture>();
    texture->paint = [] {
        Texture picture(1, 8, Green.Bytes());
        // Pixels are stored from the bottom row up, so the first four of eight colour the lower
        // half.
        std::fill_n(picture.pixels.begin(), 4, Orange.Bytes());
        return picture;
    };

    for (const float x : {-3.0f, 3.0f}) {
        auto* skin = Place<SkinnedMeshRenderer>();
        skin->mesh = Share(mesh);
        skin->material = Share(Material{.texture = texture, .smoothness = 0});
        skin->bones = {Object::Create("Still"), Object::Create("Moved")};
        skin->bones[1]->SetPosition({2 * x, 0, 0});
        skin->bones[1]->SetLocalScale(5);
    }
    Draw();
    for (const float x : {-3.0f, 3.0f}) {
        EXPECT_THAT(At({x, 1, 0}), Within(Lit, Green));
        EXPECT_THAT(At({x, -1, 0}), Within(Lit, Orange));
    }
    EXPECT_THAT(At({}), Exactly(Sky));
}

TEST_F(Drawing, ACrowdOfOneMeshSharesDrawsButNotBones) {
    constexpr int Bones = 100;
    Mesh mesh = *MeshOf(Shape::Quad);
    // Each vertex hangs on the last of 100 bones, so a figure whose bones were cut short or mixed
    // up would appear in the wrong place.
    mesh.skin.assign(mesh.positions.size(), {{Bones - 1}, {1}});
    mesh.bindPoses.resize(Bones);
    const MeshPtr shared = Share(mesh);
    const int empty = Draw().drawCalls;

    constexpr float Places[] = {-4, -2, 0, 2, 4};
    for (const float x : Places) {
        auto* skin = Place<SkinnedMeshRenderer>({x, 0, 0});
        skin->mesh = shared;
        skin->material = Paint(x < 0 ? Green : Orange);
        skin->bones.assign(Bones, skin->object);
    }
    // Five figures with 500 bones between them take three draws, neither one each nor all in one,
    // although two materials are in use.
    EXPECT_EQ(Draw().drawCalls - empty, 3);
    for (const float x : Places) EXPECT_THAT(At({x, 0, 0}), Within(Lit, x < 0 ? Green : Orange));
}

TEST_F(Drawing, TextShowsFromTheFrontThroughGlassButNotThroughWalls) {
    auto* sign = Place<TextMesh>();
    sign->text = "Phở";
    sign->size = 4;
    Draw();
    const int whole = CountPixels(Color::White, 10);
    EXPECT_GT(whole, 1000);

    // Its right edge is at x = 0 and it stands nearer the camera, so it covers the left half of
    // the text.
    Object* wall = CreateShape(Shape::Quad, nullptr, Paint(Green), {{-5, 0, -1}, {10, 10, 1}});
    Draw();
    EXPECT_NEAR(CountPixels(Color::White, 10), whole / 2, whole / 6);

    wall->Get<MeshRenderer>()->material =
        Share(Material{.color = Color::Black.WithAlpha(0.5f), .transparent = true});
    Draw();
    // Under half-transparent black the covered letters must still be there, at about half
    // brightness.
    EXPECT_GT(CountPixels(Color::White * 0.55f, 16), whole / 3);

    sign->object->SetRotation(Quat::Yaw(180));
    Draw();
    EXPECT_EQ(CountPixels(Color::White, 10), 0);
}

TEST_F(Drawing, ALineHasRoundEndsAndFilledBends) {
    auto* line = Place<LineRenderer>();
    // The repeated point makes a segment without length, and so without direction, which must not
    // disturb the bend.
    line->points = {{-2, -3, 0}, {-2, 0, 0}, {-2, 0, 0}, {2, 0, 0}, {2, 3, 0}};
    line->width = 2;
    line->capVertices = line->cornerVertices = 4;
    line->material = Paint(Orange);
    Draw();
    // With a half width of 1, these lie 0.7 beyond the two ends and about 0.71 from the corners,
    // on their outer side.
    for (const Vec3 on :
         {Vec3{}, Vec3{-2, -3.7f}, Vec3{2, 3.7f}, Vec3{-2.5f, 0.5f}, Vec3{2.5f, -0.5f}}) {
        EXPECT_THAT(At(on), Within(Lit, Orange)) << on.x << " " << on.y;
    }
    // About 1.27 from the corner: a square bend would cover it, a round one does not.
    EXPECT_THAT(At({-2.9f, 0.9f, 0}), Exactly(Sky));

    // A single point has no extent, so nothing is drawn, not even the caps.
    line->points.resize(1);
    Draw();
    EXPECT_THAT(At({-2, -3, 0}), Exactly(Sky));
}

TEST_F(Drawing, TheInterfaceBlendsOverTheSceneAtAnyScreenSize) {
    Draw();
    // Changed after a first frame, so the renderer has to adapt the size of what it already set
    // up.
    Screen::Set({.width = 300, .height = 100});
    const TexturePtr icon = std::make_shared<Texture>(4, 4, Green.Bytes());
    // Interface rectangles count y from the top and the picture from the bottom, so this one
    // covers rows 50 to 99.
    Gui::Fill({200, 0, 100, 50}, Color::White.WithAlpha(0.5f));
    Gui::Picture({0, 50, 50, 50}, *icon);
    Draw();
    EXPECT_THAT(picture.At(299, 99), Within(1, Lerp(Sky, Color::White, 0.5f)));
    EXPECT_THAT(picture.At(299, 0), Exactly(Sky));
    EXPECT_THAT(picture.At(25, 25), Exactly(Green));
    // Blending a translucent fill may not make the finished picture itself translucent.
    EXPECT_TRUE(std::ranges::all_of(picture.pixels, [](Color32 p) { return p.a == 255; }));
}

}  // namespace
