#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "catalog/net_look.h"
#include "character/look.h"
#include "platform/core/random.h"
#include "platform/scene/material.h"
#include "world/agent.h"
#include "world/fixtures.h"
#include "world/presenter.h"
#include "world/studio.h"

class GridNav;
class LineRenderer;
class Vehicle;

enum class Seat { Own, Buddy };

/// How the player comes to a venue. All but `Walk` put the player at its spawn; `Start` is silent.
enum class Arrival { Start, Teleport, Walk };

/// Somebody to bring into the world.
struct Newcomer {
    std::string name;
    Vec3 position;
    Look look;
    float muscle = 0;
    float speed = 3;
    /// The flag that says what they are; none for a gym-goer.
    bool Agent::*role = nullptr;
};

/// The gyms and the street with everybody in them. Each section names its source files.
class World : public Component {
public:
    static inline Ref<World> I;

    // Set-up, and what every topic uses (world.cpp)

    void OnCreate() override;
    void OnBegin() override;
    /// Shows the machines that the player's upgrades have bought, and hides the others.
    void ApplyUpgrades();

    /// Runs the action after that much engine time, once started.
    static Routine Later(float seconds, Action action);
    static auto Pick(const auto& list) { return Random::Pick(list); }
    /// The owner's name for it, if it has one.
    static std::string VenueName(const Venue& v);
    Venue* FindVenue(std::string_view id) const;
    /// Takes the character off its machine and out of its class, and the player also out of any
    /// queue, pool or sauna.
    void LeaveAll(Agent& a);

    MaterialPtr baseMaterial;
    int botCount = 14;

    /// In order of tier.
    std::vector<Ref<Venue>> venues;
    Ref<Venue> venue;
    /// The current venue's, taken from it on travel.
    Ref<Object> playerSpawn;
    Ref<Object> shopPoint;
    Bounds roamArea;
    Bounds mirrorArea;
    /// Of the whole scene, hidden machines included.
    std::vector<Ref<Machine>> allMachines;
    std::vector<Ref<Studio>> allStudios;
    std::vector<Ref<Agent>> allBots;
    /// Of the current venue. The bots are the first of the pool.
    std::vector<Ref<Machine>> machines;
    std::vector<Ref<Studio>> studios;
    std::vector<Ref<Agent>> bots;
    Ref<Agent> player;
    Ref<Agent> pt;

    // The frame (frame.cpp)

    void Tick() override;

    // Venues and the way between them (travel.cpp)

    void Travel(Venue& v, Arrival arrival);
    /// A paid jump. False when the player cannot pay.
    bool Teleport(Venue& v);
    void UseElevator(const Interactable& elevator);
    /// Null on the street.
    Venue* VenueAt(Vec3 p) const;

    bool onStreet = false;

    // Seats (gym/seating.cpp)

    /// Seats the character, taking it off any other machine and unseating whoever was there.
    void Occupy(Agent& e, Machine& m, Seat seat = Seat::Own);
    /// A buddy who stays behind becomes the occupant.
    void Leave(Agent& e);
    /// As `Leave`; a bot then idles for a moment.
    void Evict(Agent& e);

    /// The player's workout: when it began, its last rep, and what it has come to.
    float sitAt = 0;
    float lastTap = 0;
    int sessionReps = 0;
    float sessionKg = 0;

    // The crowd and the trainer (gym/crowd.cpp, gym/bots.cpp, gym/trainer.cpp)

    /// Thins the crowd by the number of real players who share the room.
    void AdjustBots(int realOthers);
    int BotTarget(const Venue& v) const;
    /// A house rule of the current venue: "pay", "rps", "arm" or "strict".
    bool Rule(std::string_view rule) const;
    /// Sends the trainer to see about whoever sits there. False while the trainer is busy.
    bool CallPT(Machine& m, Agent& victim, Agent* caller);
    /// Walkable if any of a few tries is.
    static Vec3 RandomPoint(const Bounds& box);

    // Contests for a machine (gym/contests.cpp)

    /// The player wants a machine that somebody holds.
    void AttackSheet(Machine& machine);
    /// A bot wants the player's.
    void RequestSheet(Agent& bot, Machine& machine);
    void CancelQueue();
    /// How many times a second a bot taps in a race.
    static float TapRate() { return Random::Range(5, 7.5f); }

    Ref<Machine> queueMachine;

    // Meeting people (people/meeting.cpp, people/flex.cpp)

    static constexpr float FlexSeconds = 3;

    void AgentSheet(Agent& b);
    void TalkKeeper(Agent& keeper);
    /// A silent flex, one made together with somebody, needs no rest and offers no picture.
    void PlayerFlex(bool silent = false);

    // Group classes (gym/classes.cpp)

