#include "platform/canvas/layout.h"

namespace {

/// The length of one unit of weight, once those whose share is below their minimum have that.
float FlexUnit(std::span<const Demand> demands, float room) {
    float unit = room;
    for (std::size_t round = 0; round <= demands.size(); ++round) {
        float left = room;
        float weight = 0;
        for (const Demand& demand : demands) {
            if (demand.flexible <= 0) continue;

            if (round > 0 && demand.flexible * unit < demand.min) {
                left -= demand.min;
            } else {
                weight += demand.flexible;
            }
        }
        if (weight == 0) return 0;
        unit = left / weight;
    }
    return unit;
}

}  // namespace

Demand Demand::With(const Sizing& sizing, int axis) const {
    const bool x = axis == 0;
    const float least = std::max(min, (x ? sizing.minW : sizing.minH).value_or(0));
    const float wanted = (x ? sizing.prefW : sizing.prefH).value_or(preferred);
    const float most = (x ? sizing.maxW : sizing.maxH).value_or(wanted);
    return {.min = least,
            .preferred = std::max(least, std::min(wanted, most)),
            .flexible = (x ? sizing.flexW : sizing.flexH).value_or(flexible)};
}

std::vector<float> Distribute(std::span<const Demand> demands, float length) {
    float spare = length;
    float wanted = 0;
    for (const Demand& demand : demands) {
        spare -= demand.min;
        if (demand.flexible <= 0) wanted += demand.preferred - demand.min;
    }

    const float granted = wanted > 0 ? spare / wanted : 1;
    std::vector<float> sizes;
    for (const Demand& demand : demands) {
        sizes.push_back(demand.flexible > 0 ? 0 : Lerp(demand.min, demand.preferred, granted));
        length -= sizes.back();
    }

    const float unit = FlexUnit(demands, length);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const Demand& demand = demands[i];
        if (demand.flexible > 0) sizes[i] = std::max(demand.min, demand.flexible * unit);
    }
    return sizes;
}
