/*
 * Reports the fighters of a running battle as JSON and counts the skills they start. A step
 * scheduled in the world looks for new fighters and binds a counter to their skill slots; Fighters
 * later joins those counts with each fighter's live values and its record in the death match.
 * Skills started before a fighter is first seen are not counted.
 */
#include "drive/battle_state.h"

#include "battle/logic/death_match_game_logic.h"
#include "engine/animation/animator.h"
#include "fighters/mana_controller.h"
#include "fighters/player_control.h"
#include "fighters/skill_caster.h"

#include <nlohmann/json.hpp>

namespace scrimo::drive {

// The scheduled call holds `this`, so the object must stay at its address while that call can
// still run.
BattleState::BattleState(World& world) {
    // Just ahead of the input readers and behaviour trees, which are what casts.
    world.Schedule(Phase::UiEvents, [this] { WatchNewFighters(); });
}

bool BattleState::HasEnded() {
    // Before any game logic exists, the battle counts as not ended.
    const auto* logic = FindFirst<BaseGameLogic>();
    return logic != nullptr && logic->isGameEnd;
}

void BattleState::WatchNewFighters() {
    std::erase_if(casts_, [](const auto& casts) { return !casts->fighter; });
    for (PlayerControl* fighter : PlayerControl::listAllPlayer()) {
        // One entry per fighter keeps its events from being bound twice, which would count each
        // cast double.
        if (CastsOf(*fighter) != nullptr) {
            continue;
        }
        // The handlers share ownership of the entry, so their counter stays valid after `casts_`
        // drops it or reallocates.
        const auto casts = casts_.emplace_back(std::make_shared<Casts>(Casts{fighter}));
        // Slots beyond the size of `bySlot` go uncounted, and a fighter with fewer slots leaves
        // the others at zero.
        for (std::size_t slot = 0; slot < std::min(fighter->slotSkill.size(), casts->bySlot.size()); ++slot) {
            fighter->slotSkill[slot]->eventSkillStart.Bind([casts, slot] { ++casts->bySlot[slot]; });
        }
    }
}

// Null means not watched yet: WatchNewFighters takes it as the cue to bind, Fighters as zero
// casts.
const BattleState::Casts* BattleState::CastsOf(const PlayerControl& fighter) const {
    const auto found = std::ranges::find_if(casts_, [&](const auto& casts) { return casts->fighter == &fighter; });
    return found != casts_.end() ? found->get() : nullptr;
}

nlohmann::ordered_json BattleState::Fighters() const {
    auto* logic = FindFirst<DeathMatchGameLogic>();
    auto fighters = nlohmann::ordered_json::array();
    for (const PlayerControl* fighter : PlayerControl::listAllPlayer()) {
        // Null unless the recipe holds a Template; the hero's name is then reported as empty.
        const auto* source = fighter->Object().GetRecipe().target<Template>();
        const DeathMatchPlayerModel* record = logic != nullptr ? logic->RecordOf(&fighter->Object()) : nullptr;
        const Casts* casts = CastsOf(*fighter);
        const Vec3 position = fighter->Position();
        // Lists of pairs that begin with a text become an object, in this order; the three bare
        // numbers of the position become an array.
        fighters.push_back({{"name", fighter->Name()},
                            {"hero", source != nullptr ? source->Name() : ""},
                            {"team", fighter->hitObject->m_team},
                            {"position", {position.x, position.y, position.z}},
                            {"health", fighter->hitObject->m_CurrentHealth},
                            {"maxHealth", fighter->hitObject->m_StartingHealth},
                            {"mana", fighter->manaController->curMp},
                            {"state", fighter->animator->CurrentStateName()},
                            {"usingSkill", fighter->IsUsingSkill()},
                            {"casts", casts != nullptr ? casts->bySlot : std::array<int, 2>{}},
                            {"damage", record != nullptr ? record->damage : 0},
                            {"won", record != nullptr && record->isWin}});
    }
    return fighters;
}

} // namespace scrimo::drive
