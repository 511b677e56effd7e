#pragma once

#include <string>
#include <vector>

#include "catalog/records.h"
#include "platform/core/geometry.h"
#include "platform/scene/object.h"

class Agent;

/// The room of a group class, somewhere under its venue's object. Its class is held once in every
/// game hour, and its times are game minutes.
class Studio : public Component {
public:
    void OnCreate() override { taken.assign(spots.size(), nullptr); }

    std::string Title() const;
    std::string Room() const;
    std::string Coach() const;

    /// Zero or less while the class runs.
    float MinutesUntil() const;
    bool Running() const;
    /// The door opens a little before the class begins.
    bool CanJoin() const;
    /// 0..1 through the running class.
    float Progress() const;
    float RealSecondsLeft() const;
    /// When the running or coming class begins: "19:20".
    std::string StartText() const;

    /// How many spots are taken.
    int Count() const;
    bool Full() const;
    bool Contains(Vec3 p) const { return area.ContainsFlat(p); }
    /// The index of the spot that the agent holds from now on, or -1 when all are taken.
    int Join(Agent& agent);
    void Leave(const Agent& agent);

    ClassKind kind = ClassKind::Zumba;
    /// Each is the catalog's when left empty.
    std::string title;
    std::string room;
    std::string coach;
    Ref<Object> instructorSpot;
    /// Where everybody is sent when the class ends.
    Ref<Object> door;
    std::vector<Ref<Object>> spots;
    Bounds area;

    Ref<Agent> instructor;
    /// By spot.
    std::vector<Ref<Agent>> taken;
    bool wasRunning = false;
    bool announced = false;
};
