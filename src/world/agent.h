#pragma once

#include <string>
#include <vector>

#include "catalog/records.h"
#include "character/pose.h"
#include "platform/core/signal.h"
#include "platform/scene/object.h"

class Chibi;
class Machine;
class Pet;
class Studio;

/// What a character is busy with. The crowd, the classes and the contests move it on.
enum class AState { Idle, Walking, Using, Requesting, Queue, WaitPT, InClass, Busy };

/// Whether a spoken line also goes to the chat log.
enum class Logged { No, Yes };

/// One character of the world, whoever drives it: it walks, poses, speaks and glows.
class Agent : public Component {
public:
    static constexpr float SpeechSeconds = 3.6f;
    /// The cosmetics that stand for having none.
    static constexpr char NoPet[] = "pet_none";
    static constexpr char NoEffect[] = "fx_none";

    /// On the grid and over a floor.
    static bool CanStand(Vec3 p);
    static Pose PoseFor(MType type);

    void Tick() override;

    Vec3 Position() const { return object->Position(); }
    /// That many metres above its feet.
    Vec3 Above(float height) const { return Position() + Vec3::Up * height; }
    /// In the scene now: neither gone nor resting in the bot pool.
    bool Present() const { return object->ActiveInScene(); }
    bool IsBot() const { return !isPlayer && !isRemote; }
    /// On a machine or in a class.
    bool Training() const { return machine || studio; }

    bool Moving() const { return !path.empty(); }
    /// Finds the way and walks it. Any other walk, and steering, drops it with its arrival.
    void MoveTo(Vec3 target, Action arrival = {});
    /// With no points it arrives at once, and any walk goes on.
    void FollowPath(std::vector<Vec3> points, Action arrival = {});
    void Stop();
    /// Where a remote player says it is.
    void NetMove(Vec3 target);
    void FaceTo(Vec3 p);
    /// Takes the point's position and rotation, and stays at its height.
    void StandOn(const Object& point);

    /// Enters a state that lasts that many seconds.
    void Become(AState next, float seconds);
    /// Is busy in that pose for good.
    void HoldPose(Pose pose);

    void Say(const std::string& text, float seconds = SpeechSeconds, Logged logged = Logged::Yes);
    void ClearBubble() { bubbleT = 0; }

    void SetAura(int tier);

    std::string displayName;
    bool isPlayer = false;
    bool isPT = false;
    bool isInstructor = false;
    bool isRemote = false;
    bool isShopkeeper = false;
    bool isStreet = false;
    bool hideName = false;
    int streak = 0;

    // A remote player's id in the room and the yaw that it last reported.
    int netId = 0;
    float netRy = 0;

    // Looks
    Ref<Chibi> chibi;
    Ref<Pet> pet;
    std::string petId = NoPet;
    std::string effect = NoEffect;
    Pose flexPose = Pose::Flex;
    int aura = 0;

    // Movement
    float speed = 3;
    /// Steering for the next `Tick`, which uses it up.
    Vec3 driveDir;
    /// The height at which it stays while not walking.
    float baseY = 0;

    // Activity
    AState state = AState::Idle;
    float timer = 0;
    /// Only `World::Occupy` and `World::Leave` change these two.
    Ref<Machine> machine;
    bool isBuddy = false;
    Ref<Studio> studio;
    /// Sits on the machine with a phone instead of training.
    bool lazy = false;
    bool swimming = false;
    /// Seconds left in the flex pose.
    float flexT = 0;
    /// The player's rep: a lift sets it, and it drives the exercise as it decays.
    float pulse = 0;
    /// The player's pedalling in a Spin class; negative for none.
    float drive = -1;

    // The crowd
    /// The machine that a bot has asked the player for, and its seconds of patience.
    Ref<Machine> reqMachine;
    float queueT = 0;
    /// The trainer is on an errand.
    bool busy = false;
    /// Seconds since a training bot's last counted rep.
    float repAcc = 0;

    std::string bubble;
    float bubbleT = 0;

private:
    bool Steer(float dt);
    bool WalkPath(float dt);
    float Pace() const;
    Pose RestingPose(float dt);
    float PoseDrive(Pose pose) const;
    void Settle(float dt);
    void Glow(float dt);

    std::vector<Vec3> path;
    std::size_t pathI = 0;
    Action onArrive;
    float auraT = 0;
    Ref<Object> auraRing;
};

/// Turns the object the fraction k of the way to a heading on the ground, if it has one.
void TurnToward(Object& object, Vec3 heading, float k);
