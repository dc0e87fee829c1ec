/*
 * Connects a scene component to the player that holds the real animation state. A per-world system
 * runs one pass over the enabled animators in the animation phase, and each pass advances the
 * player before telling the object's components to move. Calls that read or steer the machine go
 * through `Loaded`, which throws until a machine has been loaded. The lifecycle callbacks accept
 * an animator without one.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animator_player.h"

namespace scrimo {

/// Runs the passes of a world's animators, in order of creation.
class Animators {
public:
    explicit Animators(World& world) {
        world.Schedule(Phase::Animation, [this, &world] {
            // Read once per pass, so the check on each object is needed only while something is
            // held.
            const bool isAnyHeld = world.scenes.IsAnyHeld();
            roster.ForEach<Animator>([isAnyHeld](Animator& each) {
                if (!isAnyHeld || !each.Object().IsHeld()) {
                    each.RunPass();
                }
            });
        });
    }

    Roster roster;
};

Animator::Animator() = default;
Animator::~Animator() = default;

Animator& Animator::Load(std::string_view name, Behaviours behaviours) {
    return Load(StateMachine::Load(name), behaviours);
}

Animator& Animator::Load(const StateMachine& machine, Behaviours behaviours) {
    if (player_) {
        throw std::logic_error("The animator of " + Object().Path() + " is loaded twice");
    }
    player_ = std::make_unique<Player>(*this, machine, behaviours);
    // When loading comes after creation, the engine's own call found no player, so the binding to
    // the bones is made up for here.
    if (IsCreated()) {
        OnCreate();
    }
    return *this;
}

void Animator::SetFloat(NameHash name, float value) {
    if (const auto parameter = Loaded().FindParameter(name)) {
        player_->parameters.Set(*parameter, value);
    }
}

float Animator::GetFloat(NameHash name) const {
    const auto parameter = Loaded().FindParameter(name);
    return parameter ? player_->parameters.Get(*parameter) : 0;
}

StateInfo Animator::CurrentState() const { return Loaded().CurrentInfo(); }

StateInfo Animator::NextState() const {
    const StateMachine::State* next = Loaded().Next();
    return next != nullptr ? StateInfo{.name = next->name, .tags = next->tags} : StateInfo{};
}

bool Animator::InTransition() const { return Loaded().Next() != nullptr; }

NameHash Animator::CurrentTransition() const {
    // The check comes first because `Next` is null outside a transition.
    return InTransition() ? player_->Current().name.Then(" -> ").Then(player_->Next()->fullName) : NameHash{};
}

const std::string& Animator::CurrentStateName() const { return Loaded().Current().fullName; }

void Animator::Play(NameHash state, float normalizedTime) {
    if (const auto found = Loaded().FindState(state)) {
        player_->Jump(*found, normalizedTime);
    }
}

void Animator::CrossFade(NameHash state, float seconds) {
    if (const auto found = Loaded().FindState(state)) {
        // Callers give seconds, while the player counts in frames.
        player_->Request(*found, seconds * framesPerSecond);
    }
}

Vec3 Animator::RootMotion() const { return Forward() * Loaded().Travelled(); }

void Animator::OnCreate() {
    if (player_) {
        player_->poser.Bind(Object());
        player_->ShowPose();
    }
}

void Animator::OnEnable() {
    PerWorld<Animators>().roster.Add(*this);
    if (player_) {
        // Shows the pose at once instead of leaving the object unposed until the next pass.
        player_->ShowPose();
    }
}

void Animator::OnDisable() {
    if (player_) {
        player_->Restart();
    }
}

void Animator::RunPass() {
    if (!player_) {
        return;
    }
    // A negative speed counts as 0: the clip stands still, but the pass and its hooks still run.
    player_->Advance(speed > 0 ? speed : 0);
    // Hooks and cues in `Advance` may have switched the animator off, so this is asked again
    // afterwards.
    if (IsRunning()) {
        Object().ForEachRunning([](Component& component) { component.OnAnimatorMove(); });
    }
}

Animator::Player& Animator::Loaded() const {
    if (!player_) [[unlikely]] {
        throw std::logic_error("The animator of " + Object().Path() + " has no state machine");
    }
    return *player_;
}

} // namespace scrimo
