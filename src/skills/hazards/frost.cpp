/*
 * Turns contact with a cloud into a cage that freezes one fighter and hurts it over time. The
 * cloud spawns the cage, parents it to the fighter and passes on caster, strength and duration.
 * From then on the cage ends in one of three ways: its timer runs out, the fighter gets free of
 * the frost, or the cage is disabled. The target handle and the visible ice block together tell
 * whether it is still whole.
 */
#include "skills/hazards/frost.h"

#include "core/util/handle_list.h"
#include "engine/scene/pool.h"
#include "skills/skill.h"

namespace scrimo {

void FrostBreath::SetCaster(PlayerControl& casterVal, float duration) {
    caster = casterVal;
    frostDuration = duration;
}

void FrostBreath::OnFrame() {
    for (PlayerControl* fighter : checkHit->Holding<PlayerControl>()) {
        if (caster && !caster->IsSameTeam(*fighter) && !fighter->IsDie() && !fighter->isGod &&
            !Holds(listFrostPlayer, *fighter)) {
            Cage(*fighter);
        }
    }
}

void FrostBreath::Cage(PlayerControl& fighter) {
    // Listed before the spawn, so the fighter is not tried again even if no cage appears.
    listFrostPlayer.emplace_back(fighter);
    fighter.LookAtPlayer(&caster->Object(), 180);
    if (SceneObject* ice = SpawnBattleObject(frostCageTemplate, fighter.Position())) {
        ice->SetParent(&fighter.Object());
        auto& cage = ice->Require<FrostCage>();
        cage.damagePerSec = damagePerSec;
        cage.SetFrostTarget(*caster, fighter, frostDuration);
    }
}

void FrostCage::SetFrostTarget(PlayerControl& casterVal, PlayerControl& targetVal, float duration) {
    caster = casterVal.Object();
    target = targetVal;
    targetVal.DoFrostCatch(0);
    ctUnForst.Stop();
    ctUnForst = Start(UnFrost(duration));
}

Routine FrostCage::UnFrost(float delay) {
    co_await Seconds(delay);
    // Shattering comes before the release; otherwise OnFrame could see a thawed fighter in whole
    // ice and take it for one knocked free.
    Shatter();
    target->DoUnFrostCatch();
    co_await NextFrame();
    // The target is looked at again because OnDisable may have cleared it during the frame of
    // waiting.
    if (target) {
        Hurt({.damage = 1, .hitDirVal = HitDirection::KnockedBack});
    }
}

void FrostCage::OnFrame() {
    if (!IsWhole()) {
        return;
    }
    if (target->IsFrostCatch()) {
        Hurt({.damage = damagePerSec * frameTime, .downTypeVal = DownType::NoReaction, .inIsEffectTimeScale = false});
    } else {
        ctUnForst.Stop();
        Shatter();
    }
}

void FrostCage::OnDisable() {
    // Read before the exchange, since IsWhole needs the target. Clearing the target first also
    // keeps a further disable from releasing the fighter twice.
    const bool wasWhole = IsWhole();
    const Handle<PlayerControl> frozen = std::exchange(target, nullptr);
    if (wasWhole) {
        frozen->DoUnFrostCatch();
        DespawnOrDeactivate(Object());
    }
}

void FrostCage::Shatter() {
    Object().SetParent(nullptr);
    ShowIce(false);
}

void FrostCage::ShowIce(bool isWhole) const {
    iceBlockPart->SetActive(isWhole);
    shatterPart->SetActive(!isWhole);
}

void FrostCage::Hurt(Hit hit) const {
    hit.attacker = Object();
    hit.attackerInCharge = caster;
    hit.damageFrom = DamageFrom::FROST;
    target->hitObject->TakeDamage(hit);
}

} // namespace scrimo
