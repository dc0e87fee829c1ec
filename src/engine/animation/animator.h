#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/scene/component.h"

namespace scrimo {

struct StateMachine;

/// Plays a state machine of assets/animation/ on the objects below its own; docs/animation.md describes the files.
///
/// There is one pass a frame, and a change of state takes two. On the first the animator chooses the next state, and
/// shows it in `NextState`. On the second that state becomes the current one, with its behaviours, time and curves
/// all at once, and nothing further is chosen, so that whoever consumes a request on entry has a frame to say so.
/// Only the pose fades. A clip's events reach the object's components as messages, and each pass ends with their
/// `OnAnimatorMove`.
///
/// Deactivating it leaves the current state and forgets the parameters; it then starts afresh.
class Animator final : public Component {
public:
    /// A showpiece that stands in no battle has no use for the behaviours.
    enum class Behaviours { Run, Skip };

    Animator();
    ~Animator() override;

    /// Once, before anything else. `name` is the file's path from assets/animation/, without its ending.
    Animator& Load(std::string_view name, Behaviours behaviours = Behaviours::Run);
    /// The machine must outlive the animator.
    Animator& Load(const StateMachine& machine, Behaviours behaviours = Behaviours::Run);

    float speed = 1;

    // A name that the machine does not know is logged as an error, once, and reads as 0.

    void SetFloat(NameHash name, float value);
    void SetInt(NameHash name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(NameHash name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// It stays set until a transition uses it.
    void SetTrigger(NameHash name) { SetBool(name, true); }
    /// Also reads curves.
    float GetFloat(NameHash name) const;
    int GetInt(NameHash name) const { return ToInt(GetFloat(name)); }
    bool GetBool(NameHash name) const { return GetFloat(name) != 0; }

    StateInfo CurrentState() const;
    /// None unless `InTransition`.
    StateInfo NextState() const;
    bool InTransition() const;
    /// The name "FROM -> TO" of the two full names, or none.
    NameHash CurrentTransition() const;
    const std::string& CurrentStateName() const;

    // A state is named in full or without its layer.

    /// Enters the state and takes its pose at once.
    void Play(NameHash state, float normalizedTime = 0);
    /// Goes to the state as a transition would, in place of any that is under way.
    void CrossFade(NameHash state, float seconds);

    /// How far the clip has moved in this pass, in the world. The animator leaves moving the object to others.
    Vec3 RootMotion() const;
    SceneObject* FindBone(std::string_view name) const { return Object().FindDescendant(name); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Animators;
    class Player;

    void RunPass();
    Player& Loaded() const;

    std::unique_ptr<Player> player_;
};

} // namespace scrimo
