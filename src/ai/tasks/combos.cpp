// Runs of blows. Their inputs are timed by routines, which go on when the task has ended.

#include "ai/tasks/families.h"
#include "ai/tasks/fighter_task.h"
#include "fighters/animation/animation_contract.h"
#include "fighters/damage/hit_boxes.h"

namespace scrimo {
namespace {

// Seconds between letters. "LLLH" makes its inputs at 0, 0.15, 0.3 and 0.45 s after the routine
// begins.
constexpr float comboStep = 0.15f;
constexpr float comboTimeout = 3.5f;

/// Asks for that many light blows at once.
class ActionAttack final : public FighterTask {
public:
    Shared<int> attackCombo;

    void Describe(TaskSettings& settings) override { settings.Field("attackCombo", attackCombo); }
    // All the requests go out within one tick, with no wait for the blows to land. A count of 0 or
    // less asks for none and still succeeds.
    TaskStatus OnTick() override {
        for (int blow = 0; blow < *attackCombo; ++blow) {
            Fighter().DoAttackL();
        }
        return Success;
    }
};

/// A combo written as letters: L a light blow, H a heavy one, anything else a pause.
class LetterCombo : public FighterTask {
protected:
    /// Makes the input unless the combo has to be broken off, and tells whether it goes on.
    bool Input(char letter, bool needsContact) {
        // With `needsContact`, a letter is refused when no collider is in the attack box. The flag
        // is how the routine tells OnTick, which turns it into a failure.
        if (Fighter().isSick() || (needsContact && Fighter().attackCheckHit->listStayTriggerCollider.empty())) {
            isAttackIsInterupted = true;
            return false;
        }
        // Only capitals are recognised. Any other letter makes no input, but the caller still
        // waits its step, which is what makes it a pause.
        if (letter == 'L') {
            Fighter().DoAttackL();
        } else if (letter == 'H') {
            Fighter().DoAttackH();
        }
        return true;
    }

    bool isAttackStart = false;
    bool isAttackIsInterupted = false;
};

// OnStart launches Play, which makes the inputs, while OnTick only watches the two flags that the
// routine sets. Both flags must be cleared before the routine starts, or a result from the last
// run would end this one.
class FixedCombo : public LetterCombo {
public:
    explicit FixedCombo(std::string_view combo) : letters(combo) {}

    void OnStart() override {
        isAttackStart = isAttackIsInterupted = false;
        Start(Play());
    }
    TaskStatus OnTick() override {
        if (isAttackIsInterupted) {
            return Failure;
        }
        // `isAttacking` may still be false right after the start, so it counts as the end only
        // once `isAttackStart` is set.
        return isAttackStart && !Fighter().isAttacking ? Success : Running;
    }

private:
    Routine Play() {
        for (const char letter : letters) {
            // Contact is needed for every letter, the first included, so a combo begun out of
            // reach fails without a blow.
            if (!Input(letter, true)) {
                co_return;
            }
            co_await Seconds(comboStep);
            // Set after the wait, which gives the first blow 0.15 s to show in `isAttacking`.
            isAttackStart = true;
        }
    }

    // A view, not a copy: the text must outlive the task, as the string literals of the subclasses
    // do.
    std::string_view letters;
};

class ActionAttackCombo1 final : public FixedCombo {
public:
    ActionAttackCombo1() : FixedCombo("LLLH") {}
};

class ActionAttackComboHHH final : public FixedCombo {
public:
    ActionAttackComboHHH() : FixedCombo("HHH") {}
};

/// Its letters and its delay are read once, when the tree is loaded.
class ActionAttackCustomCombo final : public LetterCombo {
public:
    Shared<std::string> comboList;
    Shared<float> delayAttack;
    bool isStopWhenMissTarget = false;

    void Describe(TaskSettings& settings) override {
        settings.Field("comboList", comboList).Field("delayAttack", delayAttack);
        settings.Field("isStopWhenMissTarget", isStopWhenMissTarget);
    }
    void OnLoad() override {
        LetterCombo::OnLoad();
        delay = *delayAttack;
        for (const char letter : *comboList) {
            // Capitals are what Input compares with, so "llh" works like "LLH". The cast is needed
            // because toupper is undefined for negative char values.
            letters += static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        }
    }
    void OnStart() override {
        curTime = 0;
        isAttackStart = isAllCommandInput = false;
        // An empty combo starts no routine, so the flag is set here to make the first tick fail
        // instead of running on without end.
        isAttackIsInterupted = letters.empty();
        if (letters.empty()) {
            LogError("No ComboList in CustomComboAction{}", Fighter().Name());
        } else {
            Start(Play());
        }
    }
    TaskStatus OnTick() override {
        // The clock runs from OnStart, but the limit applies only once the last letter is in. With
        // a delay of 2 s, "LLLH" is complete at 2.45 s, which leaves about 1.05 s for the blows to
        // end.
        if (isAttackIsInterupted || (isAllCommandInput && curTime >= comboTimeout)) {
            return Failure;
        }
        if (isAllCommandInput) {
            // Success takes two steps: a tick on which the fighter is seen attacking, and a later
            // one on which it no longer is.
            if (isAttackStart && !Fighter().isAttacking) {
                return Success;
            }
            // A dash that is still playing out is not the combo.
            isAttackStart |= Fighter().isAttacking && StateId() != stateIds::runPunch;
        }
        curTime += frameTime;
        return Running;
    }

private:
    Routine Play() {
        if (delay > 0) {
            co_await Seconds(delay);
        }
        for (std::size_t index = 0; index < letters.size(); ++index) {
            if (!Input(letters[index], isStopWhenMissTarget)) {
                co_return;
            }
            // True once the last letter has been accepted, even if it is a pause. A combo broken
            // off earlier never gets here.
            isAllCommandInput |= index + 1 == letters.size();
            co_await Seconds(comboStep);
        }
    }

