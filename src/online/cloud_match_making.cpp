/*
 * Ties the search for an opponent to the time a screen is enabled: enabling registers it with the
 * hub client and sends a request, disabling undoes both. The first result is stored and announced,
 * and starts a short delay that ends by hiding the object. The handle of that delay also shows
 * that a result has been taken.
 */
#include "online/cloud_match_making.h"

#include "core/profile/user_account_model.h"
#include "core/records/prefs.h"
#include "online/cloud_battle_singleton.h"
#include "online/packets.h"

namespace scrimo {
namespace {

constexpr float closingSeconds = 1;

} // namespace

void CloudMatchMaking::OnEnable() {
    client = CloudBattleSingleton::Instance();
    client->RegisterCloudMatchMaking(*this);
    RequestMatchMaking();
}

void CloudMatchMaking::OnDisable() {
    closing.Stop();
    if (client) {
        // Unregistered first, so that no result reaches this screen while the connection closes.
        client->UnRegisterCloudMatchMaking(*this);
        client->DisConnect();
    }
}

void CloudMatchMaking::RequestMatchMaking() {
    UserGameModel& profile = TheProfile();
    if (profile.GetTeam(matchingLeague) == nullptr) {
        profile.SetTeam(matchingLeague, profile.CreateDefaultTeam(matchingLeague));
    }
    if (TeamModel* team = profile.GetTeam(matchingLeague)) {
        CloudBattleSingleton::Instance().RequestTeamMatching(*team);
    }
}

void CloudMatchMaking::OnResponse(const TeamMatchingResultPackage& package) {
    if (closing.IsRunning()) {
        return; // A repeated result must not lead to a second battle.
    }
    const std::string team = ToJson(package.Team);
    LogInfo("{}", team);
    // Stored before the event, so that listeners already find the new opponent.
    prefs::SetString(GlobalPrefKey::StrOpponentTeam, team);
    onReceivedData.Raise();
    closing = Start(Closing());
}

Routine CloudMatchMaking::Closing() {
    co_await Seconds(closingSeconds);
    // Raised before hiding, because hiding leads to OnDisable, which stops this very routine.
    onComplete.Raise();
    Object().SetActive(false);
}

} // namespace scrimo