    /// Null in a venue without studios.
    Studio* NextClass() const;
    /// False when the class is full.
    bool JoinClass(Agent& a, Studio& s);
    void LeaveClass(Agent& a);
    void PlayerJoin(Studio& s);

    // Characters and their looks (people/avatars.cpp, people/looks.cpp)

    static Agent& Spawn(const Newcomer& who);
    static Agent& SpawnRemote(const std::string& name, Vec3 position, const NetLook& look);
    static void RebuildRemote(Agent& a, const NetLook& look);
    void DespawnRemote(Agent* a);
    /// After any change of what the player wears.
    void RebuildPlayer();
    void TryOn(const std::vector<std::string>& ids);
    void ClearTryOn();
    static void SetPet(Agent& a, const std::string& petId);

    Look PlayerLook() const;
    static Look BotLook(int index);
    static Look RemoteLook(const NetLook& look);
    static void ApplyItem(Look& look, const CosItem& item);

    /// At most one cosmetic for each slot.
    std::vector<std::string> tryOn;

    // Pool and sauna (gym/leisure.cpp)

    void Swim(Interactable& pool);
    void Sauna(Interactable& sauna);
    /// Ends it early, without its reward.
    void StopLeisure();
    /// In the water or the steam, not merely on the way there.
    bool InLeisure() const { return leisureExit.has_value(); }

    // The walking guide (street/guide.cpp)

    void GuideTo(Venue& v);
    void GuideToShop(int shop);
    void ResumeGuide();
    void StopGuide();
    bool Guiding() const { return guide.name.has_value(); }
    /// The way from a to b on the grid; straight to b in a scene without a grid.
    static std::vector<Vec3> NavPath(Vec3 a, Vec3 b);

    // Street life (street/street_life.cpp, street/traffic.cpp, street/filmers.cpp)

    std::vector<Ref<Vehicle>> vehicles;
    /// In the order of the shops, leaving out a shop without a keeper's spot: the k-th keeper
    /// stands in the k-th shop only while no shop before it lacks one.
    std::vector<Ref<Agent>> keepers;
    std::vector<Ref<Agent>> walkers;
    std::vector<Ref<Agent>> tiktokers;

private:
    // world.cpp
    Venue& StartVenue() const;
    void ListenToGame();
    void InitStreet();
    void RebuildGrid(GridNav& grid);
    void ListMachines();
    /// Says the line after a while, if the speaker is still there.
    static void SayLater(Agent& speaker, float delay, std::string line);
    /// The active bots within reach of the player who look up from what they are doing.
    std::vector<Agent*> Onlookers(float reach) const;

    // frame.cpp
    void MarkHealth();
    void StreetTick(float dt);
    void HandOverQueuedMachine();
    void CountCrowdReps(float dt);
    void CheckMembership();

    struct Health {
        int frameN = 0;
        float okTimer = 0;
        bool okMarked = false;
    } health;
    float passCheck = 0;

    // travel.cpp
    void TrackZones();
    void BlockEntry(Venue& at);
    void RideElevator(std::string_view target);
    void RideUp();
    void RideDown();
    static void ApplySky(Color sky);

    struct Zone {
        Ref<Venue> venue;
        Bounds floor;
    };
    std::vector<Zone> zones;
    std::vector<Ref<Interactable>> elevators;
    /// Where a refused player is put back.
    Vec3 lastOutside;
    float blockUntil = 0;

    // gym/seating.cpp
    void StepOff(Agent& e);
    void Vacate(Machine& m);
    /// A bot takes the seat and trains for that long.
    void SeatBot(Agent& b, Machine& m, float seconds, Seat seat = Seat::Own);
    /// How long a bot trains on a machine that it has had to wait or contend for.
    static float WonTurnSeconds() { return Random::Range(12, 20); }
    /// No machine is reserved for the character or waited for by it any more.
    void DropClaims(const Agent& a);

    // gym/crowd.cpp
    void ResetCrowd();
    void BringCrowd();
    void SeatCrowd();
    void ActivateBots(int count);
    void Dismiss(Agent& b);
    static Vec3 RandomIn(const Bounds& box);
    /// On the ground, within a step or two of the point.
    static Vec3 Around(const Object& point);

    // gym/bots.cpp
    void BotTick(Agent& b, float dt);
    void BotThink(Agent& b);
    void ChooseMachine(Agent& b);
    void ReachReserved(Agent& b, Machine& m);
    void AskPlayer(Agent& b, Machine& m);
    void WaitForPlayer(Agent& b, float dt);
    void Challenge(Agent& b, Machine& m, Agent* holder);
    void SettleChallenge(Agent& b, Machine& m, Agent& holder);
    void Wander(Agent& b, float draw);
    static void StartScrolling(Agent& b);
    static void StartWaiting(Agent& b);

