#include "online/cloud_match_making.h"

#include "core/records/stored_form.h"
#include "online/cloud_battle_singleton.h"
#include "online/packets.h"
#include "services/services.h"

namespace scrimo {
namespace {

constexpr float closingSeconds = 1;

} // namespace

void CloudMatchMaking::OnEnable() {
    client_ = CloudBattleSingleton::Instance();
    client_->RegisterCloudMatchMaking(*this);
    RequestMatchMaking();
}

void CloudMatchMaking::OnDisable() {
    closing_.Stop();
    if (client_) {
        client_->UnRegisterCloudMatchMaking(*this);
        client_->DisConnect();
    }
}

void CloudMatchMaking::RequestMatchMaking() {
    UserGameModel& profile = Profile();
    if (profile.GetTeam(matchingLeague) == nullptr) {
        profile.SetTeam(matchingLeague, profile.CreateDefaultTeam(matchingLeague));
    }
    if (TeamModel* team = profile.GetTeam(matchingLeague)) {
        CloudBattleSingleton::Instance().RequestTeamMatching(*team);
    }
}

void CloudMatchMaking::OnResponse(const TeamMatchingResultPackage& package) {
    if (closing_.IsRunning()) {
        return; // A repeated result must not lead to a second battle.
    }
    const std::string team = ToJson(package.Team);
    LogInfo("{}", team);
    TheServices().preferences.SetString("StrOpponentTeam", team);
    onReceivedData.Raise();
    closing_ = Start(Closing());
}

Routine CloudMatchMaking::Closing() {
    co_await Seconds(closingSeconds);
    onComplete.Raise();
    Object().SetActive(false);
}

} // namespace scrimo
