#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

class Agent;
class Camera;
class Interactable;
class Machine;

/// Turns touches, the mouse and keys into what the player does, and places the follow camera.
class PlayerControl : public Component {
public:
    static inline Ref<PlayerControl> I;

    void OnCreate() override;
    void OnBegin() override;
    void Tick() override;
    void LateTick() override;

    /// A tap on the world at that pixel.
    void Tap(Vec2 pixel);
    static void TapAgent(Agent& b);
    static void TapMachine(Machine& m);
    static void TapInteractable(Interactable& spot);
    static void TapFloor(Vec3 p);

    /// The main camera when left empty.
    Ref<Camera> cam;
    /// The interface wants the fitting room's view.
    bool closeUp = false;
    Vec3 offsetPortrait{0, 6.8f, -10.5f};
    Vec3 offsetLandscape{0, 5.2f, -8.6f};
    /// Multiplies the whole offset.
    float zoom = 1;
    /// Multiplies the height of the offset.
    float tilt = 1;
    /// The camera's heading in degrees.
    float yaw = 0;

private:
    bool Ready() const;
    void HandlePointer();
    bool HandlePinch(bool stickInUse);
    void Orbit(Vec2 drag);
    void HandleKeys();
    void HandleStick();
    void SetZoom(float next);
    /// The player has jumped far away since the camera was placed.
    bool LeftBehind() const;
    void PlaceCamera();
    void PullCameraIn();

    /// A press that began on the world.
    struct Press {
        bool down = false;
        bool dragging = false;
        Vec2 downPos;
        Vec2 lastPos;
    } press;

    /// How far apart the fingers were when the pinch began; 0 without a pinch.
    float pinchStart = 0;
    float zoomStart = 0;

    Vec3 camTarget;
    /// 0..1: how far the view has tipped down for a workout or a class.
    float dip = 0;
    /// From the player's head, after walls have pushed the camera in; negative while unknown.
    float camDist = -1;
};
