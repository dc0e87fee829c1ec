#include "content/menu/matching_screen.h"
#include "content/menu/mode_panels.h"

#include "core/startup/game_manager.h"
#include "frontend/screens/play/play_mode.h"

namespace scrimo {
namespace {

/// Once a fee is paid, nothing that the player does in the fading menu may lead anywhere else.
void LeaveForTeam(SceneObject& screen) {
    screen.Require<CanvasGroup>().interactable = false;
    for (CommandSender* sender : FindAll<CommandSender>(true)) {
        sender->SetEnabled(false);
        sender->StopRoutines();
    }
    CommandManagerSingleton::Instance().Clear();
    GameManager::Instance().LoadSceneWithTransition("Team");
}

} // namespace

void AddAdmission(const ModePanel& panel, FeeScreen& screen, Event<>& ticketWritten, LeagueName league) {
    SceneObject& menu = panel.menu.screen;
    Chain(menu).Say("Not enough stamina!").On(screen.eventNotEnoughStamina);
    Chain(menu).Say("You can't afford that!").On(screen.eventNotEnoughMoney);

    auto& payer = menu.AddChild("Payer").Add<SetPrefPlayMode>();
    payer.eventSetPlayModeDone.Bind(menu, [&menu] { LeaveForTeam(menu); });
    Chain(menu).Route(panel.path).Say("Your ticket was lost!").On(payer.eventSetPlayModeError);
    auto pay = [&payer, league] {
        if (!GameManager::Instance().IsChangingScene())
            payer.SetPrefPayFeeGoBattle(league);
    };
    if (league == LeagueName::STORY) {
        ticketWritten.Bind(payer, pay);
        return;
    }
    const std::string matchingPath = panel.path + "/match";
    Chain(menu).Open(matchingPath).On(ticketWritten);
    AddMatchingScreen(panel.menu, matchingPath, league).Bind(payer, pay);
}

} // namespace scrimo
