#pragma once

#include <string>
#include <vector>

#include "support/dice.h"

/// Spoils JSON documents, mostly in ways that still parse.
class Mutator : public Dice {
public:
    using Dice::Dice;

    /// With up to two faults of any kind.
    std::string Spoiled(std::string text);
    std::string Any(const std::vector<std::string>& documents) { return Spoiled(Pick(documents)); }
    /// With that many values replaced by odd ones of their own kind, so that it is still read.
    std::string Bent(std::string text, int values);

private:
    void Bend(std::string& text);
};
