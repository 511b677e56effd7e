#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

#include "platform/core/math.h"

/// SplitMix64. A seed gives the same sequence on every device, which the day's missions and shop
/// and the week's rivals rely on.
class SeededRandom {
public:
    explicit SeededRandom(std::int64_t seed) : state(static_cast<std::uint64_t>(seed)) {}

    /// Uniform in [0, 2^31).
    int Next();
    /// Uniform in [0, bound); 0 when the bound is not positive.
    int Next(int bound);
    /// Uniform in [0, 1).
    double NextDouble();
    float NextFloat();

private:
    std::uint64_t NextBits();

    std::uint64_t state;
};

/// Folds an ASCII text into a seed: seed * 31 + character for each, wrapping at 32 bits.
constexpr int SeedFromText(int start, std::string_view text) {
    auto seed = static_cast<std::uint32_t>(start);
    for (const unsigned char character : text) seed = seed * 31 + character;
    return static_cast<int>(seed);
}

/// The game's shared generator, seeded by the system unless `Seed` is called. Main thread only.
namespace Random {

void Seed(std::int64_t seed);

/// Uniform in [0, 1).
float Value();
bool Chance(float probability);
/// Uniform in [low, high).
float Range(float low, float high);
/// A whole number, uniform in [low, high).
int Int(int low, int high);
Vec3 InsideUnitSphere();
Quat Rotation();

/// One entry of a list that is not empty.
auto Pick(const auto& list) {
    return std::begin(list)[Int(0, static_cast<int>(std::size(list)))];
}

template <class T>
T Pick(std::initializer_list<T> list) {
    return list.begin()[Int(0, static_cast<int>(list.size()))];
}

}  // namespace Random
