/*
 * Gives each live object a slot and a generation count, and raises that count on expiry so that
 * older handles stop matching.
 */
#include "engine/scene/ref.h"

#include <boost/core/demangle.hpp>

namespace {
constinit std::vector<std::uint32_t> freeSlots;
}

constinit std::vector<std::uint32_t> Referable::generations;

void EmptyHandle::raise(const std::type_info& type) {
    throw EmptyHandle("used an empty handle to " + boost::core::demangle(type.name()));
}

Referable::Referable() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(0);
    }
    life = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Referable::~Referable() {
    expire();
}

void Referable::expire() {
    // Without this, the destructor after an explicit expire would free the slot twice, and two
    // later objects would share it.
    if (isDestroyed())
        return;
    ++generations[life.slot];
    freeSlots.push_back(life.slot);
}
