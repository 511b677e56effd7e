/*
 * Hands out slots whose generation counts tell a `Ref` whether its target still lives; vacated
 * slots are reused.
 */
#include "platform/core/ref.h"

namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> vacant;
};

Slots& TheSlots() {
    static Slots* const slots = new Slots;
    return *slots;
}

}  // namespace

Trackable::Trackable() {
    Slots& slots = TheSlots();
    if (slots.vacant.empty()) {
        slots.vacant.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(0);
        // Growing the vector may move its array, so the pointer is renewed.
        generations = slots.generations.data();
    }
    slot = slots.vacant.back();
    slots.vacant.pop_back();
    generation = generations[slot];
}

void Trackable::Expire() {
    // The destructor may follow an earlier call; vacating twice would give two objects one slot.
    if (!Alive()) return;
    ++generations[slot];
    TheSlots().vacant.push_back(slot);
}
