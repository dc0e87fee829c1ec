/*
 * Pays the stored ticket of a mode and holds what the mode screens share. `SetPrefPlayMode` looks
 * up the bet for a league, pays it, stores the league and reports through one of two events.
 * `FeeScreen` sorts a refusal by currency, and `IndexOfToggleOn` turns a row of toggles into an
 * index. `HilightPlayModeButton` keeps one button tinted at a time.
 */
#include "frontend/screens/play/play_mode.h"

#include "core/profile/tickets.h"
#include "engine/ui/image.h"

namespace scrimo {
namespace {

// The three ticket types share only their `bet`. The pack holds a league for tickets that are read
// by league, and is empty for the others.
template <class Ticket, class... League> std::optional<CurrencyModel> BetOn(GlobalPrefKey key, League... league) {
    const auto ticket = GetTicket<Ticket>(key, league...);
    return ticket ? std::optional(ticket->bet) : std::nullopt;
}

std::optional<CurrencyModel> StoredBet(LeagueName league) {
    if (league == LeagueName::STORY) {
        return BetOn<ArcadeAdmission>(GlobalPrefKey::StrArcadeAdmission);
    }
    if (league == LeagueName::ARENA) {
        return BetOn<ArenaAdmission>(GlobalPrefKey::StrArenaAdmission);
    }
    // The remaining leagues share one key, so the league goes along to `GetTicket`.
    return BetOn<PVPAdmission>(GlobalPrefKey::StrPVPAdmission, league);
}

} // namespace

// Currencies other than these three raise nothing.
void FeeScreen::RaiseNotEnough(KVCurrency currency) const {
    if (currency == KVCurrency::STAMINA) {
        eventNotEnoughStamina.Raise();
    } else if (currency == KVCurrency::GOLD || currency == KVCurrency::DIAMOND) {
        eventNotEnoughMoney.Raise();
    }
}

void PayFee(const CurrencyModel& fee) {
    if (!TheProfile().Pay(fee)) {
        LogUnsupportedFee(fee.currency);
    }
}

void LogUnsupportedFee(KVCurrency currency) { LogError("pvp fee not support {}", EnumName(currency)); }

int IndexOfToggleOn(const std::vector<Handle<Toggle>>& toggles) {
    // If several toggles are on, the first one wins; an empty list gives -1.
    const auto on = std::ranges::find_if(toggles, [](const Toggle* toggle) { return toggle->IsOn(); });
    return on != toggles.end() ? static_cast<int>(on - toggles.begin()) : -1;
}

void SetPrefPlayMode::SetPrefPayFeeGoBattle(LeagueName league) {
    const auto bet = StoredBet(league);
    // Leaves before anything is paid or stored, so the play mode chosen earlier stays in place.
    if (!bet) {
        LogError("SetPrefPlayMode can't load admission data {}", EnumName(league));
        return eventSetPlayModeError.Raise();
    }
    // Payment and the stored league come before the event, so its listeners find both done.
    PayAdmission(*bet);
    prefs::SetEnum(GlobalPrefKey::StrSelectPlayMode, league);
    eventSetPlayModeDone.Raise();
}

void HilightPlayModeButton::Hilight(Button* button) {
    // The button tinted last is in the list as well, since a caller may pass one that is not among
    // the four. Unset handles are skipped.
    for (const Button* other : {buttonArena, buttonStandard, buttonBraw, buttonArcade, tinted}) {
        if (other) {
            other->Require<Image>().color = colors::white;
        }
    }
    // Replaced only after the reset above, which still needs the former button.
    tinted = button;
    if (button) {
        button->Require<Image>().color = hilightColor;
    }
}

void HilightPlayModeButton::Hilight(LeagueName league) {
    switch (league) {
    case LeagueName::STANDARD:
        return Hilight(buttonStandard);
    case LeagueName::BRAWL:
        return Hilight(buttonBraw);
    case LeagueName::STORY:
        return Hilight(buttonArcade);
    case LeagueName::ARENA:
        return Hilight(buttonArena);
    }
    // Reached by a league without a button here; it clears the tint.
    Hilight(nullptr);
}

} // namespace scrimo
