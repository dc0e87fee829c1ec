/*
 * Gives out the lighting of the atmosphere that the world's `Latest` yields, or a default
 * `Lighting` without one.
 */
#include "engine/render/atmosphere.h"

#include "engine/render/latest.h"

namespace scrimo {

Lighting Atmosphere::Current() {
    const Atmosphere* current = PerWorld<Latest<Atmosphere>>().Get();
    return current != nullptr ? current->lighting : Lighting{};
}

void Atmosphere::OnEnable() { PerWorld<Latest<Atmosphere>>().Add(*this); }

} // namespace scrimo
