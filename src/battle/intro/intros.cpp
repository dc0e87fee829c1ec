/*
 * Loads the stored teams, shows them before a battle and picks what comes next. The versus screen
 * fills, shows and stores its model only when both teams can fight; otherwise the model keeps its
 * defaults. The league name in the model then selects the event raised when the intro time is
 * over. The arcade screen pairs the player's team with one wave of the stage on the ticket, and
 * raises nothing.
 */
#include "battle/intro/intros.h"

#include "battle/logic/arcade_game_logic.h"
#include "battle/teams.h"
#include "core/profile/tickets.h"
#include "core/tables/playable_team.h"
#include "core/tables/potrait_lookup.h"
#include "core/tables/rank_ladder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fighters/names.h"

namespace scrimo {
namespace {

/// None for a team that cannot fight: one that another player's newer game sent may name a hero unknown here.
std::optional<TeamModel> LoadTeam(GlobalPrefKey key, TeamOwner owner) {
    const auto stored = prefs::GetRecord<TeamModel>(key);
    auto team = stored ? PlayableTeam(*stored, owner) : std::nullopt;
    // An absent record gives none silently. Only one that is stored and then refused is logged.
    if (stored && !team) {
        LogError("The team under {} cannot fight", EnumName(key));
    }
    return team;
}

// These leagues show rank captions and share one battle event. ARENA has an event of its own and
// shows no rank.
bool IsRanked(std::string_view league) {
    return league == EnumName(LeagueName::STANDARD) || league == EnumName(LeagueName::BRAWL);
}

// Ranks count from 0 in the ladder and from 1 on screen, so index 2 reads "Rank 3" and the name. A
// name the ladder does not know is shown as it stands.
std::string RankCaption(const std::string& rankName) {
    if (const int index = RankLadder::Instance().GetRankIndex(rankName); index >= 0) {
        return fmt::format("Rank {} {}", index + 1, rankName);
    }
    return rankName.empty() ? "Unknow" : rankName;
}

} // namespace

void PvpIntro::OnStart() {
    const auto player = LoadTeam(GlobalPrefKey::StrPlayerTeam, TeamOwner::ThePlayer);
    auto opponent = LoadTeam(GlobalPrefKey::StrOpponentTeam, TeamOwner::AnotherPlayer);
    if (player && opponent) {
        // Whatever the record says, each opposing slot is put on the enemy team and handed to the
        // AI. This has to come before the model is built, because the model is what gets stored
        // for the battle.
        for (PlayerInGame& slot : opponent->listCharacter) {
            slot.team = teams::enemy;
            slot.player = slots::ai;
        }
        // The league is taken from the player's team, and the opponent's own league name is not
        // consulted.
        pvpModel = {player->leagueName, *player, *opponent};
        Show();
    }
    // Raised at once, so that listeners need not wait for the intro to end. The timer below is set
    // all the same, and ToBattle then finds no event and logs an error.
    if (BattleEvent() == nullptr) {
        eventNoBattle.Raise();
    }
    After(introTime, [this] { ToBattle(); });
}

void PvpIntro::Show() const {
    ShowOwner(pvpModel.pvpTeam1, *textName1, *flag1);
    ShowOwner(pvpModel.pvpTeam2, *textName2, *flag2);
    ShowStanding(pvpModel.pvpTeam1, *portrait1, *textLevel1, *textRank1);
    ShowStanding(pvpModel.pvpTeam2, *portrait2, *textLevel2, *textRank2);
    SetTeamImage(listImageTeam1, pvpModel.pvpTeam1.listCharacter, *charNameToSprite);
    SetTeamImage(listImageTeam2, pvpModel.pvpTeam2.listCharacter, *charNameToSprite);
    prefs::SetRecord(GlobalPrefKey::PVPModel, pvpModel);
}

void PvpIntro::ShowStanding(const TeamModel& team, Image& portrait, Label& level, Label& rank) const {
    portrait.sprite = PotraitLookup::Instance().SpriteOf(team.portriatId);
    level.SetText(fmt::format("Level {}", team.level));
    // The opponent's rank name comes from another player, as the name does.
    rank.readsMarkup = false;
    rank.SetText(IsRanked(pvpModel.leagueName) ? RankCaption(team.rankName) : "");
}

// Null means that the league has no battle. OnStart and ToBattle both depend on that.
const Event<>* PvpIntro::BattleEvent() const {
    if (pvpModel.leagueName == EnumName(LeagueName::ARENA)) {
        return &eventToArenaBattle;
    }
    return IsRanked(pvpModel.leagueName) ? &eventToPvpBattle : nullptr;
}

void PvpIntro::ToBattle() const {
    if (const Event<>* event = BattleEvent()) {
        event->Raise();
    } else {
        LogError("{}Not Support this intro", pvpModel.leagueName);
    }
}

void ArcadeIntro::OnStart() {
    // Without a playable stored team, the one already set on the component stays.
    defaultPlayerTeam = LoadTeam(GlobalPrefKey::StrPlayerTeam, TeamOwner::ThePlayer).value_or(defaultPlayerTeam);

    const auto ticket = GetTicket<ArcadeAdmission>(GlobalPrefKey::StrArcadeAdmission);
    const auto& waves = StageOf(ticket.value_or(ArcadeAdmission::Fallback())).listWave;
    const int index = prefs::GetInt(GlobalPrefKey::IntArcadeCurrentWaveIndex, -1);
    // A missing or outdated index falls back to the first wave: with 5 waves, 4 is kept, while -1
    // and 5 both become 0.
    arcadeWave = waves.at(index >= 0 && index < std::ssize(waves) ? index : 0);

    SetTeamImage(listImageTeam1, defaultPlayerTeam.listCharacter, *charNameToSprite);
    SetTeamImage(listImageTeam2, arcadeWave.ToListPlayerInGame(), *charNameToSprite);
}

} // namespace scrimo