    std::string letters;
    float delay = 0;
    float curTime = 0;
    bool isAllCommandInput = false;
};

/// An uppercut that, when it has launched a fighter, is followed by a jump and blows in the air.
class UppercutFollowUp : public FighterTask {
public:
    // `progress` is a share of the uppercut's animation: at 0.25 the jump comes no sooner than a
    // quarter of the way through.
    explicit UppercutFollowUp(float progress) : jumpAt(progress) {}

    void OnStart() final {
        curTime = 0;
        hitPlayer = nullptr;
        isStartUppercut = isStartJump = isAttackStart = false;
        Fighter().DoUppercut();
    }
    TaskStatus OnTick() final {
        if (Fighter().isSick()) {
            return Failure;
        }
        // While the uppercut plays, the task looks for a victim and the moment to jump. After it,
        // either the subclass reports a miss, or the task waits until the blows have begun, the
        // attack is over and the fighter is on the ground.
        if (StateId() == stateIds::uppercut) {
            FollowUppercut();
        } else if (HasMissed()) {
            return Failure;
        } else if (isAttackStart && !Fighter().isAttack && Fighter().isOnGround) {
            return Success;
        }
        // This call also advances `curTime`, which HasMissed reads. Running out of time is a
        // failure here.
        return RunUpTo(curTime, comboTimeout, Failure);
    }

protected:
    float curTime = 0;
    bool isStartUppercut = false;
    bool isStartJump = false;
    bool isAttackStart = false;

private:
    virtual Routine StrikeInAir() = 0;
    virtual bool HasMissed() const { return false; }

    void FollowUppercut() {
        isStartUppercut = true;
        // The first victim found is kept, as the latest hit may be another one by the next tick.
        if (!hitPlayer) {
            hitPlayer = LaunchedVictim();
        }
        // `isStartJump` lets the jump and its routine start only once, though this condition can
        // hold for many ticks.
        if (hitPlayer && !isStartJump && NormalizedTime() >= jumpAt) {
            isStartJump = true;
            Fighter().DoJump();
            Start(StrikeInAir());
        }
    }

    PlayerControl* LaunchedVictim() const {
        const HitAbleObject* latest = HitAbleObject::lastestHitAbleObject();
        // Only the most recent hit is looked at, and it counts only if this fighter dealt it and
        // it was a POP.
        if (latest == nullptr || latest->m_lastAttackerInCharge != &Fighter().Object() ||
            latest->m_lastDamageFrom != DamageFrom::POP) {
            return nullptr;
        }
        const auto fighters = PlayerControl::ListActivePlayer();
        // The search goes through the active fighters, so a launched object that is not one of
        // them gives null.
        const auto victim = std::ranges::find(fighters, latest->Get<PlayerControl>());
        return victim != fighters.end() ? *victim : nullptr;
    }

    float jumpAt; ///< The progress of the uppercut.
    Handle<PlayerControl> hitPlayer;
};

class ActionUppercutAirCombo final : public UppercutFollowUp {
public:
    ActionUppercutAirCombo() : UppercutFollowUp(0.25f) {}

private:
    static constexpr float startLimit = 0.4f;
    static constexpr float riseTime = 0.12f;
    static constexpr int blows = 4;

    // Asked only outside the uppercut state. Before the uppercut has shown, it has 0.4 s to begin;
    // once it has been and gone, the absence of a jump means that it launched nobody in time.
    bool HasMissed() const override { return isStartUppercut ? !isStartJump : curTime >= startLimit; }

    Routine StrikeInAir() override {
        co_await Seconds(riseTime);
        // Counted from the start of the routine, the blows come at 0.12, 0.27, 0.42 and 0.57 s.
        for (int blow = 0; blow < blows; ++blow) {
            Fighter().DoAttackL();
            co_await Seconds(comboStep);
            isAttackStart = true;
        }
    }
};

// Keeps the default HasMissed, so an uppercut that launches nobody ends in failure at the timeout
// of 3.5 s, or sooner if the fighter falls sick.
class ActionUppercutAirKick final : public UppercutFollowUp {
public:
    ActionUppercutAirKick() : UppercutFollowUp(0.35f) {}

private:
    static constexpr float riseTime = 0.15f;
    static constexpr float kickTime = 0.1f;

    Routine StrikeInAir() override {
        co_await Seconds(riseTime);
        Fighter().DoAttackH();
        co_await Seconds(kickTime);
        // Set 0.1 s after the kick is asked for, so that OnTick doesn't take the moment before it
        // for the end of the attack.
        isAttackStart = true;
    }
};

} // namespace

void AddCombos(TaskTypes& types) {
    types.AddAction<ActionAttack>("ActionAttack");
    types.AddAction<ActionAttackCombo1>("ActionAttackCombo1");
    types.AddAction<ActionAttackComboHHH>("ActionAttackComboHHH");
    types.AddAction<ActionAttackCustomCombo>("ActionAttackCustomCombo");
    types.AddAction<ActionUppercutAirCombo>("ActionUppercutAirCombo");
    types.AddAction<ActionUppercutAirKick>("ActionUppercutAirKick");
}

} // namespace scrimo
