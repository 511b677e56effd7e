/*
 * Turns a 64-bit counter into pseudo-random numbers, points and rotations. Each draw adds a fixed
 * step to the state and scrambles a copy of it, so a sequence depends on the seed alone. The
 * `Random` functions draw from one shared generator, and seeding replaces its state.
 */
#include "platform/core/random.h"

#include <random>

namespace {

SeededRandom& Shared() {
    static SeededRandom generator{std::random_device{}()};
    return generator;
}

}  // namespace

std::uint64_t SeededRandom::NextBits() {
    state += 0x9E3779B97F4A7C15;
    std::uint64_t bits = state;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int SeededRandom::Next() {
    return static_cast<int>(NextBits() >> 33);
}

int SeededRandom::Next(int bound) {
    // Scales the top 32 bits by the bound and keeps the upper half: a draw of 0x80000000 with
    // bound 6 gives 3. A negative bound counts as 0, yet still uses up a draw.
    return static_cast<int>((NextBits() >> 32) * std::max(bound, 0) >> 32);
}

double SeededRandom::NextDouble() {
    // A double holds 53 bits exactly, so the result never rounds up to 1.
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

float SeededRandom::NextFloat() {
    return static_cast<float>(NextBits() >> 40) * 0x1p-24f;
}

void Random::Seed(std::int64_t seed) {
    Shared() = SeededRandom(seed);
}

float Random::Value() {
    return Shared().NextFloat();
}

bool Random::Chance(float probability) {
    return Value() < probability;
}

float Random::Range(float low, float high) {
    return low + (high - low) * Value();
}

int Random::Int(int low, int high) {
    return low + Shared().Next(high - low);
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        // Points outside the sphere are redrawn, so the number of draws varies. Braces evaluate
        // left to right, which keeps the sequence fixed for a seed.
        const Vec3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
        if (point.SqrLength() <= 1) return point;
    }
}

Quat Random::Rotation() {
    const float share = Value();
    const float first = Range(0, 2 * Pi);
    const float second = Range(0, 2 * Pi);
    const float a = std::sqrt(1 - share);
    const float b = std::sqrt(share);
    return {a * std::sin(first), a * std::cos(first), b * std::sin(second), b * std::cos(second)};
}
