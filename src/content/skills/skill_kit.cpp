/*
 * Makes the parts that skills are put together from: effects, props, sensors, sounds and the child
 * object that a caster sits on. The functions that add a child return it or one of its components,
 * so that calls can be nested. Those that tie something to a cast only bind listeners here, to the
 * caster's start and end events or to the fighter's attack event, and the work happens when these
 * fire. `BoneOf` and `DressBlows` read the caster's fighter, and `DressBlows` its states too, so
 * these must be set first, as `AddCaster` does.
 */
#include "content/skills/skill_kit.h"

#include "battle/items/despawn_after.h"
#include "engine/audio/audio.h"
#include "engine/render/model_renderer.h"
#include "engine/time/tween.h"
#include "fighters/animation/animation_contract.h"
#include "fighters/effects/attack_fx_controller.h"
#include "fighters/names.h"

namespace scrimo::skill_kit {
namespace {

class Popper final : public Component {
public:
    explicit Popper(float shownFor) : seconds(shownFor) {}

    void OnEnable() override {
        constexpr float popTime = 0.22f;
        // The last showing ended at a scale of 0.01, so a reused object needs its starting size
        // again.
        Object().SetLocalScale(Vec3(0.2f));
        TweenScale(Object(), Vec3(1), popTime, {.ease = Ease::OutBack});
        // Queued together with the growth and held back by its delay: with 2 seconds it starts at
        // 1.78 and ends at 2. Below 0.44 seconds the two tweens would overlap.
        TweenScale(Object(), Vec3(0.01f), popTime, {.delay = seconds - popTime, .ease = Ease::InBack});
    }
    // A shrink still waiting from this showing would otherwise run on into the next one and make
    // the object vanish too early.
    void OnDisable() override { StopTweens(Object()); }

private:
    float seconds;
};

} // namespace

Template Effect(const std::string& entry, const std::string& sound) {
    return OneShotEffect("skills/" + entry, {.sound = sound});
}

ParticleSystem& AddGlow(SceneObject& parent, const std::string& entry, Vec3 at) {
    return AddEffect(parent, "skills/" + entry, at);
}

SceneObject& AddHiddenGlow(SceneObject& parent, const std::string& entry, const std::string& sound, Vec3 at) {
    SceneObject& glow = AddEffect(parent, "skills/" + entry, at, {.sound = sound}).Object();
    glow.SetActive(false);
    return glow;
}

ParticleSystem& AddIdleGlow(SceneObject& parent, const std::string& entry, Vec3 at) {
    ParticleSystem& glow = AddGlow(parent, entry, at);
    glow.playsOnEnable = false;
    return glow;
}

SceneObject& AddPoint(SceneObject& parent, std::string name, Vec3 at) {
    SceneObject& point = parent.AddChild(std::move(name));
    point.SetLocalPosition(at);
    return point;
}

Renderer& AddProp(SceneObject& parent, const std::string& model, Vec3 at) {
    return AddModel(AddPoint(parent, model, at), "skills/" + model);
}

void PopInAndOut(SceneObject& object, float seconds) { object.Add<Popper>(seconds); }

void ReturnAfter(SceneObject& object, float seconds) {
    auto& timer = object.Add<DespawnAfter>();
    timer.delay = seconds;
    timer.poolName = pools::battleObjects;
}

SceneObject& AddSkillObject(PlayerControl& fighter, std::string skillId) {
    SceneObject& object = fighter.Object().AddChild(std::move(skillId));
    // Cancels the fighter's flattening along x: with a flatness of 0.5, say, the child is scaled
    // by 2 and comes out at 1 again.
    object.SetLocalScale({1 / PlayerControl::flatness, 1, 1});
    return object;
}

Collider& MakeSensor(Collider& collider) {
    collider.isTrigger = true;
    collider.Object().SetLayer(layers::onlyPlayerSensor);
    collider.Object().tag = tags::checkHit;
    return collider;
}

SceneObject& MakeVolume(SkillCaster& caster, Collider& collider) {
    // Off from the outset, so that it senses nothing before the first cast. After that only the
    // two events switch it, and it stays on until the end event fires.
    MakeSensor(collider).SetEnabled(false);
    caster.eventSkillStart.Bind(collider, [&collider] { collider.SetEnabled(true); });
    caster.eventSkillEnd.Bind(collider, [&collider] { collider.SetEnabled(false); });
    return collider.Object();
}

SceneObject& BoneOf(const SkillCaster& caster, Bone bone) {
    // The bone is dereferenced unchecked, so the fighter's rig must have it.
    return *caster.playerControl->animator->FindBone(BoneName(bone));
}

std::string SoundOf(const SkillCaster& caster) { return "sfx_" + caster.Name(); }

void SoundAtStart(SkillCaster& caster, std::string sound) {
    caster.eventSkillStart.Bind([sound = std::move(sound)] { PlaySound(sound); });
}

void PlayDuringCast(SkillCaster& caster, ParticleSystem& effect) {
    caster.eventSkillStart.Bind(effect, &ParticleSystem::Play);
    caster.eventSkillEnd.Bind(effect, &ParticleSystem::Stop);
}

void DressBlows(SkillCaster& caster, Bone striking, const std::string& entry) {
    PlayerControl& fighter = *caster.playerControl;
    // Without an entry the handle stays null, and the blows get their sound and spark but no
    // effect ahead of the fighter.
    const Handle<ParticleSystem> effect = entry.empty() ? nullptr : &AddIdleGlow(caster.Object(), entry);
    fighter.eventAttack.Bind(caster, [&caster, effect, sound = SoundOf(caster)] {
        // The event belongs to the fighter, not to this skill, so the animator's current state
        // decides whether the blow is this caster's.
        if (caster.OwnsState(caster.playerControl->animator->GetInt(animParams::stateId))) {
            PlaySound(sound);
            if (effect) {
                effect->Play();
            }
        }
    });
    // A skill with three states adds three pairs, with the same bone in them. The list is only
    // appended to, so a second call for the same caster would enter its states twice.
    for (const int state : caster.listStateId) {
        fighter.Require<AttackFxController>().listIndexToBone.push_back({state, BoneOf(caster, striking)});
    }
}

} // namespace scrimo::skill_kit
