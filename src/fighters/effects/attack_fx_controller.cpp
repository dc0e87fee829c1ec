/*
 * Answers a successful attack by spawning a spark from the battle pool where the blow landed. The
 * start fills a table from attack state to body part; each call then takes the latest victim,
 * checks that this fighter dealt it a blow, and looks up the part by the current attack state.
 * Sword states bypass the table and use the victim's centre.
 */
#include "fighters/effects/attack_fx_controller.h"

#include "engine/animation/humanoid.h"
#include "engine/scene/pool.h"
#include "fighters/animation/animation_contract.h"
#include "fighters/damage/hit_boxes.h"
#include "fighters/names.h"
#include "fighters/player_control.h"

namespace scrimo {
namespace {

/// By state id, for a fighter that faces right.
constexpr std::pair<int, Bone> strikingBones[] = {
    {0, Bone::Head},       {1, Bone::ForearmL}, {2, Bone::HandL},    {3, Bone::ForearmR}, {4, Bone::HandR},
    {5, Bone::ShinL},      {6, Bone::FootL},    {7, Bone::ShinR},    {8, Bone::FootR},    {9, Bone::FootL},
    {10, Bone::UpperArmL}, {11, Bone::FootR},   {12, Bone::FootL},   {13, Bone::FootR},   {14, Bone::FootL},
    {15, Bone::HandR},     {44, Bone::HandR},   {55, Bone::FootR},   {1122, Bone::HandR}, {1240, Bone::FootL},
    {1130, Bone::FootL},   {1160, Bone::FootL}, {1161, Bone::FootL}, {1162, Bone::FootR}, {1340, Bone::HandR}};

/// Too many fists to tell which one hit: the spark goes in front of the fighter.
constexpr int flurryState = 1121;

/// A blade's spark goes on the victim.
bool IsSwordState(int stateId) { return stateId >= 1071 && stateId <= 1074; }

/// Poses are mirrored while a fighter faces left, so it is the other side that strikes then.
SceneObject& Mirrored(SceneObject& part, const Animator& animator) {
    // Only the last letter is swapped: a part named ArmL is looked up as ArmR. A part without a
    // side, or whose twin is not found, is used as it is.
    std::string name = part.name;
    if (!name.ends_with('L') && !name.ends_with('R')) {
        return part;
    }
    name.back() = name.back() == 'L' ? 'R' : 'L';
    SceneObject* twin = animator.FindBone(name);
    return twin != nullptr ? *twin : part;
}

bool IsBlow(DamageFrom source) {
    return source == DamageFrom::LIGHT || source == DamageFrom::HARD || source == DamageFrom::COUNTER ||
           source == DamageFrom::POP;
}

} // namespace

void AttackFxController::OnStart() {
    for (const auto& [stateId, bone] : strikingBones) {
        // These go behind entries that are already in the list. The lookup takes the first match,
        // so an entry set up beforehand wins over the common one for the same state.
        listIndexToBone.push_back({stateId, playerControl->animator->FindBone(BoneName(bone))});
    }
    listIndexToBone.push_back({flurryState, playerControl->attackCheckHit->Object()});
}

void AttackFxController::EnableObjectFx() {
    HitAbleObject* victim = HitAbleObject::lastestHitAbleObject();
    // A barrier deals counter blows in its caster's name, but with no part of the caster's body.
    if (victim == nullptr || !IsBlow(victim->m_lastDamageFrom) || victim->m_lastAttacker != &playerControl->Object()) {
        return;
    }
    const int stateId = playerControl->attackStateId;
    SceneObject* place = IsSwordState(stateId) ? &victim->GetCenterObject() : StrikingPart(*victim);
    if (place == nullptr) {
        LogError("listPairStateIdFx contain no stateId {}", stateId);
        return;
    }

    Vec3 position = place->Position();
    if (playerControl->is2DControl) {
        // Under 2D control the spark takes the smaller depth of the two: a victim at 0.5 and a
        // fighter at 0.2 put it at 0.2.
        position.z = std::min(victim->Position().z, playerControl->Position().z);
    }
    SceneObject& fx = PoolNamed(pools::battleObjects).Spawn(fxAttackTemplate, position, place->Rotation());
    // Sword and flurry sparks keep the rotation they were spawned with, since no single limb gives
    // them a direction.
    if (!IsSwordState(stateId) && stateId != flurryState && place->Parent() != nullptr) {
        Start(LookAtNextFrameDelta(fx, place));
    }
}

SceneObject* AttackFxController::StrikingPart(const HitAbleObject& victim) const {
    const int stateId = playerControl->attackStateId;
    const auto pair = std::ranges::find(listIndexToBone, stateId, &PairIndexToBone::stateId);
    // Counter damage outside the counter state did not come from a limb, so no part is named for
    // it.
    if (pair == listIndexToBone.end() ||
        (victim.m_lastDamageFrom == DamageFrom::COUNTER && stateId != stateIds::counter)) {
        return nullptr;
    }
    return pair->bone && playerControl->FacingDirection().x < 0 ? &Mirrored(*pair->bone, *playerControl->animator)
                                                                : pair->bone.Get();
}

Routine AttackFxController::LookAtNextFrameDelta(Handle<SceneObject> fx, Handle<SceneObject> spawnPos) {
    // The spark starts at the part's own place, so there is hardly a direction to look in until
    // the part has moved on. Either object may be gone after the wait, hence the check.
    co_await NextFrame();
    if (fx && spawnPos) {
        fx->LookAt(spawnPos->Position());
    }
}

} // namespace scrimo
