/*
 * Follows a versus match from the stored teams through the intro to the battle and its stored
 * result. Tests write teams, matches and tickets into the preferences, load a scene that reads
 * them, and compare fighters, labels and records with what should come out. Because the scenes
 * read these records as they start, everything must be stored before Begin or the driver loads the
 * scene. Much of the code feeds in records that are malformed, out of range or at odds with each
 * other, and checks whether they are corrected, ignored or refused.
 */
#include "battle/intro/intros.h"
#include "battle/logic/pvp_game_logic.h"
#include "core/profile/user_account_model.h"
#include "core/records/admissions.h"
#include "core/tables/arena_lookup.h"
#include "core/tables/character_lookup.h"
#include "core/tables/hero_art.h"
#include "core/tables/rank_ladder.h"
#include "core/tables/tier_terms.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_query.h"
#include "support/battle_test.h"

namespace scrimo {
namespace {

class Versus : public BattleTest {
protected:
    // Vosk is stored at level 5, the level the opponent keeps wherever no ticket raises it.
    static void StoreMatch(const std::string& league) {
        prefs::SetRecord(GlobalPrefKey::PVPModel, Match(league, {Slot("AI", "Vosk", 1, 5)}));
    }

    /// As the versus intro stores it.
    static PVPModel Match(const std::string& league, std::vector<PlayerInGame> opponents) {
        // The league is written in three places that have to agree; a match whose teams name
        // different leagues is refused by the battle.
        return {.leagueName = league,
                .pvpTeam1 = {.leagueName = league, .listCharacter = {Slot("Player1", "Korvu", 0)}},
                .pvpTeam2 = {.leagueName = league, .listCharacter = std::move(opponents)}};
    }

    /// As the arena's screen writes it.
    static ArenaAdmission ArenaTicket(bool isAuto) {
        // The ticket is drawn from the current profile, arena and chest reward included, so it is
        // one the battle accepts. Tests spoil single fields of it to see it turned down.
        const UserGameModel& profile = TheProfile();
        const ArenaLookup& arenas = ArenaLookup::Instance();
        const std::string& arena = profile.GetCurrentArena().arenaId;
        return {.bet = TierTerms::Of(LeagueName::ARENA, 0)->fee,
                .arenaId = arena,
                .isAuto = isAuto,
                .reward =
                    arenas.GetChestSlotRewardFromArena(arena, arenas.GetChestTypeReward(profile.totalObtainChest))};
    }

    // Expected health is computed from the hero table, so these tests follow the table when its
    // numbers change.
    static float HealthOf(const char* hero, int level) {
        return CharacterLookup::Instance().GetCharacterModel(hero)->GetCloneStatAtLevel(level).InGameHp();
    }
    static float HealthOfVosk(int level) { return HealthOf("Vosk", level); }
};

TEST_F(Versus, TheIntroShowsBothTeamsAndLeadsToTheBattleOfTheirLeague) {
    // Ranks are counted from zero in the record and from one on screen: index 2 is shown as "Rank
    // 3" with the third name of the ladder. The player's index of -1 fits no rank and shows
    // "Unknow".
    const std::string thirdRank = RankLadder::Instance().listRank.at(2).rankName;
    prefs::SetRecord(GlobalPrefKey::StrPlayerTeam, TeamModel{.playerName = "\u2028\u200B\uFEFF",
                                                             .leagueName = "STANDARD",
                                                             .rankIndex = -1,
                                                             .level = 4,
                                                             .listCharacter = {Slot("Player1", "Korvu", 0)}});
    // The rank is shown by its place, whatever name came with it.
    prefs::SetRecord(GlobalPrefKey::StrOpponentTeam, TeamModel{.playerName = "<size=300%>Big",
                                                               .leagueName = "STANDARD",
                                                               .rankName = "Rank 13 Legend",
                                                               .rankIndex = 2,
                                                               .listCharacter = {Slot("Player1", "Vosk", 0)}});
    driver.Run("scene VersusIntro\nwait 6.8\nexpect /scene == VersusIntro");
    // Names are read as every name is shown: markup is kept out, and a name that shows nothing gets one.
    const std::string unseen = ShownName("\u2028\u200B\uFEFF");
    const std::vector<std::string> expected{unseen, "Level 4", "Unknow", "size300Big", "Rank 3 " + thirdRank};
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf(expected));

