/*
 * Breaks sound data at random and lets the game cope with it, in three places: the stored profile,
 * the preferences that scenes leave for each other, and the bytes of the database file. The seed
 * of a round drives both the choice of data and the damage. The tests set no expectations on what
 * the game makes of it; what counts is that it gets through.
 */
#include "stress/stress.h"

#include "core/records/admissions.h"
#include "core/records/card_shop.h"
#include "core/records/file_time.h"
#include "core/records/prefs.h"
#include "core/tables/arena_lookup.h"
#include "services/services.h"
#include "support/mutation.h"
#include "support/sample_team.h"

#include <fstream>

// Damaged data may make the game log errors and show nonsense, but never crash, hang or refuse to start.

namespace scrimo {
namespace {

constexpr int mutationsPerRound = 25;

TEST(DamageStress, Profiles) {
    PlayRounds(1, [](std::uint64_t seed) {
        StressedGame game(seed);
        game.Run("until scene Menu");
        Random random(seed);
        // Stays as it is for the whole round: each turn damages a fresh copy, so damage does not
        // pile up.
        const std::string sound = ToJson(RichProfile(random));
        for (int turn = 0; turn < mutationsPerRound; ++turn) {
            const std::string damaged = MutateJson(sound, random);
            // Mostly the JSON is damaged first and enciphered afterwards, so that the damage gets
            // past the deciphering and reaches the reading of the profile. One time in ten the
            // enciphered bytes themselves are damaged instead.
            game.RestartFrom(random.Chance(0.9f) ? Enciphered(damaged) : MutateBytes(Enciphered(sound), random));
            if (TheProfile().isSelectStarter) {
                game.Run("wait 0.5\nmonkey 3");
            }
        }
    });
}

/// What the screens and the battles hand to each other.
std::vector<std::pair<GlobalPrefKey, std::string>> SoundTexts(const UserGameModel& profile, Random& random) {
    using enum GlobalPrefKey;
    constexpr const char* leagues[] = {"STANDARD", "BRAWL", "STORY", "ARENA"};
    // One league serves all the texts, so that those left undamaged agree with each other.
    const std::string league = Pick(leagues, random);
    const std::string arena = profile.GetCurrentArena().arenaId;
    // Needs a profile with at least one chest slot, since front() of an empty list is undefined.
    const ChestSlot& chest = profile.listChestSlot.front();
    const TeamModel team = SampleTeam("Ada", 0, league);
    TeamModel rivals = SampleTeam("Bo", 1, league);
    rivals.listCharacter.front().team = 1;
    return {{StrPlayerTeam, ToJson(team)},
            {StrOpponentTeam, ToJson(rivals)},
            {PVPModel, ToJson(scrimo::PVPModel{league, team, rivals})},
            {StrPVPAdmission, ToJson(PVPAdmission::Fallback())},
            {StrArcadeAdmission, ToJson(ArcadeAdmission::Fallback())},
            {StrArenaAdmission, ToJson(ArenaAdmission{.arenaId = arena, .reward = chest})},
            {StrLastPVPResult, ToJson(PVPResult{.leagueName = league})},
            {StrLastArcadeResult, ToJson(ArcadeResult{.beatWave = 2, .progress = 1})},
            {StrLastCardList, ToJson(LastCardList{{{.cardId = "Korvu"}, {.cardId = "Taglo"}}})},
            {StrLastShopRefreshDate, std::to_string(LocalFileTime())},
            {StrLastOpenChestSlot, ToJson(chest)},
            {StrLastOldChestModel, ToJson(chest.chestModel)},
            {StrLastArenaIdBeforeUpdate, arena},
            {StrSelectPlayMode, league},
            {StrSelectOldChestType, "Rare"},
            {StrSelectShopChestType, "Epic"},
            {StrSelectFreeChestType, "FreeSkill"},
            {StrNewChestAlert, "Legend"}};
}

void StoreDamagedPreferences(const UserGameModel& profile, Random& random) {
    using enum GlobalPrefKey;
    constexpr float damagedShare = 0.4f;
    for (const auto& [key, text] : SoundTexts(profile, random)) {
        // Sound texts are written as well, which wipes out the damage of the turn before. Of the
        // 18 texts about 7 are damaged at a time (18 * 0.4 = 7.2).
        prefs::SetString(key, random.Chance(damagedShare) ? MutateJson(text, random) : text);
    }
    constexpr int numbers[] = {-1, 0, 1, 1, 1, 3, 4, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    for (const GlobalPrefKey key : {IntIsFromMenuScene, IntPendingInterstitial, IntArcadeCurrentWaveIndex,
                                    IntSelectChestSlot, IntNewChestSlotIndex, IntLikeFacebookPage}) {
        prefs::SetInt(key, Pick(numbers, random));
    }
    // NaN is the awkward one: every ordering comparison with it is false, so it can slip through a
    // range check that stops the other values.
    constexpr float volumes[] = {0.5f, -1, 1e30f, std::numeric_limits<float>::quiet_NaN()};
    for (const GlobalPrefKey key : {VolumeMusic, VolumeSfx}) {
        prefs::SetFloat(key, Pick(volumes, random));
    }
}

TEST(DamageStress, Preferences) {
    static constexpr const char* readers[] = {"Init",        "Menu",      "Team",        "VersusIntro",
                                              "ArcadeIntro", "Pvp",       "Arena",       "Arcade",
                                              "DeathMatch",  "PvpResult", "ArenaResult", "ArcadeResult"};
    PlayRounds(1, [](std::uint64_t seed) {
        StressedGame game(seed);
        game.Run("until scene Menu");
        Random random(seed);
        const UserGameModel profile = RichProfile(random);
        // The profile itself is sound here, so only the preferences are damaged in this test.
        game.RestartFrom(Enciphered(ToJson(profile)));
        for (int turn = 0; turn < mutationsPerRound; ++turn) {
            game.Settle();
            // Stored before the scene is loaded, so that it starts with the damaged values.
            StoreDamagedPreferences(profile, random);
            game.GetWorld().scenes.Load(Pick(readers, random));
            game.Run("wait 0.5\nmonkey 2");
        }
    });
}

TEST(DamageStress, TheDatabaseFile) {
    const TemporaryFolder original;
    // The game is a temporary that is gone at the end of this statement, so it has finished with
    // the file before the file is read.
    StressedGame(1, original.Path()).Run("until scene Menu\nmonkey 5");
    std::ifstream in(original.Path() / "scrimo.db", std::ios::binary);
    const std::string sound(std::istreambuf_iterator<char>(in), {});

    PlayRounds(4, [&](std::uint64_t seed) {
        Random random(seed);
        for (int turn = 0; turn < mutationsPerRound; ++turn) {
            // Most of a page is empty, and its bookkeeping lies at the front.
            constexpr std::size_t pageSize = 4096;
            // Rounds down to whole pages: index 3 starts at byte 12288, and an incomplete page at
            // the end is never chosen.
            const std::size_t page = random.Index(sound.size() / pageSize) * pageSize;
            const std::size_t length = random.Chance(0.5f) ? 128 : pageSize;
            const std::string damaged = MutateBytes(sound.substr(page, length), random);

            const TemporaryFolder folder;
            const auto file = folder.Path() / "scrimo.db";
            // Takes out as many bytes as it puts in, so the pages behind keep their places even if
            // the damage changed the length. The stream is closed at the end of the statement,
            // before the store opens the file.
            std::ofstream(file, std::ios::binary) << std::string(sound).replace(page, damaged.size(), damaged);
            Store(file).preferences.Set("IntWitness", 1);
        }
    });
}

} // namespace
} // namespace scrimo
