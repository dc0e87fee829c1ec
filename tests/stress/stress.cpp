#include "stress/stress.h"

#include "core/records/stored_form.h"
#include "core/save/cloud_profile.h"
#include "core/startup/game_manager.h"
#include "core/tables/arena_lookup.h"
#include "engine/animation/animator.h"
#include "fighters/mana_controller.h"
#include "fighters/player_control.h"
#include "services/crypto/crypto.h"
#include "services/services.h"

namespace scrimo {
namespace {

constexpr float longestMove = 30;

void CheckBalances(const UserGameModel& profile) {
    const int fewestCopies = std::ranges::min(profile.cards, {}, &CardModel::collectedAmount).collectedAmount;
    if (std::min({profile.goldAmount, profile.diamondAmount, *profile.Balance(KVCurrency::STAMINA),
                  profile.rareChestCount, profile.epicChestCount, profile.legendChestCount, profile.currentArenaScore,
                  profile.currentPlayerExp, fewestCopies}) < 0) {
        throw std::runtime_error("a balance is negative in " + ToJson(profile));
    }
}

class FighterWatch final : public Component {
public:
    void OnLateFrame() override {
        const PlayerControl& fighter = Require<PlayerControl>();
        const bool isInMove = !fighter.IsDie() && (fighter.isSick() || fighter.isAttack || fighter.IsUsingSkill());
        moveTime = isInMove && fighter.hitObject->m_CurrentHealth == health ? moveTime + frameTime : 0;
        health = fighter.hitObject->m_CurrentHealth;

        const bool isNumber = std::isfinite(Distance(Position(), Forward()) + health + fighter.manaController->curMp);
        if (!isNumber || moveTime > longestMove) {
            throw std::runtime_error(fmt::format("{} is {} in {}", Name(), isNumber ? "stuck" : "not a number",
                                                 fighter.animator->CurrentStateName()));
        }
    }

private:
    float moveTime = 0;
    float health = 0;
};

} // namespace

StressedGame::StressedGame(std::uint64_t seed, std::string dataFolder)
    : Driver({.seed = seed, .dataFolder = std::move(dataFolder), .printFrom = LogLevel::Error}) {
    GetWorld().wallClock = {};
}

void StressedGame::Settle() {
    RunUntil([] { return !GameManager::Instance().IsChangingScene(); }, 30, "the scene is still changing");
}

void StressedGame::RestartFrom(std::string stored) {
    Settle();
    TheAccount().isCloudSyncComplete = false; // Or the live profile might be saved over the text.
    // Without copies of an earlier save, which would take the place of a text that was not saved with them.
    for (int index = 0; index < CloudProfile::copyCount; ++index) {
        TheServices().cloud.SetString(CloudProfile::CopyVariable(index), "");
    }
    TheServices().cloud.SetString(CloudProfile::variable, std::move(stored));
    TheServices().cloud.Save();
    Run("scene Init\nuntil scene Menu");
}

UserGameModel RichProfile(Random& random) {
    UserGameModel profile = TheProfile();
    profile.isSelectStarter = profile.isEverplayTutorial = true;
    profile.AddGold(random.Int(0, 200'000));
    profile.AddDiamond(random.Int(0, 5'000));
    profile.AddStamina(random.Int(0, 30));
    profile.SetExp(random.Int(0, 500'000));
    profile.AddArenaScore(Pick(ArenaLookup::Instance().listArena, random).qualifiedScore);
    for (CardModel& card : profile.cards) {
        profile.AddItem(card.cardId, random.Int(1, 100));
        card.currentLevel = random.Int(1, 12);
    }
    for (const ChestType type : {ChestType::Rare, ChestType::Epic, ChestType::Legend}) {
        const std::string& arena = profile.GetCurrentArena().arenaId;
        profile.AddChest(type);
        profile.AssignEmptyChest(arena, ArenaLookup::Instance().GetChestSlotRewardFromArena(arena, type));
    }
    for (const LeagueName league : {LeagueName::STANDARD, LeagueName::BRAWL, LeagueName::STORY, LeagueName::ARENA}) {
        profile.SetTeam(league, profile.CreateDefaultTeam(league));
    }
    return profile;
}

std::string Enciphered(const std::string& json) {
    return KVEncryption::EncryptStringAES(Base64Encode(json), TheServices().settings.cloudPassPhrase);
}

void WatchInvariants(World& world) {
    world.Schedule(Phase::Layout, [account = Handle<UserAccountModel>()]() mutable {
        if (!account) {
            account = FindFirst<UserAccountModel>();
        } else if (account->isCloudSyncComplete) {
            CheckBalances(account->gameModel);
        }
        for (PlayerControl* fighter : PlayerControl::listAllPlayer()) {
            if (fighter->Get<FighterWatch>() == nullptr) {
                fighter->Object().Add<FighterWatch>();
            }
        }
    });
}

std::vector<std::string> UnexpectedErrors(const World& world) {
    // Every error line that a sound game logs by design, as its rules have it, and why. The lines of a disk, a file or
    // settings that are at fault are not among them, nor those of content that lacks what it should have.
    static constexpr std::string_view harmless[] = {
        "show change arena animation",  // whenever the player's arena has changed since the arena list last showed
        "TODO change slot to unlocked", // in a frame that falls exactly on the end of a chest's timer
        "contain no stateId -1",        // a stomp, which has no limb to put a spark on
        "need implement killer",        // a kill by a throw, projectile, slip, blast or fall that no fighter is in
                                        // charge of, such as a flame run or spark that dies on a glaive, or a fall
                                        // after a slip on a peel
        "Null Damage dealer to ",       // the same, once what was in charge of the last hit has gone
        "is obsolete found in Retired", // the sandbox shows retired components, whose whole work is to complain
        "The ad failed to be shown.",   // an ad asked for while ads are off, or while one is showing
        "for some reason throw force set to 0 at start", // a throw point-blank into a wall, or under a stopped clock
    };
    std::vector<std::string> errors = world.log.Lines(LogLevel::Error);
    for (const std::string_view text : harmless) {
        std::erase_if(errors, [text](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    return errors;
}

} // namespace scrimo
