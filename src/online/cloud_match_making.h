#pragma once

#include "core/records/enums.h"
#include "engine/scene/component.h"

namespace scrimo {

class CloudBattleSingleton;
struct TeamMatchingResultPackage;

/// The matching screen. While it is enabled it looks for an opponent; it stores the first one that comes under
/// "StrOpponentTeam", and hides its object a second later.
class CloudMatchMaking final : public Component {
public:
    LeagueName matchingLeague = LeagueName::STANDARD;
    Event<> onReceivedData;
    Event<> onComplete;

    /// Offers the profile's team of the league, which is made first if there is none.
    void RequestMatchMaking();
    void OnResponse(const TeamMatchingResultPackage& package);

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Closing();

    Handle<CloudBattleSingleton> client;
    RoutineHandle closing;
};

} // namespace scrimo