    // The opponent was stored as "Player1" on team 0, yet it has to enter the battle as a computer
    // fighter on team 1.
    driver.Run("until scene Pvp 2\nwait 0.5\nexpect /fighters/1/name == AI_Vosk\nexpect /fighters/1/team == 1");
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf(std::vector<std::string>{unseen, "size300Big", "Player"}));
}

TEST_F(Versus, TheIntroShowsHeroesSpeltInAnotherCaseAndHandsThemOnAsTheHeroTableSpellsThem) {
    prefs::SetRecord(GlobalPrefKey::StrPlayerTeam,
                     TeamModel{.leagueName = "STANDARD", .listCharacter = {Slot("Player1", "KORVU", 0)}});
    prefs::SetRecord(
        GlobalPrefKey::StrOpponentTeam,
        TeamModel{.leagueName = "STANDARD", .listCharacter = {Slot("AI", "vOsK", 1), Slot("AI", "MORGRATH", 1)}});
    driver.Run("scene VersusIntro\nwait 0.5");
    const PvpIntro& intro = *FindFirst<PvpIntro>();
    // A hidden picture yields an empty name, so the result shows which slots are filled as well as
    // with whom.
    const auto shown = [](const std::vector<Handle<Image>>& images) {
        std::vector<std::string> names;
        for (const Image* image : images) {
            names.push_back(image->Object().IsActive() ? image->sprite.name : "");
        }
        return names;
    };
    const auto& pictures = *intro.charNameToSprite;
    EXPECT_THAT(shown(intro.listImageTeam1), testing::ElementsAre(pictures.SpriteOf("Korvu").name, "", ""));
    EXPECT_THAT(shown(intro.listImageTeam2),
                testing::ElementsAre(pictures.SpriteOf("Vosk").name, pictures.SpriteOf("Morgrath").name, ""));
    // The intro must store the table's spelling and not the one it was given: "MORGRATH" came in
    // and "Morgrath" goes on to the battle.
    const PVPModel stored = prefs::GetRecord<PVPModel>(GlobalPrefKey::PVPModel).value();
    EXPECT_EQ(stored.pvpTeam1.listCharacter.at(0).characterName, "Korvu");
    EXPECT_EQ(stored.pvpTeam2.listCharacter.at(1).characterName, "Morgrath");
}

TEST_F(Versus, TheIntroWithoutAnOpponentThatCanFightOffersTheWayBack) {
    prefs::SetRecord(GlobalPrefKey::StrPlayerTeam,
                     TeamModel{.leagueName = "STANDARD", .listCharacter = {Slot("Player1", "Korvu", 0)}});
    // The three opponents fail in different ways: a list that is a number, a list with nobody in
    // it, and a hero the table does not know. They are stored as raw text because a typed record
    // could not hold the first.
    for (const char* opponent : {R"({"listCharacter":7})", R"({"listCharacter":[]})",
                                 R"({"listCharacter":[{"characterName":"Nobody","team":1}]})"}) {
        SCOPED_TRACE(opponent);
        prefs::SetString(GlobalPrefKey::StrOpponentTeam, opponent);
        driver.Run("scene VersusIntro\nwait 0.5\ntap Back\nuntil scene Menu");
    }
}

