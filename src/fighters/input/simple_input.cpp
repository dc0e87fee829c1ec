/*
 * Polls one player's controls early in each frame and turns them into requests to the fighter,
 * raising a letter for some of them. Those letters feed a pattern buffer that can cast skills,
 * while a detector added at the start watches the same horizontal axis for double taps. The time
 * left for a blow after guarding is shared: holding the guard refills it, either blow spends it,
 * and jumps, skills and held triggers cancel it.
 */
#include "fighters/input/simple_input.h"

#include "core/util/lookup.h"
#include "engine/input/input.h"
#include "fighters/pickups/pickup_controller.h"
#include "fighters/player_control.h"

namespace scrimo {

float SimpleInput::Axis(const char* control) const { return PerWorld<Input>().Axis(control + joynum); }

bool SimpleInput::Held(const char* control) const { return PerWorld<Input>().Held(control + joynum); }

bool SimpleInput::Pressed(const char* control) const { return PerWorld<Input>().Pressed(control + joynum); }

void SimpleInput::OnStart() {
    auto& detector = Object().Add<DoubleTapAxisReconition>();
    detector.axisName = "Horizontal" + joynum;
    detector.eventDoubleTap.Bind(*this, &SimpleInput::OnDoubleTap);
}

void SimpleInput::OnDoubleTap() const {
    if (playerControl) {
        playerControl->DoRun();
    }
}

void SimpleInput::OnEarlyFrame() {
    if (!playerControl) {
        return;
    }
    PlayerControl& fighter = *playerControl;
    ReadMovement(fighter);
    if (Pressed("AttackL") && !fighter.IsDie()) {
        PressLight(fighter);
    }
    if (Pressed("AttackH")) {
        PressHeavy(fighter);
    }
    ReadJumpAndSkills(fighter);
    // Read after the blows, so a blow pressed in the very frame the guard goes up is still an
    // ordinary one.
    ReadGuard(fighter);
    if (IsNewPull("RT", isRTDown)) {
        fighter.DoRoll();
    }
    if (IsNewPull("LT", isLTDown)) {
        if (fighter.pickupController->pickObject) {
            fighter.pickupController->DoReleasePickup();
        } else {
            fighter.DoTryPickup();
        }
    }
    curGuardSpecialDuration = std::max(curGuardSpecialDuration - frameTime, 0.0f);
}

void SimpleInput::ReadMovement(PlayerControl& fighter) {
    const float h = Axis("Horizontal");
    const float v = Axis("Vertical");
    if (!fighter.isRun()) {
        SpellDirection(h, v);
        fighter.DoMoveInput(h, v);
        return;
    }
    // A run goes on by itself, until the stick is pulled against it.
    const float side = Sign(fighter.Forward().x);
    // Facing left, side is -1, so a stick at 0.5 gives -0.5 and ends the run. A released stick
    // gives 0 and the run continues.
    if (h * side < 0) {
        fighter.DoStopRun();
    } else {
        fighter.DoMoveInput(side, v);
    }
}

// A letter is sent only when the dominant axis changes or the stick leaves rest. Left and right
// both give '>', and an exact diagonal keeps the previous letter.
void SimpleInput::SpellDirection(float h, float v) {
    if (h == 0 && v == 0) {
        lastDirChar = stickAtRest;
    } else if (std::abs(h) != std::abs(v)) {
        const char letter = std::abs(h) > std::abs(v) ? '>' : '^';
        if (std::exchange(lastDirChar, letter) != letter) {
            lastInputevent.Raise(letter);
        }
    }
}

void SimpleInput::PressLight(PlayerControl& fighter) {
    const bool isAfterGuard = std::exchange(curGuardSpecialDuration, 0.0f) > 0;
    if (fighter.isGrabBanana) {
        fighter.DoEatBanana();
    } else if (isAfterGuard) {
        fighter.DoUppercut();
    } else {
        // Sent before the attack request, so a skill whose pattern this letter completes is asked
        // for first.
        lastInputevent.Raise('L');
        fighter.DoAttackL();
    }
}

void SimpleInput::PressHeavy(PlayerControl& fighter) {
    // Taken before the early returns, so a throw, or a press with LB held, uses up the time as
    // well.
    const bool isAfterGuard = std::exchange(curGuardSpecialDuration, 0.0f) > 0;
    if (fighter.pickupController->pickObject) {
        fighter.DoThrowPickup();
        return;
    }
    if (Held("LB")) {
        return;
    }
    if (isAfterGuard) {
        fighter.DoCounter();
    } else {
        lastInputevent.Raise('H');
        fighter.DoAttackH();
    }
}

void SimpleInput::ReadJumpAndSkills(PlayerControl& fighter) {
    if (Pressed("Jump")) {
        curGuardSpecialDuration = 0;
        lastInputevent.Raise('J');
        fighter.DoJump();
    }
    for (const auto& [control, slot] : {std::pair{"Shoot", 0}, {"Special2nd", 1}}) {
        if (Pressed(control)) {
            curGuardSpecialDuration = 0;
            fighter.DoSpecial(slot);
        }
    }
}

void SimpleInput::ReadGuard(PlayerControl& fighter) {
    const bool wasPressed = std::exchange(isGuardPress, Held("RB"));
    if (isGuardPress) {
        curGuardSpecialDuration = guardSpecialDuration;
        if (!wasPressed) {
            lastInputevent.Raise('G');
        }
        fighter.DoGuard();
    }
}

// True once per pull: readings of 0, 0.3, 0.8 and 0 give true at 0.3 only. The time after a guard
// is cancelled in each frame the trigger is down, not just the first.
bool SimpleInput::IsNewPull(const char* trigger, bool& isDown) {
    const bool wasDown = std::exchange(isDown, Axis(trigger) > 0);
    if (isDown) {
        curGuardSpecialDuration = 0;
    }
    return isDown && !wasDown;
}

void DoubleTapAxisReconition::OnEarlyFrame() {
    const float raw = PerWorld<Input>().Axis(axisName);
    const bool wasInUse = std::exchange(m_isAxisInUse, raw != 0);
    // Only leaving zero counts as a tap, so the axis must read zero between two of them.
    if (m_isAxisInUse && !wasInUse) {
        Push(Sign(raw));
    }
    ButtonCooler = std::max(ButtonCooler - frameTime, 0.0f);
}

// With an interval of 0.5, taps to the right at 0 and 0.3 raise the event, and a third begins a
// new pair. A tap to the other side replaces the side but does not restart the time: right at 0,
// left at 0.2 and left at 0.4 also raise it.
void DoubleTapAxisReconition::Push(float direction) {
    const bool isSameSide = std::exchange(axisDir, direction) == direction;
    if (ButtonCooler <= 0) {
        ButtonCooler = doubleTapInterval;
    } else if (isSameSide) {
        ButtonCooler = 0;
        eventDoubleTap.Raise();
    }
}

void SpecialInputChecker::RecvInputChar(char letter) {
    if (letter == 'G') {
        inputBuffer.clear();
        curInputTime = inputTime;
    }
    inputBuffer += letter;
    // The whole buffer must equal a pattern: "G>L" casts, "G^>L" does not. Later letters do not
    // extend the time that 'G' started.
    if (const int slot = IndexOf(listPattern, inputBuffer); slot >= 0 && playerControl) {
        playerControl->DoSpecial(slot);
    }
}

void SpecialInputChecker::OnFrame() {
    if (curInputTime > 0) {
        curInputTime -= frameTime;
        if (curInputTime <= 0) {
            inputBuffer.clear();
        }
    }
}

} // namespace scrimo
