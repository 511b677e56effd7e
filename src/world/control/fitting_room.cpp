/*
 * Runs a second camera that shows the player either close up on a pedestal or as an overlay for
 * the share picture. Each frame `Tick` creates what is missing, chooses between the two views or
 * neither, and moves the player and any pet onto a layer of their own, which is the only one this
 * camera draws. Turning off undoes the layers, the overlay and the pet's spot. Apart from that,
 * `ClearDistance` tells the follow camera how near it must come to avoid tall or overhead meshes.
 */
#include "world/control/fitting_room.h"

#include <optional>

#include "character/chibi.h"
#include "platform/core/clock.h"
#include "platform/scene/camera.h"
#include "platform/scene/renderers.h"
#include "world/agent.h"
#include "world/control/player_control.h"
#include "world/fixtures.h"
#include "world/people/pet.h"

namespace {

constexpr float FieldOfView = 30;
constexpr float ShortestFigure = 1.4f;
/// How far above the look point the camera stands, per metre of what it frames.
constexpr float Rise = 0.12f;
/// In halves of the share picture's height: how tall the figure is, and how far above the centre.
constexpr float ShareHeight = 0.6f;
constexpr float ShareMiddle = 0.29f;
constexpr float SwayDegrees = 35;
constexpr float SwayRate = 0.9f;
constexpr Color Backdrop = "#ece6dd"_rgb;
/// The height of its middle. Any higher, and it would swallow an aura's ring.
constexpr float PedestalY = -0.015f;
/// A pet sits on the pedestal this far from the player's feet, and nearly faces the camera.
constexpr Vec3 PetSpot{-0.82f, 0, -0.25f};
constexpr float PetYaw = 160;

constexpr float OverheadMargin = 0.175f;

// Half the view's height at a distance of 1. For 30 degrees it is tan 15, about 0.268.
float HalfViewSlope() {
    return std::tan(FieldOfView / 2 * Deg2Rad);
}

Camera* AddCamera(std::string name, std::uint32_t layers, int order) {
    Camera* camera = Object::Create(std::move(name))->Add<Camera>();
    camera->cullingMask = layers;
    camera->background = Backdrop;
    camera->order = order;
    camera->postProcessing = false;
    camera->SetEnabled(false);
    return camera;
}

void PutOnLayer(Object& whole, int layer) {
    whole.ForEach([=](Object& part) { part.layer = layer; });
}

bool IsOverhead(const MeshRenderer& renderer) {
    const Bounds& box = renderer.WorldBounds();
    // Being raised or being tall is enough to count. Only a box that is both low and short is
    // passed over here.
    if (box.Min().y <= Overhead::RaisedAbove && box.Size().y <= Overhead::TallerThan) return false;
    if (std::max(box.Size().x, box.Size().z) >= Overhead::BuildingLength) return false;

    const Object& object = *renderer.object;
    // Characters move about and are no scenery, so nothing that belongs to an agent may push the
    // camera in.
    return object.layer != FittingRoom::Layer && !object.GetInParents<Agent>();
}

}  // namespace

void FittingRoom::Tick(Camera& main, Agent& player, float sheetTopFrac) {
    // Comes first because `TurnOff` uses the cameras and the pedestal as well.
    Ensure(main);
    const bool sharing = mode == Mode::Share;
    if (!sharing && !PlayerControl::I->closeUp) return TurnOff(main, player);

    SetLayer(player, Layer);
    SetOverlay(main, sharing);
    fit->SetEnabled(true);
    backdrop->SetEnabled(!sharing);
    pedestal->SetActive(!sharing);
    ShowPet(sharing ? nullptr : player.pet.Get());

    const float height = std::max(player.chibi->Height(), ShortestFigure);
    if (sharing) return FrameForShare(player.Above(height / 2), height);

    FrameCloseUp(player.Above(height / 2), height, sheetTopFrac);
    pedestal->SetPosition(VecExt::With(player.Position(), {.y = PedestalY}));
    if (shownPet) {
        shownPet->spot = player.Position() + PetSpot;
        shownPet->object->SetRotation(Quat::Yaw(PetYaw));
    }
    // The sway runs from 145 to 215 degrees and takes about 7 seconds. It uses unscaled time, so
    // it does not depend on the game's time scale. Training and flexing keep their own rotation.
    if (!player.Training() && player.flexT <= 0) {
        player.object->SetRotation(
            Quat::Yaw(180 + SwayDegrees * std::sin(SwayRate * Time::Unscaled())));
    }
}

