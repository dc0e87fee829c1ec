#include "fighters/animation/state_behaviours.h"

#include "engine/physics/rigid_body.h"
#include "fighters/animation/animation_contract.h"
#include "fighters/player_control.h"

namespace scrimo {
namespace {

/// A behaviour that acts on the animator's fighter, and does nothing without one.
class FighterBehaviour : public StateBehaviour {
public:
    void OnEnter(Animator& animator, const StateInfo&) final {
        const auto* relay = animator.Get<BaseOnAnimateMove>();
        myControl = relay != nullptr ? relay->myControl : nullptr;
        Call(&FighterBehaviour::Enter);
    }
    void OnUpdate(Animator&, const StateInfo&) final { Call(&FighterBehaviour::Update); }
    void OnExit(Animator&, const StateInfo&) final { Call(&FighterBehaviour::Exit); }

private:
    virtual void Enter(PlayerControl&) {}
    virtual void Update(PlayerControl&) {}
    virtual void Exit(PlayerControl&) {}

    void Call(void (FighterBehaviour::*hook)(PlayerControl&)) {
        if (myControl) {
            (this->*hook)(*myControl);
        }
    }

    Handle<PlayerControl> myControl;
};

/// Publishes its state's number as "StateId", by which skills and blows know what is playing.
class AnimatorStateId final : public StateBehaviour {
public:
    explicit AnimatorStateId(const AssetNode& settings) { AssetFields(settings).Require("stateId", stateId).Finish(); }

    void OnEnter(Animator& animator, const StateInfo&) override {
        ++counter;
        animator.SetInt(animParams::stateId, stateId);
    }

    void OnExit(Animator& animator, const StateInfo&) override {
        const int shown = animator.GetInt(animParams::stateId);
        if (--counter < 0) {
            LogError("{}Error:: State Exit before Enter", shown);
        } else if (counter == 0 && shown == stateId) {
            animator.SetInt(animParams::stateId, noStateId);
        }
    }

private:
    int stateId = 0;
    int counter = 0; ///< A state that leads into itself is entered again before it is left.
};

class AddJumpForce final : public FighterBehaviour {
    void Enter(PlayerControl& fighter) override {
        fighter.myRigidBody().SetVelocity(axis::up * fighter.JumpForceY());
        fighter.eventJump.Raise();
    }
};

/// Hurls the fighter forward and up, whatever its speed was.
class RunKickForce final : public FighterBehaviour {
public:
    explicit RunKickForce(const AssetNode& settings) {
        AssetFields(settings).Read("zForceMultiply", zForceMultiply).Read("yForceMultiply", yForceMultiply).Finish();
    }

private:
    void Enter(PlayerControl& fighter) override {
        fighter.DoStopRun();
        fighter.myRigidBody().SetVelocity({});
        fighter.myRigidBody().SetAngularVelocity({});
        fighter.AddForce(fighter.FacingDirection() * zForceMultiply + axis::up * yForceMultiply,
                         ForceMode::VelocityChange);
    }

    float zForceMultiply = 10;
    float yForceMultiply = 4;
};

/// Lets the fighter rise as far as its speed takes it, and then hang there.
class ZeroGravity final : public FighterBehaviour {
    void Update(PlayerControl& fighter) override {
        if (fighter.myRigidBody().Velocity().y <= 0) {
            fighter.myRigidBody().SetVelocity({});
        }
    }
};

class GodAfterGetup final : public FighterBehaviour {
    void Enter(PlayerControl& fighter) override { fighter.DoGodMode(); }
};

/// Armour for the length of the state.
class UnStopAbleAnimationState final : public FighterBehaviour {
    void Enter(PlayerControl& fighter) override { fighter.isManualUnStopAble = true; }
    void Update(PlayerControl& fighter) override { fighter.isManualUnStopAble = true; }
    void Exit(PlayerControl& fighter) override { fighter.isManualUnStopAble = false; }
};

class DownStillState final : public FighterBehaviour {
    void Enter(PlayerControl& fighter) override { fighter.isDownStill = true; }
    void Exit(PlayerControl& fighter) override { fighter.isDownStill = false; }
};

/// Switches off the fighter's child "AIGo", if it has one, for the length of the state.
class DisableAIWhileInThisState final : public FighterBehaviour {
    void Enter(PlayerControl& fighter) override {
        aiTrans = fighter.Object().FindChild("AIGo");
        Switch(false);
    }
    void Exit(PlayerControl&) override { Switch(true); }

    void Switch(bool isOn) const {
        if (aiTrans) {
            aiTrans->SetActive(isOn);
        }
    }

    Handle<SceneObject> aiTrans;
};

class SetFaceFlag final : public StateBehaviour {
public:
    void OnUpdate(Animator& animator, const StateInfo&) override {
        animator.SetBool(animParams::isFaceLeft, animator.Forward().x < 0);
    }
};

/// Drives a parameter along a curve over the state's time, and logs it: an aid for tuning a clip.
class ManualAnimationCurve final : public StateBehaviour {
public:
    explicit ManualAnimationCurve(const AssetNode& settings) {
        AssetFields(settings).Require("curveName", curveName).Require("curve", curve).Finish();
    }

    void OnEnter(Animator& animator, const StateInfo& state) override {
        animator.SetFloat(curveName, curve.Evaluate(state.normalizedTime));
    }

    void OnUpdate(Animator& animator, const StateInfo& state) override {
        OnEnter(animator, state);
        LogInfo("{} {} {}", curveName, curve.Evaluate(state.normalizedTime), animator.GetFloat(curveName));
    }

private:
    std::string curveName;
    Curve curve;
};

} // namespace

void BaseOnAnimateMove::OnAnimatorMove() {
    if (myControl && myControl->ReadyForCallback()) {
        myControl->OnAnimatorMoveRoot();
    }
}

void RegisterFighterBehaviours() {
    auto& behaviours = PerWorld<StateBehaviours>();
    behaviours.Register<AnimatorStateId>("AnimatorStateId");
    behaviours.Register<AddJumpForce>("AddJumpForce");
    behaviours.Register<RunKickForce>("RunKickForce");
    behaviours.Register<ZeroGravity>("ZeroGravity");
    behaviours.Register<GodAfterGetup>("GodAfterGetup");
    behaviours.Register<UnStopAbleAnimationState>("UnStopAbleAnimationState");
    behaviours.Register<DownStillState>("DownStillState");
    behaviours.Register<DisableAIWhileInThisState>("DisableAIWhileInThisState");
    behaviours.Register<SetFaceFlag>("SetFaceFlag");
    behaviours.Register<ManualAnimationCurve>("ManualAnimationCurve");
    // A mere marker.
    behaviours.Register<StateBehaviour>("SeqAnimationClipState");
}

} // namespace scrimo
