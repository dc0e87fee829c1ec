/*
 * Leads the seats from joining to a complete line-up. OnFrame polls their states through "Init",
 * "WaitPlayer" and "Count", then does nothing more until SetAICharacter starts the routine that
 * opens the remaining seats one after another under the first player's controls. The panel steers
 * seats largely by writing their state, and they react in their own OnFrame.
 */
#include "frontend/screens/legacy/character_selector_panel.h"

#include "core/records/prefs.h"
#include "fighters/names.h"

namespace scrimo {

void CharacterSelectorPanel::OnStart() {
    const auto seats = Object().GetAllInChildren<CharacterSelectorItem>();
    listCharItem.assign(seats.begin(), seats.end());
}

void CharacterSelectorPanel::OnFrame() {
    if (state == "Init") {
        Open();
    } else if (state == "WaitPlayer") {
        WaitForPlayers();
    } else if (state == "Count") {
        Count();
    }
}

std::vector<Handle<CharacterSelectorItem>>
CharacterSelectorPanel::SeatsIn(std::initializer_list<SeatState> states) const {
    auto seats = listCharItem;
    std::erase_if(seats, [states](const auto& seat) { return std::ranges::count(states, seat->state) == 0; });
    return seats;
}

void CharacterSelectorPanel::Open() {
    for (std::size_t index = 0;
         const auto& [player, controlId] : {std::pair{slots::player1, ""}, {slots::player2, "2"}}) {
        CharacterSelectorItem& seat = *listCharItem.at(index++);
        seat.player = player;
        seat.Object().GetOrAdd<CharacterSelectorItemControl>().controlId = controlId;
    }
    for (CharacterSelectorItem* seat : listCharItem) {
        seat->isAI = false;
        seat->state = SeatState::Standby;
    }
    state = "WaitPlayer";
}

void CharacterSelectorPanel::WaitForPlayers() {
    const auto ready = SeatsIn({SeatState::Ready});
    if (ready.empty()) {
        firstJoinPlayer = "-";
        return;
    }
    // The choice sticks while that player stays ready. Once they back out, the first ready seat in
    // list order takes over.
    if (std::ranges::count(ready, firstJoinPlayer, &CharacterSelectorItem::player) == 0) {
        firstJoinPlayer = ready.front()->player;
    }
    // Nobody may be in the middle of choosing. Of four seats, one ready and three on standby start
    // the countdown; one ready, one choosing and two on standby do not.
    if (const auto free = SeatsIn({SeatState::Standby}); ready.size() + free.size() == listCharItem.size()) {
        std::ranges::for_each(free, &CharacterSelectorItem::StartCount);
        state = "Count";
    }
}

void CharacterSelectorPanel::Count() {
    if (SeatsIn({SeatState::Ready, SeatState::Leave}).size() == listCharItem.size()) {
        const auto ready = SeatsIn({SeatState::Ready});
        // A Ready seat still obeys cancel, whereas a Done one reacts to no button.
        for (CharacterSelectorItem* seat : ready) {
            seat->state = SeatState::Done;
        }
        prefs::SetInt(GlobalPrefKey::Obsolete_IntNumberOfPlayer, static_cast<int>(ready.size()));
        state = "SetAI";
        eventSelectPlayerDone.Raise();
    } else if (!SeatsIn({SeatState::SelectChar, SeatState::SelectTeam}).empty()) {
        // Cancel only sets a flag, so the counting seats return to Standby in their own step.
        // Until then they are neither ready nor free, and WaitForPlayers can't start another
        // countdown.
        std::ranges::for_each(SeatsIn({SeatState::Count}), &CharacterSelectorItem::Cancel);
        for (CharacterSelectorItem* seat : SeatsIn({SeatState::Leave})) {
            seat->state = SeatState::Standby;
        }
        state = "WaitPlayer";
    } else {
        // A seat that has cancelled its own countdown would otherwise hold the screen up for ever.
        for (CharacterSelectorItem* seat : SeatsIn({SeatState::Standby})) {
            seat->state = SeatState::Leave;
        }
    }
}

void CharacterSelectorPanel::SetAICharacter() {
    // An earlier run would otherwise keep working the same seats.
    StopRoutines();
    Start(FillComputerSeats());
}

Routine CharacterSelectorPanel::FillComputerSeats() {
    auto seats = SeatsIn({SeatState::Leave});
    // The clamp keeps resize from adding empty handles: a stored 3 with two seats left gives 2.
    seats.resize(
        std::clamp<std::ptrdiff_t>(prefs::GetInt(GlobalPrefKey::Obsolete_IntNumberOfAI, 1), 0, std::ssize(seats)));
    for (std::size_t index = 0; index < seats.size();) {
        co_await FillSeat(seats[index]);
        if (seats[index]->state == SeatState::Done) {
            ++index;
            continue;
        }
        // A cancelled seat is given back and the one before it is opened again. Cancelling the
        // first ends the routine with all these seats in Leave, so SetAICharacter can start over;
        // the wrapped index is not read again.
        seats[index]->state = SeatState::Leave;
        if (index-- == 0) {
            eventCancelSetAIChar.Raise();
            co_return;
        }
    }
    state = "ConfirmBeforeStart";
    eventSetAICharacterDone.Raise();
}

Routine CharacterSelectorPanel::FillSeat(Handle<CharacterSelectorItem> seat) const {
    // The reader of an earlier turn is gone only after its frame, and the press that ended that turn with it.
    co_await NextFrame();
    const auto chooser = std::ranges::find(listCharItem, firstJoinPlayer, &CharacterSelectorItem::player);
    // A seat that a human passed up may already have a reader, which is then taken over.
    const Handle reader = seat->Object().GetOrAdd<CharacterSelectorItemControl>();
    if (chooser != listCharItem.end()) {
        reader->controlId = (*chooser)->Require<CharacterSelectorItemControl>().controlId;
    }
    seat->player = slots::ai;
    seat->isAI = true;
    // A seat reached by stepping back keeps its hero and reopens at the team.
    if (seat->state == SeatState::Done) {
        seat->state = SeatState::SelectTeam;
    } else {
        seat->Join();
    }

    while (seat->state != SeatState::Ready && seat->state != SeatState::Standby) {
        co_await NextFrame();
    }
    if (seat->state == SeatState::Ready) {
        seat->state = SeatState::Done;
    }
    reader->Remove();
}

} // namespace scrimo