    float lastDuel = -99;

    // gym/trainer.cpp
    void PTTick(float dt);
    void Judge(Machine& m, Agent* victim, Agent* caller);
    bool StillWaiting(const Agent& caller) const;
    /// Has not lifted for too long, or sits there with a phone.
    bool Idling(const Agent& a) const;

    // gym/contests.cpp
    enum class Side { Attacking, Defending };

    void RemoteAttackSheet(Machine& m);
    Opt QueueOption(Agent& holder, Machine& m);
    void PayFor(Machine& m, Agent& holder);
    void AskToShare(Machine& m, Agent& holder);
    /// Sends the bot on its way, and tells whether the machine is still the player's to give.
    bool EndRequest(Machine& m, Agent& b);
    void Yield(Machine& m, Agent& b);
    void ShareWith(Machine& m, Agent& b);
    Opt RpsOption(Agent& foe, Machine& m, Side side);
    Opt WrestlingOption(Agent& foe, Machine& m, Side side);
    std::function<void(bool)> Verdict(Agent& foe, Machine& m, Side side);
    void Resolve(bool win, Agent& foe, Machine& m, Side side);

    // gym/classes.cpp
    void ListStudios();
    void UpdateStudios();
    void Announce(Studio& s);
    void EndClass(Studio& s);

    // gym/leisure.cpp
    void StartLeisure(const Interactable& spot, Routine stay);
    void EndLeisure();
    /// Off the machine, out of the class and the queue, and standing still.
    void LeisureLeave();
    Routine Visit(Vec3 standAt, Routine stay);
    Routine SwimRoutine(Ref<Interactable> pool);
    Routine SaunaRoutine(Ref<Interactable> sauna);
    /// Full stamina, the drink's buff, and the day's Whey the first time.
    static void Reward(const std::string& key, const std::string& what, const char* buff,
                       float buffSeconds);

    RoutineHandle leisure;
    /// Where the player comes out; set only while in the water or the steam.
    std::optional<Vec3> leisureExit;
    std::vector<Ref<Interactable>> relaxSpots;

    // people/cast.cpp
    void SpawnPlayer(Vec3 at);
    void SpawnBots(Vec3 at);
    void SpawnStaff(const Venue& start);
    void SpawnKeepers(const Street& street);

    // people/looks.cpp
    /// What the player wears, and after it what is being tried on.
    std::vector<std::string> ShownItems() const;
    static Look Dressed(Look look, std::span<const std::string> ids);
    static Look StreetLook(bool female);

    // people/avatars.cpp
    void ApplyPlayerStyle();
    static Pose WornPose();
    static void StyleRemote(Agent& a, const NetLook& look);
    static void DressMannequins(const Venue& v);
    static void Dress(std::span<const Ref<Object>> spots, int firstBundle);

    // people/meeting.cpp, people/flex.cpp
    void RemoteSheet(Agent& other);
    void GymGoerSheet(Agent& bot);
    void InstructorSheet(Agent& b);
    void PassingWord(Agent& b);
    Opt CoachingOption(Agent& pupil);
    /// One sentence on what the character is doing.
    static std::string Doing(const Agent& a);

    /// By the pupil's object id, when it may be coached again.
    std::map<int, float> coachCd;
    float flexCd = 0;

    // people/celebration.cpp
    void OnLevelUp(int level);
    void Evolve(int form);
    void OnStreakUp(int days);

    int playerForm = 0;

    // street/guide.cpp
    std::vector<Vec3> SetOut();
    std::vector<Vec3> RouteToStreet() const;
    void StartGuide(std::string name, std::vector<Vec3> points, Action done);
    void FinishGuide();
    void GuideTick();

    struct Guide {
        std::optional<std::string> name;
        std::vector<Vec3> pts;
        Action done;
        Ref<LineRenderer> line;
        Ref<Object> beacon;
    } guide;

    // street/street_life.cpp
    void BuildStreetLife(const Street& street);
    void SpawnWalkers(const Street& street);
    void ShopTick(const Street& street, Vec3 p);
    void OfferPrompt(Vec3 p, Ref<Agent> keeper);
    void StreetLifeTick(const Street& street, Vec3 p, float dt);
    void Remark(Vec3 p);

    struct StreetLife {
        /// Active for as long as the street is alive.
        Ref<Object> traffic;
        float check = 0;
        bool on = true;
        float praiseT = 0;
        int inShop = -1;
    } life;

    // street/traffic.cpp
    void SpawnTwoWheeler(const Street& street, int index);
    void SpawnCar(const Street& street, int index);

    // street/filmers.cpp
    void SpawnFilmers(const Street& street);
    void TikTokSheet(Agent& filmer);
    Routine DanceWith(Ref<Agent> filmer);

    RoutineHandle dance;
};
