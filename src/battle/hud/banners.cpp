/*
 * Runs the arcade result and the wave counter. Enabling the result picks its text and starts a
 * countdown, which ends by raising eventResultDone.
 */
#include "battle/hud/banners.h"

#include "battle/logic/arcade_game_logic.h"
#include "battle/teams.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"

namespace scrimo {

void ArcadeMatchResult::OnEnable() {
    curShowTime = showTime;
    isDone = false;
    const DeathMatchPlayerModel* winner = deathmatchLogic->FirstWinner();
    // Having no winner counts as a loss.
    if (winner != nullptr && winner->Team() == teams::player) {
        Win();
    } else {
        Lose();
    }
}

void ArcadeMatchResult::OnFrame() {
    // A negative showTime turns the countdown off, leaving the end to a call of ManualDone.
    if (showTime < 0) {
        return;
    }
    curShowTime -= frameTime;
    if (curShowTime <= 0 && !isDone && (!isWaitForInput || PerWorld<Input>().AnyPressed())) {
        ManualDone();
    }
}

void ArcadeMatchResult::ManualDone() {
    isDone = true;
    eventResultDone.Raise();
}

void ArcadeMatchResult::Show(bool win, bool lose) const {
    winText->Object().SetActive(win);
    loseText->Object().SetActive(lose);
}

void ArcadeWaveText::SetMaxWave() { maxWave = arcadeLogic->WaveCount(); }

void ArcadeWaveText::ShowWave() const {
    // The index starts at 0, so index 0 of 5 waves reads "WAVE 1/5".
    text->SetText(fmt::format("WAVE {}/{}", arcadeLogic->currentWaveIndex + 1, maxWave));
    if (auto* animator = Get<Animator>()) {
        animator->SetTrigger("isShow");
    }
}

} // namespace scrimo
