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
        fighter_ = relay != nullptr ? relay->myControl : nullptr;
        Call(&FighterBehaviour::Enter);
    }
    void OnUpdate(Animator&, const StateInfo&) final { Call(&FighterBehaviour::Update); }
    void OnExit(Animator&, const StateInfo&) final { Call(&FighterBehaviour::Exit); }

private:
    virtual void Enter(PlayerControl&) {}
    virtual void Update(PlayerControl&) {}
    virtual void Exit(PlayerControl&) {}

    void Call(void (FighterBehaviour::*hook)(PlayerControl&)) {
        if (fighter_) {
            (this->*hook)(*fighter_);
        }
    }

    Handle<PlayerControl> fighter_;
};

/// Publishes its state's number as "StateId", by which skills and blows know what is playing.
class AnimatorStateId final : public StateBehaviour {
public:
    explicit AnimatorStateId(const AssetNode& settings) { AssetFields(settings).Require("stateId", stateId_).Finish(); }

    void OnEnter(Animator& animator, const StateInfo&) override {
        ++counter_;
        animator.SetInt(animParams::stateId, stateId_);
    }

    void OnExit(Animator& animator, const StateInfo&) override {
        const int shown = animator.GetInt(animParams::stateId);
        if (--counter_ < 0) {
            LogError("{}Error:: State Exit before Enter", shown);
        } else if (counter_ == 0 && shown == stateId_) {
            animator.SetInt(animParams::stateId, noStateId);
        }
    }

private:
    int stateId_ = 0;
    int counter_ = 0; ///< A state that leads into itself is entered again before it is left.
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
        AssetFields(settings).Read("zForceMultiply", zForceMultiply_).Read("yForceMultiply", yForceMultiply_).Finish();
    }

private:
    void Enter(PlayerControl& fighter) override {
        fighter.DoStopRun();
        fighter.myRigidBody().SetVelocity({});
        fighter.myRigidBody().SetAngularVelocity({});
        fighter.AddForce(fighter.FacingDirection() * zForceMultiply_ + axis::up * yForceMultiply_,
                         ForceMode::VelocityChange);
    }

    float zForceMultiply_ = 10;
    float yForceMultiply_ = 4;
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
        aiTrans_ = fighter.Object().FindChild("AIGo");
        Switch(false);
    }
    void Exit(PlayerControl&) override { Switch(true); }

    void Switch(bool isOn) const {
        if (aiTrans_) {
            aiTrans_->SetActive(isOn);
        }
    }

    Handle<SceneObject> aiTrans_;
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
        AssetFields(settings).Require("curveName", curveName_).Require("curve", curve_).Finish();
    }

    void OnEnter(Animator& animator, const StateInfo& state) override {
        animator.SetFloat(curveName_, curve_.Evaluate(state.normalizedTime));
    }

    void OnUpdate(Animator& animator, const StateInfo& state) override {
        OnEnter(animator, state);
        LogInfo("{} {} {}", curveName_, curve_.Evaluate(state.normalizedTime), animator.GetFloat(curveName_));
    }

private:
    std::string curveName_;
    Curve curve_;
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
