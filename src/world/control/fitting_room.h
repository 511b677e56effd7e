#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

class Agent;
class Camera;
class Chibi;
class MeshRenderer;
class Pet;

/// A second camera that sees the player alone: on a pedestal above the wardrobe's sheet, with any
/// pet, or over the scene for the share picture. It also knows what could block the follow camera.
class FittingRoom : public Component {
public:
    static inline Ref<FittingRoom> I;

    /// The layer that only its camera needs to draw.
    static constexpr int Layer = 31;

    enum class Mode { Off, Fitting, Share };

    void OnCreate() override { I = this; }

    /// Once a frame, from player control, after the follow camera is placed.
    void Tick(Camera& main, Agent& player, float sheetTopFrac);

    /// How far it is from the head towards the camera before something tall or overhead.
    float ClearDistance(Vec3 head, Vec3 camPos);

    /// The share card sets `Share` while it takes its picture; the close-up needs no setting.
    Mode mode = Mode::Off;

private:
    void Ensure(const Camera& main);
    void FrameForShare(Vec3 middle, float height);
    void FrameCloseUp(Vec3 middle, float height, float sheetTopFrac);
    void TurnOff(Camera& main, Agent& player);
    void SetLayer(Agent& player, int layer);
    void ShowPet(Pet* pet);
    void SetOverlay(Camera& main, bool on);
    void Scan();

    Ref<Camera> fit;
    /// Carries the close-up's plain background on around the sheet.
    Ref<Camera> backdrop;
    Ref<Object> pedestal;
    Ref<Pet> shownPet;
    bool layered = false;
    Ref<Chibi> layeredFor;
    std::vector<Ref<MeshRenderer>> overhead;
    /// `overhead` has been filled.
    bool scanned = false;
};
