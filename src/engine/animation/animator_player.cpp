/*
 * Steps one animator through its state machine. `Advance` either enters a change that an earlier
 * pass has shown, or moves time on, calls the behaviours and chooses the next change; pose and
 * cues follow in both cases. While hooks run, `isInHooks_` makes jumps and restarts wait, and
 * `FinishHooks` carries out a due restart at the end. Keeping that order is what pairs each entry
 * with one exit.
 */
#include "engine/animation/animator_player.h"

namespace scrimo {

Animator::Player::Player(Animator& owner, const StateMachine& played, Behaviours behaviours)
    : machine(played), parameters(played), poser(*played.rig), owner_(owner), behaviours_(played.states.size()),
      current_(played.start) {
    if (behaviours == Behaviours::Skip) {
        // The lists stay empty but present, so `Call` can index them and simply finds nothing to
        // do.
        return;
    }
    for (std::size_t state = 0; state < behaviours_.size(); ++state) {
        for (const AssetNode& settings : machine.states[state].behaviours) {
            behaviours_[state].push_back(PerWorld<StateBehaviours>().Make(settings));
        }
    }
}

std::optional<std::size_t> Animator::Player::FindState(NameHash name) {
    const auto found = machine.FindState(name);
    return found ? found : ReportUnknown("state", name);
}

void Animator::Player::Advance(float frames) {
    isInHooks_ = true;
    if (next_ && next_->hasBeenShown) {
        // The new state starts at `frames`, not 0, so this pass already counts towards it. With
        // `timeBefore_` at 0, cues at its very start are sent too.
        Switch(*next_, frames);
        timeBefore_ = 0;
    } else {
        timeBefore_ = std::exchange(time_, time_ + frames);
        // Curves are set before the hooks, so behaviours read values that match the new time.
        parameters.SetCurves(Current().clip, time_);
        // `OnEnter` is still owed after a restart, or after a switch made while the owner was not
        // running.
        Call(std::exchange(isEntered_, true) ? &StateBehaviour::OnUpdate : &StateBehaviour::OnEnter, current_, time_);
        ChooseNext();
    }
    parameters.Age(std::min(frames, 1.0f));
    ShowPose();
    SendCues();
    FinishHooks();
}

void Animator::Player::Jump(std::size_t state, float normalizedTime) {
    if (isInHooks_) {
        Request(state, 0);
        return;
    }
    isInHooks_ = true;
    // A normalized time of 0.5 in a clip of 40 frames starts at frame 20. Setting `timeBefore_`
    // equal to it below means that the jump itself covers no distance.
    Switch({.state = state}, std::max(normalizedTime, 0.0f) * machine.states[state].clip.Length());
    timeBefore_ = time_;
    ShowPose();
    FinishHooks();
}

void Animator::Player::Restart() {
    isRestartDue_ = true;
    if (!isInHooks_) {
        FinishHooks();
    }
}

void Animator::Player::ShowPose() {
    poser.Show(Current().clip, time_, machine.mirror && parameters.Get(*machine.mirror) != 0);
}

StateInfo Animator::Player::Info(std::size_t state, float time) const {
    const StateMachine::State& described = machine.states[state];
    return {.name = described.name, .normalizedTime = time / described.clip.Length(), .tags = described.tags};
}

// `change` is taken by value because `next_`, which it may come from, is reset inside. That reset
// precedes the hooks, so a request made in `OnEnter` survives. The new state is entered before the
// old one is left.
void Animator::Player::Switch(Change change, float time) {
    const std::size_t left = std::exchange(current_, change.state);
    const float timeLeft = std::exchange(time_, time);
    const bool wasEntered = std::exchange(isEntered_, owner_.IsRunning());
    next_.reset();
    poser.BeginFade(change.fade);
    parameters.SetCurves(Current().clip, time_);
    if (isEntered_) {
        Call(&StateBehaviour::OnEnter, current_, time_);
    }
    if (wasEntered) {
        Call(&StateBehaviour::OnExit, left, timeLeft);
    }
}

void Animator::Player::ChooseNext() {
    // A change requested from outside or by a hook takes precedence over the machine's
    // transitions.
    if (!next_) {
        if (const StateMachine::Transition* transition = parameters.Choose(current_, time_)) {
            Request(transition->target, transition->fade.value_or(machine.states[transition->target].fade));
        }
    }
    if (next_) {
        next_->hasBeenShown = true;
    }
}

void Animator::Player::Call(Hook hook, std::size_t state, float time) {
    for (const auto& behaviour : behaviours_[state]) {
        (*behaviour.*hook)(owner_, Info(state, time));
    }
}

void Animator::Player::SendCues() {
    const Clip& clip = Current().clip;
    for (const Clip::Cue& cue : clip.cues) {
        // The flag is tested for every cue, since the receiver of one may ask for a restart, which
        // silences the rest.
        if (!isRestartDue_ && clip.Passes(cue, timeBefore_, time_)) {
            owner_.Object().Send(cue.name);
        }
    }
}

void Animator::Player::FinishHooks() {
    if (isRestartDue_) {
        // Also set when no hooks were running, so that whatever `OnExit` asks for is put off and
        // then discarded by the resets below.
        isInHooks_ = true;
        if (std::exchange(isEntered_, false)) {
            Call(&StateBehaviour::OnExit, current_, time_);
        }
        current_ = machine.start;
        time_ = timeBefore_ = 0;
        next_.reset();
        parameters.Reset();
        poser.BeginFade(0);
    }
    isInHooks_ = isRestartDue_ = false;
}

std::nullopt_t Animator::Player::ReportUnknown(std::string_view kind, NameHash name) {
    // Only the name is remembered, not the kind, so a name is logged once even if it fails as both
    // state and parameter.
    if (std::ranges::count(reported_, name) == 0) {
        reported_.push_back(name);
        const std::string which = name.Literal() != nullptr ? fmt::format("'{}'", name.Literal())
                                                            : fmt::format("whose name hashes to {:#x}", name.Value());
        LogError("The animator of {} has no {} {}", owner_.Object().Path(), kind, which);
    }
    return std::nullopt;
}

} // namespace scrimo