TEST_F(Versus, LeagueAndTicketDecideWhoPlaysAndAtWhichLevel) {
    // An empty isAutoTicket means that no arena ticket is stored; otherwise it is the ticket's own
    // flag. The last two fields are the expected outcome.
    struct Case {
        const char* scene;
        const char* league;
        std::optional<bool> isAutoTicket;
        int tier;
        bool isPlayedByHand;
        int opponentLevel;
    };
    // From a stored level of 5, tier 1 gives 7 and tier 2 gives 9, while tier 99 leaves it at 5.
    // In the arena the tier changes nothing, and only a ticket that is not automatic puts the
    // player in control.
    for (const Case& each : {Case{"Pvp", "STANDARD", {}, 2, true, 9},
                             {"Pvp", "BRAWL", {}, 1, false, 7},
                             {"Pvp", "STANDARD", {}, 99, true, 5},
                             {"Arena", "ARENA", false, 2, true, 5},
                             {"Arena", "ARENA", true, 2, false, 5},
                             {"Arena", "ARENA", {}, 2, false, 5}}) {
        SCOPED_TRACE(fmt::format("{} {}", each.league, each.tier));
        StoreMatch(each.league);
        // A tier without terms yields an empty optional, and the default fee is used so that the
        // ticket can still be written.
        const auto terms = TierTerms::Of(LeagueName::STANDARD, each.tier);
        prefs::SetRecord(GlobalPrefKey::StrPVPAdmission,
                         PVPAdmission{.bet = terms.value_or(TierTerms{}).fee, .difficultTier = each.tier});
        prefs::SetString(GlobalPrefKey::StrArenaAdmission,
                         each.isAutoTicket ? ToJson(ArenaTicket(*each.isAutoTicket)) : "");
        const auto& logic = Begin<PVPGameLogic>(each.scene);

        // The first fighter's name tells who steers it, and the touch controls must be shown in
        // just the same cases.
        EXPECT_EQ(Fighter(0).Name(), each.isPlayedByHand ? "Player1" : "AI_Korvu");
        EXPECT_EQ(logic.mobileControlCanvas->IsActive(), each.isPlayedByHand);
        EXPECT_EQ(Fighter(1).hitObject->m_StartingHealth, HealthOfVosk(each.opponentLevel));
    }

    // A ticket that the result would not pay by is not fought by either.
    StoreMatch("STANDARD");
    // Tier 2 alone would raise Vosk to 9. The added reward of 100 diamonds makes the whole ticket
    // void, so he stays at 5.
    prefs::SetRecord(GlobalPrefKey::StrPVPAdmission,
                     PVPAdmission{.difficultTier = 2, .reward = {KVCurrency::DIAMOND, 100}});
    Begin<PVPGameLogic>("Pvp");
    EXPECT_EQ(Fighter(1).hitObject->m_StartingHealth, HealthOfVosk(5));
    StoreMatch("ARENA");
    ArenaAdmission elsewhere = ArenaTicket(false);
    // Both arena ids are changed together, so the ticket agrees with itself and differs only from
    // the arena the profile is in. It then counts as no ticket, and the computer plays.
    elsewhere.arenaId = elsewhere.reward.arenaId = ArenaLookup::Instance().listArena.at(1).arenaId;
    prefs::SetRecord(GlobalPrefKey::StrArenaAdmission, elsewhere);
    EXPECT_FALSE(Begin<PVPGameLogic>("Arena").mobileControlCanvas->IsActive());
    EXPECT_EQ(Fighter(0).Name(), "AI_Korvu");
}