void FittingRoom::Ensure(const Camera& main) {
    if (fit) return;

    // With an empty mask it draws no objects, only its background. Its order puts it after the
    // main camera and before `fit`, so the figure lands on top of it.
    backdrop = AddCamera("Phong nen", 0, main.order + 1);
    backdrop->antiAliasing = false;

    // The shift has to be unsigned, since layer 31 is the top bit.
    fit = AddCamera("Camera Thu Do", 1u << Layer, main.order + 2);
    fit->fieldOfView = FieldOfView;
    fit->nearClip = 0.1f;
    fit->farClip = 80;
    fit->antiAliasing = main.antiAliasing;

    pedestal =
        Chibi::Part(nullptr, {Shape::Cylinder, {}, {2.4f, 0.04f, 2.4f}, {"#d3cbbf"_rgb, 0.25f}});
    pedestal->name = "Buc thu do";
    pedestal->layer = Layer;
    pedestal->SetActive(false);
}

// The figure stands between the card's texts below it and the logo and date above it.
void FittingRoom::FrameForShare(Vec3 middle, float height) {
    // For a height of 1.8 this gives about 11.2. Half the view is then 3 high, and 1.8 is 0.6 of
    // that.
    const float distance = height / (ShareHeight * HalfViewSlope());
    // Looking below the middle moves the figure up in the picture. In the same example the look
    // point drops by 0.87, which is 0.29 of half the view.
    const Vec3 lookPoint = middle + Vec3::Down * (ShareMiddle * HalfViewSlope() * distance);
    fit->viewport = {0, 0, 1, 1};
    fit->object->SetPosition(lookPoint + Vec3{0, Rise, -1} * distance);
    fit->object->LookAt(lookPoint);
}

void FittingRoom::FrameCloseUp(Vec3 middle, float height, float sheetTopFrac) {
    // A sheet that reaches 0.8 of the way up is treated as 0.7, so the figure keeps at least 0.3
    // of the screen.
    const float bottom = Clamp(sheetTopFrac, 0.25f, 0.7f);
    fit->viewport = {0, bottom, 1, 1 - bottom};
    // The camera stands about 2.6 heights away, where the view is about 1.39 heights tall, so the
    // figure fills some 72 percent of it.
    fit->object->SetPosition(middle + Vec3{0, Rise, -1 / (1.44f * HalfViewSlope())} * height);
    fit->object->LookAt(middle);
}

void FittingRoom::TurnOff(Camera& main, Agent& player) {
    SetOverlay(main, false);
    fit->SetEnabled(false);
    backdrop->SetEnabled(false);
    pedestal->SetActive(false);
    ShowPet(nullptr);
    // Skipped once the player is back on layer 0, so the parts are not walked every frame.
    if (layered) SetLayer(player, 0);
}

void FittingRoom::SetLayer(Agent& player, int layer) {
    // A new `chibi` brings parts that are not on the layer yet, so the same player is done again
    // when it changes.
    if (layer == Layer && layeredFor == player.chibi) return;

    PutOnLayer(*player.object, layer);
    layered = layer == Layer;
    layeredFor = layered ? player.chibi : nullptr;
}

// A pet is no child of its owner, so it comes into the close-up and leaves it by itself.
void FittingRoom::ShowPet(Pet* pet) {
    if (shownPet == pet) return;

    // The previous pet is released before the new one is taken, so at most one pet is held on the
    // layer.
    if (shownPet) {
        PutOnLayer(*shownPet->object, 0);
        shownPet->spot.reset();
    }
    shownPet = pet;
    if (pet) PutOnLayer(*pet->object, Layer);
}

// As an overlay it alone draws the player.
void FittingRoom::SetOverlay(Camera& main, bool on) {
    // Runs on each call, ahead of the early return below, so the mask is right for whichever main
    // camera is passed in.
    main.SetDraws(Layer, !on);
    if (std::exchange(fit->overlay, on) == on) return;

    // Erasing first keeps `fit` from being on the stack twice.
    std::erase(main.stack, fit);
    if (on) main.stack.push_back(fit);
}

// Runs once, on the first `ClearDistance`, so overhead meshes must be running by then to be
// considered.
void FittingRoom::Scan() {
    scanned = true;
    for (MeshRenderer* renderer : MeshRenderer::AllRunning()) {
        if (IsOverhead(*renderer)) overhead.push_back(renderer);
    }
}

float FittingRoom::ClearDistance(Vec3 head, Vec3 camPos) {
    if (!scanned) Scan();

    float clear = Distance(head, camPos);
    // With the camera on the head there is no direction to divide out.
    if (clear < 0.01f) return clear;

    const Ray ray{head, (camPos - head) / clear};
    for (const MeshRenderer* renderer : overhead) {
        // The list is kept between frames, so a renderer may have been destroyed or switched off
        // since the scan.
        if (!renderer || !renderer->Running()) continue;

        const std::optional<float> hit =
            renderer->WorldBounds().Grown(OverheadMargin).Intersect(ray);
        // An empty optional compares less than any number, so a miss fails this test too. Hits
        // right at the head are ignored, or a box around it would pull the camera all the way in.
        if (hit > 0.05f) clear = std::min(clear, *hit);
    }
    return clear;
}
