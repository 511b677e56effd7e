#pragma once

#include <string>

#include "catalog/records.h"
#include "ui/kit.h"

class Studio;

/// The body of the class panel, from when the player takes a spot until they leave it: a countdown,
/// then the game of that kind of class for as long as the class runs.
class ClassGame : public Element {
public:
    /// The game of that kind, not yet started, as the last child of the panel.
    static ClassGame* Make(Element* panel, ClassKind kind);

    /// Keeps the panel's info line up to date as well.
    Routine Run(Ref<Studio> studio, Ref<Label> info);

    float Score() const { return classScore; }

protected:
    /// What one good beat, or one second of good rhythm, is worth.
    struct Pay {
        float co;
        int wheyEvery;
    };

    virtual void Build() = 0;
    /// One frame of the class. Returns what the info line says between score and time.
    virtual std::string Step(const Studio& studio) = 0;

    static bool PayStamina(float cost);
    void ClassReward(Pay pay);
    /// This frame was in rhythm: it scores, and each full second of such frames is rewarded.
    void KeepRhythm(Pay pay);

    float classScore = 0;

private:
    Routine WaitStart(Ref<Studio> studio, Ref<Label> info);
    /// Empties it for what is to fill it next, and returns it.
    Element* ClearClassBody();

    int classHits = 0;
    float unpaidSeconds = 0;
};
