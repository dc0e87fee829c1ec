#pragma once

#include "battle/intro/team_view.h"
#include "core/tables/arcade_stage_lookup.h"
#include "engine/scene/component.h"

namespace scrimo {

/// The versus screen. It shows the stored teams, stores them together for the battle, and after a while leads on to
/// the battle of their league.
class PvpIntro final : public Component {
public:
    float introTime = 7;
    Handle<HeroArtMap> charNameToSprite;
    // Team 1 is the player's.
    Handle<Image> portrait1, portrait2;
    Handle<Image> flag1, flag2;
    Handle<Label> textName1, textName2;
    Handle<Label> textLevel1, textLevel2;
    Handle<Label> textRank1, textRank2;
    std::vector<Handle<Image>> listImageTeam1, listImageTeam2;

    Event<> eventToPvpBattle;
    Event<> eventToArenaBattle;
    /// At the start, when there will be no battle: a team is missing, or its league has none.
    Event<> eventNoBattle;

    PVPModel pvpModel;

    void OnStart() override;

private:
    void Show() const;
    void ShowStanding(const TeamModel& team, Image& portrait, Label& level, Label& rank) const;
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
