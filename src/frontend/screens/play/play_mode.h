#pragma once

#include "core/profile/user_account_model.h"
#include "core/records/currency_model.h"
#include "engine/math/color.h"
#include "engine/ui/control.h"

// Entering a mode takes two steps. A mode's screen checks the balance and writes a ticket, and never spends; a payer
// then takes the ticket's fee, and does not check again.
namespace scrimo {

/// The base of the screens that ask a fee.
class FeeScreen : public AccountObserver {
public:
    Event<> eventNotEnoughMoney;
    Event<> eventNotEnoughStamina;

protected:
    /// Raises the event for that currency, if there is one.
    void RaiseNotEnough(KVCurrency currency) const;
};

/// Takes a fee. One in a currency that the player cannot hold is logged, and takes nothing.
void PayFee(const CurrencyModel& fee);
void LogUnsupportedFee(KVCurrency currency);

/// The place of the first toggle that is on, or -1.
int IndexOfToggleOn(const std::vector<Handle<Toggle>>& toggles);

/// Pays a league's ticket and remembers the league for the screens that follow.
class SetPrefPlayMode final : public Component {
public:
    Event<> eventSetPlayModeDone;
    Event<> eventSetPlayModeError; ///< There is no ticket that can be read; nothing was paid.

    void SetPlayModePvpStandard() { SetPrefPayFeeGoBattle(LeagueName::STANDARD); }
    void SetPlayModePvpBrawl() { SetPrefPayFeeGoBattle(LeagueName::BRAWL); }
    void SetPlayModeStory() { SetPrefPayFeeGoBattle(LeagueName::STORY); }
    void SetPlayModePvpArena() { SetPrefPayFeeGoBattle(LeagueName::ARENA); }
    void PayAdmission(const CurrencyModel& bet) { PayFee(bet); }

private:
    void SetPrefPayFeeGoBattle(LeagueName league);
};

class HilightButton final : public Component {
public:
    void HilightThis() { Require<Button>().Select(); }
};

/// Tints one of the mode buttons.
class HilightPlayModeButton final : public Component {
public:
    Handle<Button> buttonArena;
    Handle<Button> buttonStandard;
    Handle<Button> buttonBraw;
    Handle<Button> buttonArcade;
    Color hilightColor;

    /// Any button, or none.
    void Hilight(Button* button);
    void Hilight(LeagueName league);

private:
    Handle<Button> tinted;
};

} // namespace scrimo