TEST_F(Versus, TeamsBeyondTheBoundsOfAGameFightWithinThemOrNotAtAll) {
    prefs::SetRecord(GlobalPrefKey::StrPlayerTeam,
                     TeamModel{.leagueName = "STANDARD", .listCharacter = {Slot("Player1", "Korvu", 0)}});
    prefs::SetRecord(GlobalPrefKey::StrOpponentTeam,
                     TeamModel{.leagueName = "STANDARD", .listCharacter = {Slot("AI", "Vosk", 0, 999)}});
    driver.Run("scene VersusIntro\nwait 0.5");
    EXPECT_EQ(prefs::GetRecord<PVPModel>(GlobalPrefKey::PVPModel)->pvpTeam2.listCharacter.at(0).level, 30);

    // Only the opponent is brought within the top card level: the player's own card fights at its level.
    for (const auto& [scene, league] : {std::pair{"Pvp", "STANDARD"}, {"Pvp", "BRAWL"}, {"Arena", "ARENA"}}) {
        SCOPED_TRACE(league);
        // Written straight into the match record, past the intro that would have lowered 999 to
        // 30, so the battle has to apply the limit itself.
        PVPModel mighty = Match(league, {Slot("AI", "Vosk", 0, 999)});
        // Both teams are stored the wrong way round, the player on 1 and the opponent on 0. The
        // battle must go by the side a fighter is listed on.
        mighty.pvpTeam1.listCharacter[0].team = 1;
        mighty.pvpTeam1.listCharacter[0].level = 35;
        prefs::SetRecord(GlobalPrefKey::PVPModel, mighty);
        prefs::SetRecord(GlobalPrefKey::StrPVPAdmission, PVPAdmission{});
        Begin<PVPGameLogic>(scene);
        EXPECT_EQ(Fighter(0).hitObject->m_StartingHealth, HealthOf("Korvu", 35));
        EXPECT_EQ(Fighter(1).hitObject->m_StartingHealth, HealthOfVosk(30));
        EXPECT_EQ(Fighter(0).hitObject->m_team, 0);
        EXPECT_EQ(Fighter(1).hitObject->m_team, 1);
    }

    // A record that no intro could write is not fought, and the scene's own line-up counts for no league.
    PVPModel otherLeagues = Match("BRAWL", {Slot("AI", "Vosk", 1)});
    otherLeagues.pvpTeam1.leagueName = "STANDARD";
    // Refused are an unknown league, a team of four, a league not fought here and two teams of
    // different leagues. Each time the battle's league stays empty and the four fighters of the
    // scene's own line-up appear.
    for (const PVPModel& refused :
         {Match("CHAMPIONS", {Slot("AI", "Vosk", 1)}), Match("STANDARD", std::vector(4, Slot("AI", "Vosk", 1))),
          Match("STORY", {Slot("AI", "Vosk", 1)}), otherLeagues}) {
        prefs::SetRecord(GlobalPrefKey::PVPModel, refused);
        EXPECT_EQ(Begin<PVPGameLogic>("Pvp").leagueName, "") << refused.leagueName;
        EXPECT_EQ(PlayerControl::listAllPlayer().size(), 4u);
    }
    PVPModel tailed = Match("STANDARD", {Slot("AI", "Vosk", 1)});
    // The NUL is appended as a string of length one, since a literal would end at it. A comparison
    // that stopped there would take the name for plain "STANDARD".
    tailed.leagueName += std::string(1, '\0') + std::string(40'000, 'x');
    prefs::SetRecord(GlobalPrefKey::PVPModel, tailed);
    EXPECT_TRUE(Begin<PVPGameLogic>("Pvp").leagueName.empty()) << "a league with a tail after a NUL";
    // Refusals are reported as errors, which is why this fixture does not demand an empty error
    // list at its end.
    EXPECT_THAT(Errors(), testing::Contains(testing::HasSubstr("cannot fight")));
}

TEST_F(Versus, OneDeathDecidesAndTheResultIsStored) {
    for (const auto& [scene, league, winner] :
         {std::tuple{"Pvp", "STANDARD", 0}, {"Pvp", "BRAWL", 1}, {"Arena", "ARENA", 0}}) {
        StoreMatch(league);
        Begin(scene);
        // With two fighters numbered 0 and 1, one minus the winner is the loser: winner 0 knocks
        // out fighter 1.
        KnockOut(Fighter(1 - winner), Fighter(winner));
        // The raw text is compared, so the names and the order of the fields are fixed as well.
        // Doubled braces in the pattern print as single ones.
        EXPECT_EQ(prefs::GetString(GlobalPrefKey::StrLastPVPResult),
                  fmt::format(R"({{"leagueName":"{}","winnerTeam":{},"team0Handicap":0}})", league, winner));
    }
}

TEST_F(Versus, ABattleWithNobodyStandingOverwritesAnEarlierVictory) {
    // Stored beforehand so that a battle which wrote nothing would be caught with the old winner 0
    // still in place.
    prefs::SetRecord(GlobalPrefKey::StrLastPVPResult, PVPResult{.leagueName = "STANDARD", .winnerTeam = 0});
    StoreMatch("STANDARD");
    auto& logic = Begin<PVPGameLogic>("Pvp");
    // Fighter 0 is put out by hand, with no life left, no health and inactive, before the other
    // one falls. Nobody is then left standing, and the result names -1 as the winner.
    logic.listDeathMatchPlayer[0].life = 0;
    Fighter(0).hitObject->SetHealth(0);
    Fighter(0).Object().SetActive(false);
    KnockOut(Fighter(1), Fighter(0));
    EXPECT_EQ(prefs::GetRecord<PVPResult>(GlobalPrefKey::StrLastPVPResult)->winnerTeam, -1);
}

} // namespace
} // namespace scrimo
