#include "core/records/stored_form.h"
#include "core/save/cloud_profile.h"
#include "core/save/local_credential.h"
#include "core/tables/cards.h"
#include "services/crypto/crypto.h"
#include "services/services.h"
#include "support/profile_test.h"

namespace scrimo {
namespace {

std::string Stored() { return TheServices().cloud.GetString("gameData"); }

std::optional<UserGameModel> Saved() { return PerWorld<CloudProfile>().Load(); }

std::string Enciphered(const std::string& json,
                       const std::string& passPhrase = TheServices().settings.cloudPassPhrase) {
    return KVEncryption::EncryptStringAES(Base64Encode(json), passPhrase);
}

class Watcher final : public AccountObserver {
public:
    int redraws = 0;
    std::function<void()> onRedraw = [] {};

private:
    void Redraw(UserGameModel&) override {
        ++redraws;
        onRedraw();
    }
};

using Account = ProfileTest;

TEST_F(Account, ANewPlayerStartsWithEveryCardLockedAndTheFreeChestsRunning) {
    EXPECT_EQ(profile.goldAmount, 300);
    EXPECT_EQ(profile.diamondAmount, 30);
    EXPECT_THAT(profile.userName, testing::MatchesRegex("Player[0-9]{1,3}"));
    EXPECT_EQ(profile.userId, local_credential::GetOrCreateLocalPlayerId());
    EXPECT_EQ(profile.stamina, (RefillAbleItem{5, 5, 600}));
    EXPECT_EQ(profile.listChestSlot, std::vector<ChestSlot>(4));
    EXPECT_THAT(profile.listUnlockPotrait, testing::Contains(profile.currentPortraitId));
    ASSERT_EQ(profile.cards.size(), AllCardIds().size());
    EXPECT_EQ(profile.cards.back(), (CardModel{"MorgrathDrain", CardType::Skill, Rarity::LEGENDARY, 0, 1, false}));

    std::vector<double> hours;
    for (const auto& [type, chest] : TheAccount().dictFreeChest) {
        hours.push_back(chest->unlockDuration / 3600);
    }
    EXPECT_THAT(hours, testing::ElementsAre(9, 9, 5, 4));
}

TEST_F(Account, EachChangeIsSavedAndPublishedOnceInItsFrame) {
    auto& watcher = CreateObject("Watcher").Add<Watcher>();
    EXPECT_EQ(Stored(), "") << "the load itself is not saved";

    const std::function<void()> changes[] = {
        [&] { profile.AddGold(1); },
        [&] { profile.SetExp(3); },
        [&] { profile.AddItem("Oskri", 1); },
        [&] { profile.UnNewCard("Oskri"); },
        [&] { profile.RemoveStamina(1); },
        [&] { profile.SetUserName("Åsa"); },
        [&] { profile.UnlockPortrait("Vosk"); },
        [&] { profile.SetRank(LeagueName::BRAWL, profile.currentBrawlRank, 1); },
        [&] { profile.SetTeam(LeagueName::ARENA, profile.CreateDefaultTeam(LeagueName::ARENA)); },
        [&] { profile.UnlockChest(2); },
        [&] { profile.ResetFreeChestSkill(); },
        [&] { profile.isEverViewName = true; },
    };
    for (const auto& change : changes) {
        world.Step(2);
        watcher.redraws = 0;
        change();
        world.Step();
        EXPECT_EQ(Saved(), profile);
        EXPECT_EQ(watcher.redraws, 1);
    }

    const std::string before = Stored();
    world.Step(10);
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(watcher.redraws, 1);
}

TEST_F(Account, PausingAndQuittingSaveWhatIsUnsaved) {
    world.SetPaused(true);
    EXPECT_EQ(Saved(), profile);
    profile.stamina.startRefillTimeStamp = 42;
    world.Quit();
    EXPECT_EQ(Saved(), profile);
}

TEST_F(Account, ObserversMayComeAndGoDuringANotification) {
    auto& first = CreateObject("First").Add<Watcher>();
    auto& second = CreateObject("Second").Add<Watcher>();
    first.Subscribe(&TheAccount());
    EXPECT_EQ(TheAccount().listObserver.size(), 2);

    second.redraws = 0;
    first.onRedraw = [&] {
        TheAccount().RemoveObserver(second);
        CreateObject("Third").Add<Watcher>();
        first.Object().Destroy();
    };
    profile.AddGold(1);
    world.Step();
    EXPECT_EQ(second.redraws, 0);
    EXPECT_EQ(TheAccount().listObserver.size(), 1);
}

using Loading = WorldTest;

TEST_F(Loading, AnOldProfileIsKeptAndRepaired) {
    TheServices().cloud.SetString("gameData", Enciphered(R"({"isSelectStarter":true,"userName":"Ines","userId":"abc",
        "stamina":{"maxQuantity":9,"_currentQuantity":2}, "chestSlotFreeSkill":{"state":3,"gold":7},
        "cards":[{"cardId":"VoskBarrier","currentLevel":6},{"cardId":"Retired","rarity":2}]})"));
    const UserGameModel& profile = LoadProfile();

    EXPECT_EQ(profile.userName, "Ines");
    EXPECT_EQ(local_credential::GetOrCreateLocalPlayerId(), "abc");
    EXPECT_EQ(profile.stamina, (RefillAbleItem{5, 2, 600}));
    EXPECT_EQ(profile.cards.size(), AllCardIds().size() + 1);
    EXPECT_EQ(profile.cards[0], (CardModel{"VoskBarrier", CardType::Skill, Rarity::LEGENDARY, 0, 6}));
    EXPECT_EQ(profile.cards[1], (CardModel{"Retired", CardType::Other}));
    EXPECT_EQ(profile.cards[2], (CardModel{.cardId = "Pelorin", .currentLevel = 1}));
    EXPECT_EQ(profile.listChestSlot.size(), 4);
    EXPECT_EQ(profile.chestSlotFreeSkill.gold, 7);
    EXPECT_EQ(profile.chestSlotFreeDiamond.state, ChestSlotState::Unlocking);
}

TEST_F(Loading, APlaceholderIdGivesWayToTheDevices) {
    local_credential::SetLocalPlayerId("device");
    TheServices().cloud.SetString("gameData", Enciphered(R"({"userId":"testplayerid","userName":"Ines"})"));
    EXPECT_EQ(LoadProfile().userId, "device");
    EXPECT_THAT(TheProfile().userName, testing::StartsWith("Player")) << "no starter has been chosen";
}

TEST_F(Loading, EveryUnreadableValueIsKeptOnce) {
    CloudSave& cloud = TheServices().cloud;
    const std::string values[] = {Enciphered("{}", "other phrase"), Enciphered(R"({"goldAmount":"lots"})"), "garbage"};
    for (const std::string& value : {values[0], values[1], values[0], values[2]}) {
        cloud.SetString("gameData", value);
        LoadProfile().AddGold(1);
        world.Step();
        EXPECT_EQ(Saved()->goldAmount, 301);
        Scrimo3Main::Instance().Object().Destroy();
        world.Step();
    }
    EXPECT_THAT(cloud.All(), testing::ElementsAre(testing::Key("gameData"), std::pair("gameDataUnreadable1", values[0]),
                                                  std::pair("gameDataUnreadable2", values[1]),
                                                  std::pair("gameDataUnreadable3", values[2])));
}

TEST_F(Loading, QuittingBeforeTheLoadLeavesTheSavedProfileAlone) {
    TheServices().cloud.SetString("gameData", "precious");
    CreateObject("Account").Add<UserAccountModel>();
    world.Step(2);
    world.Quit();
    EXPECT_EQ(Stored(), "precious");
}

} // namespace
} // namespace scrimo
