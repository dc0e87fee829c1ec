/*
 * Runs a seat as a state machine fed by button flags. CharacterSelectorItemControl turns a
 * player's input into Submit, Cancel, Next and Prev, which only set flags; OnFrame reads them for
 * the current state and clears them at the end. The state may also be written from outside:
 * OnFrame compares it with lastState and runs EnterState before the new state's own work.
 */
#include "frontend/screens/legacy/character_selector_item.h"

#include "core/tables/character_lookup.h"
#include "core/util/text.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "fighters/names.h"
#include "frontend/widgets/small_widgets.h"

namespace scrimo {
namespace {

constexpr int teamCount = 9;

} // namespace

// The hero index and the team are left alone, so a seat that rejoins starts from its previous
// choice.
void CharacterSelectorItem::Join() {
    state = State::SelectChar;
    objectJoin->SetActive(false);
    textPlayer->SetText(player);
    ShowHero();
}

void CharacterSelectorItem::StartCount() {
    curCount = countTime;
    state = State::Count;
}

void CharacterSelectorItem::OnFrame() {
    // lastState starts as Init, so the first frame sets up Standby too. A change made further down
    // is noticed here in the next frame.
    if (std::exchange(lastState, state) != state) {
        EnterState();
    }
    // One branch at most runs per frame and the flags are cleared after it, so the press that
    // joins can't also confirm the hero.
    if (state == State::Standby && isSubmit) {
        Join();
    } else if (state == State::SelectChar) {
        ChooseHero();
    } else if (state == State::SelectTeam) {
        ChooseTeam();
    } else if (state == State::Ready && isCancel) {
        state = State::SelectTeam;
    } else if (state == State::Count) {
        CountDown();
    }
    isSubmit = isCancel = isNext = isPrev = false;
}

void CharacterSelectorItem::EnterState() const {
    switch (state) {
    case State::Standby:
        Blink(textPlayer);
        objectJoin->SetActive(true);
        objectCount->SetActive(false);
        potrait->sprite = {};
        textPlayer->SetText("Join?");
        textCharacter->SetText("");
        textTeam->SetText("");
        break;
    case State::SelectChar:
        Blink(textCharacter);
        objectCount->SetActive(false);
        textTeam->SetText("");
        break;
    case State::SelectTeam:
        Blink(textTeam);
        break;
    case State::Leave:
        textPlayer->SetText("");
        textCount->SetText("");
        [[fallthrough]];
    case State::Count:
        objectCount->SetActive(true);
        break;
    default:
        break;
    }
}

void CharacterSelectorItem::ChooseHero() {
    currentCharIndex =
        Stepped(currentCharIndex, static_cast<int>(CharacterLookup::Instance().listCharacterTemplate.size()));
    ShowHero();
    if (isSubmit) {
        Blink(nullptr);
        ShowTeam();
        state = State::SelectTeam;
    }
    // Tested after the submit, so cancel wins when both arrive in one frame.
    if (isCancel) {
        Blink(nullptr);
        potrait->sprite = {};
        textPlayer->SetText(player == slots::ai ? "" : "Join?");
        textCharacter->SetText("");
        state = State::Standby;
    }
}

void CharacterSelectorItem::ChooseTeam() {
    // Shifts the range -1 to 8 onto a ring of 0 to 9. Next from 8 gives (9 + 10 + 1) % 10 = 0,
    // hence -1, which reads "Independent".
    team = Stepped(team + 1, teamCount + 1) - 1;
    ShowTeam();
    if (isSubmit || isCancel) {
        Blink(nullptr);
        state = isCancel ? State::SelectChar : State::Ready;
    }
}

void CharacterSelectorItem::CountDown() {
    textCount->SetText(FormatAmount(curCount));
    curCount -= frameTime;
    // Expiry is tested first, so a press in the very last frame comes too late.
    if (curCount <= 0) {
        state = State::Leave;
    } else if (isSubmit) {
        objectCount->SetActive(false);
        Join();
    } else if (isCancel) {
        objectCount->SetActive(false);
        state = State::Standby;
    }
}

int CharacterSelectorItem::Stepped(int value, int count) const {
    // Adding count keeps the sum from going negative: a step back from 0 on a ring of 10 gives 9,
    // where -1 % 10 would stay -1.
    return (value + count + (isNext ? 1 : 0) - (isPrev ? 1 : 0)) % count;
}

void CharacterSelectorItem::ShowHero() const {
    const CharacterModel& hero = CharacterLookup::Instance().listCharacterTemplate.at(currentCharIndex);
    textCharacter->SetText(hero.name);
    potrait->sprite = hero.potrait;
}

void CharacterSelectorItem::ShowTeam() const { textTeam->SetText(team < 0 ? "Independent" : std::to_string(team + 1)); }

void CharacterSelectorItem::Blink(const Label* label) const {
    for (const Label* each : {textPlayer, textCharacter, textTeam}) {
        each->Require<TextAnimateColor>().SetEnabled(each == label);
    }
}

void CharacterSelectorItemControl::OnEarlyFrame() {
    const auto& input = PerWorld<Input>();
    auto& item = Require<CharacterSelectorItem>();
    if (input.Pressed("AttackL" + controlId)) {
        item.Submit();
    }
    if (input.Pressed("AttackH" + controlId)) {
        item.Cancel();
    }
    const float push = input.Axis("Horizontal" + controlId);
    // One push gives one step. The axis has to read 0 before another counts, even when the stick
    // swings straight to the other side.
    if (const bool wasAtRest = std::exchange(isReleaseAxis, push == 0); wasAtRest && push > 0) {
        item.Next();
    } else if (wasAtRest && push < 0) {
        item.Prev();
    }
}

} // namespace scrimo
