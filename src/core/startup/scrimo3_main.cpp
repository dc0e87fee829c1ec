/*
 * Prepares the game at its start: volumes, account, chests and ads. It also builds the profile of
 * a new player and looks up the art and name of cards.
 */
#include "core/startup/scrimo3_main.h"

#include "core/profile/player_name.h"
#include "core/records/file_time.h"
#include "core/records/prefs.h"
#include "core/tables/arena_lookup.h"
#include "core/tables/cards.h"
#include "core/tables/chest_item_lookup.h"
#include "core/tables/flag_lookup.h"
#include "core/tables/potrait_lookup.h"
#include "core/tables/rank_ladder.h"
#include "engine/audio/audio.h"

namespace scrimo {
namespace {

constexpr int starterGold = 300;
constexpr int starterGems = 30;

} // namespace

void Scrimo3Main::OnStart() {
    ArenaLookup::Instance().CheckQualifiedScore();
    prefs::SetInt(GlobalPrefKey::IntPendingInterstitial, 0);

    auto& audio = PerWorld<Audio>();
    audio.SetMusicVolume(prefs::GetFloat(GlobalPrefKey::VolumeMusic, 1));
    audio.SetMasterVolume(prefs::GetFloat(GlobalPrefKey::VolumeSfx, 1));

    // An account that is already set is kept; otherwise the first one found is used.
    if (!userAccount) {
        userAccount = FindFirst<UserAccountModel>();
    }
    ChestItemLookup::Instance().ShuffleAllChestType();

    // Has to come before RequestRewardVideo, which uses the video that InitAds stores.
    InitAds();
    RequestInterstitial();
    RequestRewardVideo();
    prefs::SetString(GlobalPrefKey::StrSelectPlayMode, "");
}

void Scrimo3Main::InitStarterUserData() {
    UserGameModel profile;
    profile.userName = MakeUpPlayerName();
    profile.countryId = FlagLookup::Instance().defaultFlagId;
    profile.currentStandardRank = profile.currentBrawlRank = RankLadder::Instance().listRank.at(0).rankName;
    profile.currentPortraitId = PotraitLookup::Instance().defaultPortraitId;
    profile.goldAmount = starterGold;
    profile.diamondAmount = starterGems;
    profile.AddMissingCards();
    profile.UnlockFreePortraits();
    profile.listChestSlot.resize(UserGameModel::chestSlotCount);
    // The profile is built aside and moved in whole, so the account keeps its old one until every
    // step has succeeded. `userAccount` must be set by then.
    userAccount->gameModel = std::move(profile);
}

std::string Scrimo3Main::MakeUpPlayerName() {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(WallDuration(UtcFileTime()));
    // The remainder is the millisecond within the current second, 0 to 999: a time of 12,345 ms
    // gives 345.
    return Truncate(NewPlayerName(static_cast<int>(now.count() % 1000)), longestName);
}

Sprite Scrimo3Main::GetCardGo(std::string_view cardId) { return FindCard(cardId).value_or(CardInfo{}).art; }

std::string Scrimo3Main::GetCardName(std::string_view cardId) {
    // An id that is not found gives this text instead of an error.
    return FindCard(cardId).value_or(CardInfo{.name = "UnKnow"}).name;
}

} // namespace scrimo
