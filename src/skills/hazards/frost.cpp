#include "skills/hazards/frost.h"

#include "engine/scene/pool.h"
#include "skills/skill.h"

namespace scrimo {

void FrostBreath::SetCaster(PlayerControl& casterVal, float duration) {
    caster_ = casterVal;
    frostDuration_ = duration;
}

void FrostBreath::OnFrame() {
    for (PlayerControl* fighter : checkHit->Holding<PlayerControl>()) {
        if (caster_ && !caster_->IsSameTeam(*fighter) && !fighter->IsDie() && !fighter->isGod &&
            std::ranges::count(listFrostPlayer_, fighter, &Handle<PlayerControl>::Get) == 0) {
            Cage(*fighter);
        }
    }
}

void FrostBreath::Cage(PlayerControl& fighter) {
    listFrostPlayer_.emplace_back(fighter);
    fighter.LookAtPlayer(&caster_->Object(), 180);
    if (SceneObject* ice = SpawnBattleObject(frostCageTemplate, fighter.Position())) {
        ice->SetParent(&fighter.Object());
        auto& cage = ice->Require<FrostCage>();
        cage.damagePerSec = damagePerSec;
        cage.SetFrostTarget(*caster_, fighter, frostDuration_);
    }
}

void FrostCage::SetFrostTarget(PlayerControl& casterVal, PlayerControl& targetVal, float duration) {
    caster_ = casterVal.Object();
    target_ = targetVal;
    targetVal.DoFrostCatch(0);
    ctUnForst_.Stop();
    ctUnForst_ = Start(UnFrost(duration));
}

Routine FrostCage::UnFrost(float delay) {
    co_await Seconds(delay);
    Shatter();
    target_->DoUnFrostCatch();
    co_await NextFrame();
    if (target_) {
        Hurt({.damage = 1, .hitDirVal = HitDirection::KnockedBack});
    }
}

void FrostCage::OnFrame() {
    if (!IsWhole()) {
        return;
    }
    if (target_->IsFrostCatch()) {
        Hurt({.damage = damagePerSec * frameTime, .downTypeVal = DownType::NoReaction, .inIsEffectTimeScale = false});
    } else {
        ctUnForst_.Stop();
        Shatter();
    }
}

void FrostCage::OnDisable() {
    const bool wasWhole = IsWhole();
    const Handle<PlayerControl> target = std::exchange(target_, nullptr);
    if (wasWhole) {
        target->DoUnFrostCatch();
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
    hit.attackerInCharge = caster_;
    hit.damageFrom = DamageFrom::FROST;
    target_->hitObject->TakeDamage(hit);
}

} // namespace scrimo
