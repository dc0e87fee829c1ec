/*
 * Instant commands change the player's goods in the profile, while a stored arena id ties the
 * other types together. SaveLastUpdateArenaCommand writes that id, CheckArenaChange compares it
 * with the profile's current arena, and FocusCurrentArenaCommand can scroll to it. The save has to
 * come after the check, since no change is raised once both ids are equal.
 */
#include "frontend/commands/profile_commands.h"

#include "core/profile/user_account_model.h"
#include "core/records/prefs.h"
#include "core/tables/arena_lookup.h"

namespace scrimo {
namespace {

const std::string& CurrentArenaId() { return TheProfile().GetCurrentArena().arenaId; }

std::string LastArenaId() { return prefs::GetString(GlobalPrefKey::StrLastArenaIdBeforeUpdate); }

} // namespace

void AddItemCommand::Perform() {
    switch (itemToAdd) {
    case ItemToAdd::Card:
        return TheProfile().AddItem(cardId, amount);
    case ItemToAdd::Gold:
        return TheProfile().AddGold(amount);
    case ItemToAdd::Diamond:
        return TheProfile().AddDiamond(amount);
    case ItemToAdd::Stamina:
        return TheProfile().AddStamina(amount);
    }
}

void RemoveCurrencyCommand::Perform() {
    switch (currency) {
    case ItemToAdd::Card:
        // Cards cannot be taken away here, so the profile stays as it was. `currency` starts as
        // Card, so a command whose currency was never set ends here too.
        return LogError("RemoveCurrencyCommand not support type Card");
    case ItemToAdd::Gold:
        return TheProfile().RemoveGold(amount);
    case ItemToAdd::Diamond:
        return TheProfile().RemoveDiamond(amount);
    case ItemToAdd::Stamina:
        return TheProfile().RemoveStamina(amount);
    }
}

void SaveLastUpdateArenaCommand::Perform() {
    prefs::SetString(GlobalPrefKey::StrLastArenaIdBeforeUpdate, CurrentArenaId());
}

std::string FocusCurrentArenaCommand::ChooseArena() const {
    switch (arenaValue) {
    case ArenaAutoValue::First:
        return ArenaLookup::Instance().listArena.at(0).arenaId;
    case ArenaAutoValue::Current:
        return CurrentArenaId();
    case ArenaAutoValue::LastBeforeUpdate:
        // An empty id is only logged; it is still returned and handed to FocusContent.
        if (LastArenaId().empty()) {
            LogError("StrLastArenaIdBeforeUpdate is null or empty");
        }
        return LastArenaId();
    case ArenaAutoValue::Manual:
        break;
    }
    return arenaId;
}

Routine FocusCurrentArenaCommand::Action() {
    arenaId = ChooseArena();
    shopUI->FocusContent(arenaId, duration);
    // With a duration of 0 the command is done at once.
    if (duration > 0) {
        co_await Seconds(duration);
    }
    Done();
}

void CheckArenaChange::Check() const {
    // An empty id means that no arena has been noted yet, so there is nothing to compare with.
    if (Object().IsActive() && !LastArenaId().empty() && LastArenaId() != CurrentArenaId()) {
        LogError("show change arena animation");
        eventArenaChange.Raise();
    }
}

void ArenaListFocusMode::SetFocusMode(const std::string& mode) const {
    if (mode == "Change") {
        eventFocusChange.Raise();
    } else if (mode == "Current") {
        eventFocusCurrent.Raise();
    }
}

} // namespace scrimo
