#pragma once

#include "battle/intro/team_view.h"
#include "core/tables/arcade_stage_lookup.h"
#include "engine/scene/component.h"

namespace scrimo {

/// The versus screen. It shows the stored teams, stores them together for the battle, and after a while leads on to
/// the battle of their league.
class PvpIntro final : public Component {
public:
    /// Where one team is shown.
    struct Side {
        Handle<Image> portrait;
        Handle<Image> flag;
        Handle<Label> textName;
        Handle<Label> textLevel;
        Handle<Label> textRank;
        std::vector<Handle<Image>> listImageTeam;
    };

    float introTime = 7;
    Handle<HeroArtMap> charNameToSprite;
    Side side1; ///< The player's.
    Side side2;

    Event<> eventToPvpBattle;
    Event<> eventToArenaBattle;
    /// At the start, when there will be no battle: a team is missing, or its league has none.
    Event<> eventNoBattle;

    PVPModel pvpModel;

    void OnStart() override;

private:
    void Show(const Side& side, const TeamModel& team) const;
    const Event<>* BattleEvent() const;
    void ToBattle() const;
};

/// The screen before an arcade run: the player's team against the wave to come.
class ArcadeIntro final : public Component {
public:
    TeamModel defaultPlayerTeam;
    ArcadeWave arcadeWave;
    Handle<HeroArtMap> charNameToSprite;
    std::vector<Handle<Image>> listImageTeam1;
    std::vector<Handle<Image>> listImageTeam2;

    void OnStart() override;
};

} // namespace scrimo
