/*
 * Leads from a chosen mode through its fee to the Team scene. AddStakes shows what is paid and
 * won, while AddAdmission adds the payer and decides which event makes it pay. When the payer
 * reports that it is done, LeaveForTeam locks the menu and starts the change of scene.
 */
#include "content/kit/kit.h"
#include "content/menu/matching_screen.h"
#include "content/menu/mode_panels.h"
#include "content/menu/price_tag.h"
#include "core/startup/game_manager.h"
#include "frontend/screens/play/league_entry.h"

namespace scrimo {
namespace {

/// Once a fee is paid, nothing that the player does in the fading menu may lead anywhere else.
void LeaveForTeam(SceneObject& screen) {
    screen.Require<CanvasGroup>().interactable = false;
    for (CommandSender* sender : FindAll<CommandSender>(true)) {
        sender->SetEnabled(false);
        sender->StopRoutines();
    }
    // Cleared after the senders are switched off, so that they do not fill the queue again.
    CommandManagerSingleton::Instance().Clear();
    GameManager::Instance().LoadSceneWithTransition("Team");
}

} // namespace

PanelPvpConfirm& AddStakes(SceneObject& column, LeagueName league) {
    const auto addLine = [&column](const std::string& caption) {
        kit::Text(column, caption, place::Sized(160, 26), kit::text::small.Colored(kit::gold));
        return kit::Amount(column, caption, place::Sized(160, 40), "gold");
    };
    const kit::AmountParts fee = addLine("Fee");
    const kit::AmountParts prize = addLine("Prize");
    auto& stakes = column.Add<PanelPvpConfirm>();
    stakes.leagueName = league;
    stakes.textCost = fee.label;
    stakes.currencySpriteCost = ShowsCurrency(fee.icon, KVCurrency::GOLD);
    stakes.textReward = prize.label;
    stakes.currencySpritReward = ShowsCurrency(prize.icon, KVCurrency::GOLD);
    return stakes;
}

void AddAdmission(const ModePanel& panel, FeeScreen& screen, Event<>& ticketWritten, const Admission& admission) {
    SceneObject& menu = panel.menu.screen;
    Chain(menu).Say("Not enough stamina!").On(screen.eventNotEnoughStamina);
    Chain(menu).Say("You can't afford that!").On(screen.eventNotEnoughMoney);

    auto& payer = menu.AddChild("Payer").Add<SetPrefPlayMode>();
    payer.eventSetPlayModeDone.Bind(menu, [&menu] { LeaveForTeam(menu); });
    Chain(menu).Route(panel.path).Say("Your ticket was lost!").On(payer.eventSetPlayModeError);
    // This outlives the call, so the admission is copied, while the payer is a component that
    // stays in the menu.
    auto pay = [&payer, admission] {
        // Once a scene change is under way, a repeated event must not charge the player again.
        if (!GameManager::Instance().IsChangingScene()) {
            (payer.*admission.pay)();
        }
    };
    // STORY pays as soon as the ticket is written. The other leagues first open the matching
    // screen, at the panel's path with "/match" added, and that screen's event makes the payment.
    if (admission.league == LeagueName::STORY) {
        ticketWritten.Bind(payer, pay);
        return;
    }
    const std::string matchingPath = panel.path + "/match";
    Chain(menu).Open(matchingPath).On(ticketWritten);
    AddMatchingScreen(panel.menu, matchingPath, admission.league).Bind(payer, pay);
}

} // namespace scrimo
