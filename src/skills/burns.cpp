/*
 * Sets struck fighters on fire and remembers, for each cast, whose flames still burn. Ignite first
 * drops the burns that are over, then looks for the victim among the rest.
 */
#include "skills/burns.h"

#include "fighters/visuals/fighter_visuals.h"
#include "skills/skill.h"

namespace scrimo {

SceneObject* SetOnFire(HitAbleObject& victim, const Template& templateFxBurn) {
    const auto* fighter = victim.Get<PlayerControl>();
    if (fighter == nullptr) {
        return nullptr;
    }
    if (auto* tint = victim.Get<SetEmissionColor>()) {
        tint->BurnColorEffect();
    }
    SceneObject& hips = *fighter->playerHip;
    return SpawnBattleObject(templateFxBurn, hips.Position(), {}, &hips);
}

void Burns::Ignite(HitAbleObject& victim, const Template& templateFxBurn) {
    std::erase_if(dictPlayerBurnFx, [](const Burn& burn) { return !burn.flames || !burn.flames->IsActive(); });
    const bool isBurning =
        std::ranges::any_of(dictPlayerBurnFx, [&victim](const Burn& burn) { return burn.victim == &victim; });
    // A victim that still burns has its colour effect started again, but gets a default Template
    // instead of the flames.
    if (SceneObject* flames = SetOnFire(victim, isBurning ? Template() : templateFxBurn)) {
        dictPlayerBurnFx.push_back({victim, flames});
    }
}

} // namespace scrimo
