#pragma once

#include "core/profile/player_name.h"
#include "core/records/card_model.h"
#include "core/records/chests.h"
#include "core/records/currency_model.h"
#include "core/records/refill_able_item.h"
#include "core/records/team_model.h"

namespace scrimo {

struct ArenaModel;

/// How experience becomes levels. There is one for each world, and remote tuning replaces it.
struct ExpCurve {
    float totalExp = 10'000'000; ///< At `maxLevel`.
    float expPow = 2;
    float maxLevel = 999; ///< Only shapes the curve: a player may pass it.
};

/// A rank of a league, and the battles won within it.
struct LeagueStanding {
    std::string rankName;
    int battles = 0;
};

/// The player's profile: everything that is saved, in the order of the saved document, and the rules that change it.
/// The live one is `TheProfile()`. The account notices a change in the next frame, saves it and tells the screens.
struct UserGameModel {
    static constexpr std::size_t chestSlotCount = 4;

    bool isSelectStarter = false;
    bool isEverplayTutorial = false;
    int goldAmount = 0;
    int diamondAmount = 0;
    int rareChestCount = 0;
    int epicChestCount = 0;
    int legendChestCount = 0;
    int currentArenaScore = 0;
    int totalObtainChest = 0; ///< Chests put into timed slots so far.
    RefillAbleItem stamina;
    int currentPlayerExp = 0;
    std::string userName = "Player1";
    std::string userId;
    std::string countryId;
    std::vector<CardModel> cards;
    std::vector<std::string> newCharacterCardsId; ///< Heroes unlocked and not yet looked at.
    std::vector<std::string> listUnlockPotrait;
    std::vector<ChestSlot> listChestSlot;
    ChestSlot chestSlotFreeDiamond;
    ChestSlot chestSlotFreeGold;
    ChestSlot chestSlotFreeCharacter;
    ChestSlot chestSlotFreeSkill;
    std::string currentPortraitId;
    std::string currentStandardRank;
    int currentStandardRankBattle = 0;
    std::string currentBrawlRank;
    int currentBrawlRankBattle = 0;
    bool isEverViewName = false; ///< Name, portrait and flag have been confirmed once.
    int countSetTeam = 0;        ///< Counts team assignments, so that each is seen as a change.
    TeamModel teamStory;
    TeamModel teamStandard;
    TeamModel teamBrawl;
    TeamModel teamArena;

    bool operator==(const UserGameModel&) const = default;

    // Currencies. Gold and gems stop at 0; stamina has neither floor nor ceiling.

    void AddGold(int amount);
    void RemoveGold(int amount);
    void AddDiamond(int amount);
    void RemoveDiamond(int amount);
    void AddStamina(int amount);
    void RemoveStamina(int amount);
    /// What the player holds of gold, gems or stamina; none for the other currencies.
    std::optional<int> Balance(KVCurrency currency) const;
    /// Takes a fee without looking at the balance. False for a currency that the player cannot hold.
    bool Pay(const CurrencyModel& fee);

    // Experience

    static int ExpToLevel(float exp);
    /// The level begins just above this.
    static int GetExpAtLevel(int level);
    void SetExp(int exp) { currentPlayerExp = exp; }
    int CurrentLevel() const { return ExpToLevel(static_cast<float>(currentPlayerExp)); }
    int GetNextLevelExp() const;
    float ProgressExpAtCurrentLevel() const;

    // Cards

    /// In any letter case. The pointer is good until the profile is replaced.
    CardModel* GetCardById(std::string_view id);
    const CardModel* GetCardById(std::string_view id) const;
    /// Copies of the card with exactly that id, or an amount of a gold or gem item.
    void AddItem(std::string_view id, int amount);
    void RemoveItem(std::string_view id, int amount);
    void UnNewCard(std::string_view cardId);
    /// False, with nothing changed, when copies or gold fall short.
    bool UpgradeCard(std::string_view cardId);
    /// Gives the collection every hero and skill of the tables that it lacks, locked.
    void AddMissingCards();
    void UpdateCardsTypeAndRarity();

    // Identity

    /// Keeps the name as it is shown.
    void SetUserName(std::string_view name) { userName = ShownName(name); }
    void SetCountry(std::string id) { countryId = std::move(id); }
    void UnlockPortrait(const std::string& id);
    void UnlockFreePortraits();
    void SetPortrait(const std::string& id);

    // Leagues and teams

    /// Only STANDARD and BRAWL have ranks.
    std::optional<LeagueStanding> GetRank(LeagueName league) const;
    void SetRank(LeagueName league, std::string rank, int curBattle);
    void AddArenaScore(int delta);
    const ArenaModel& GetCurrentArena() const;

    void SetTeam(LeagueName league, TeamModel team);
    /// Null when the league has no team, or one without fighters.
    TeamModel* GetTeam(LeagueName league);
    /// The player's fighter of that hero, at the levels of its cards; 1 for a card that the profile lacks.
    PlayerInGame MakeFighter(const std::string& heroName) const;
    /// Those fighters under the player's name, portrait, flag, level and rank.
    TeamModel MakeTeam(LeagueName league, std::vector<PlayerInGame> fighters) const;
    /// A team of the first hero that the player owns. It is not stored.
    TeamModel CreateDefaultTeam(LeagueName teamFor) const;

    // Counter chests

    int ChestCount(ChestType type) const;
    void AddChest(ChestType type);
    void RemoveChest(ChestType type);

    // Timed slots. Whether a slot's state allows a step is for the caller to check.

    bool IsHaveEmptyChestSlot() const;
    /// The index of the slot that took the chest, or -1 when none is empty.
    int AssignEmptyChest(std::string_view arenaId, const ChestSlot& slotData);
    /// The slot takes the chest's own arena, not `arenaId`.
    void AssignChestSlot(int index, std::string_view arenaId, const ChestSlot& slotData);
    /// Starts the slot's timer.
    void UnlockChest(int slotIndex);
    void OpenAndClaimSlot(int slotIndex);
    /// Pays what the chest holds.
    void ClaimSlot(const ChestSlot& slot);
    /// The gems that skip a wait of that many seconds.
    static int SlotDurationToDiamond(double duration);

    // Free chests

    /// Null for a value that is no type.
    ChestSlot* FreeChest(FreeChestType type);
    void ResetFreeChest(FreeChestType type);
    void ResetFreeChestDiamond();
    void ResetFreeChestGold();
    void ResetFreeChestCharacter();
    void ResetFreeChestSkill();
    /// Pays the chest, whatever its state, starts the next one and returns the one that was paid.
    std::optional<ChestSlot> OpenAndClaimFreeChest(FreeChestType type);
};

} // namespace scrimo
