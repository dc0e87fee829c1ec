/*
 * Checks how a player's profile is saved to and loaded from the cloud's string values. The Account
 * tests start from a loaded profile, change it, step the world and compare it with what
 * CloudProfile reads back. The Loading tests write "gameData", its numbered copies or the kept
 * unreadable texts by hand first, then load and look at both the profile and the logged errors. A
 * change reaches the cloud when a frame is stepped, or on a pause or quit, while a load by itself
 * writes no save. So a test can damage a value, restart several times and still find the same
 * copies.
 */
#include "core/records/file_time.h"
#include "core/records/stored_form.h"
#include "core/save/cloud_profile.h"
#include "core/save/local_credential.h"
#include "core/tables/cards.h"
#include "services/crypto/crypto.h"
#include "services/services.h"
#include "support/profile_test.h"

#include <limits>
#include <set>

namespace scrimo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The raw enciphered text, or "" before the first save. Comparing it shows whether a save took
// place, since each save is enciphered with a new vector and so gives another text even for an
// equal profile.
std::string Stored() { return TheServices().cloud.GetString("gameData"); }

// Reads back through CloudProfile instead of Decode, so the tests compare with what the game
// itself would load.
std::optional<UserGameModel> Saved() { return PerWorld<CloudProfile>().Load(); }

/// The profile that a stored text holds, if any.
std::optional<UserGameModel> Decode(const std::string& stored) {
    // Undoes the layers of Enciphered in reverse: cipher, then Base64, then JSON. A layer that
    // fails hands "" to the next, so a failure anywhere ends as an empty optional and not as an
    // exception.
    const std::string json =
        Base64Decode(StringCipher(TheServices().settings.cloudPassPhrase, TheServices().settings.cipherSalt)
                         .TryDecrypt(stored)
                         .value_or(""))
            .value_or("");
    return FromJson<UserGameModel>(json);
}

// Builds a value as a save would store it. With another pass phrase the result is well formed, but
// the game cannot decipher it.
std::string Enciphered(const std::string& json,
                       const std::string& passPhrase = TheServices().settings.cloudPassPhrase) {
    return KVEncryption::EncryptStringAES(Base64Encode(json), passPhrase);
}

/// Changes one character of a Base64 text, in its first bit, which always carries data, and in its fifth. At the start
/// of the vector, the fifth turns a character of the text under the cipher into one that Base64 lacks.
std::string ChangeOneCharacter(std::string text, std::size_t index) {
    // The character at the index must belong to this alphabet: for a '=' the find would give npos,
    // and the lookup would run out of range. Flipping two of the six bits of a position from 0 to
    // 63 stays within that range and gives a different character, so 'A' at 0 becomes 'i' at 34.
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    text.at(index) = alphabet[alphabet.find(text[index]) ^ 0b100010];
    return text;
}

// Counts the notifications of the account. Adding it to an object is enough to subscribe it, as
// the tests count redraws without a call of Subscribe.
class Watcher final : public AccountObserver {
public:
    int redraws = 0;
    // Starts as a function that does nothing, because calling an empty std::function would throw.
    std::function<void()> onRedraw = [] {};

private:
    void Redraw(UserGameModel&) override {
        // Counted before the callback runs, since a callback may destroy this watcher's own
        // object.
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
    // The maximum comes first and the current quantity second, so a new player's stamina is full
    // at 5 of 5.
    EXPECT_EQ(profile.stamina, (RefillAbleItem{5, 5, 600}));
    EXPECT_EQ(profile.listChestSlot, std::vector<ChestSlot>(4));
    EXPECT_THAT(profile.listUnlockPotrait, testing::Contains(profile.currentPortraitId));
    ASSERT_EQ(profile.cards.size(), AllCardIds().size());
    EXPECT_EQ(profile.cards.back(), (CardModel{"MorgrathDrain", CardType::Skill, Rarity::LEGENDARY, 0, 1, false}));

    std::vector<double> hours;
    for (const auto& [type, chest] : TheAccount().dictFreeChest) {
        // Durations are in seconds, so a chest of 32400 appears as 9. The expected list follows
        // the iteration order of dictFreeChest.
        hours.push_back(chest->unlockDuration / 3600);
    }
    EXPECT_THAT(hours, testing::ElementsAre(9, 9, 5, 4));
}

// Makes one change per frame and expects exactly one redraw and a saved profile equal to the live
// one. Some entries call methods and others write a field directly, so saving cannot depend on a
// setter having been called.
TEST_F(Account, EachChangeIsSavedAndPublishedOnceInItsFrame) {
    auto& watcher = CreateObject("Watcher").Add<Watcher>();
    EXPECT_EQ(Stored(), "") << "the load itself is not saved";

    // The entries run in this order on one and the same profile, so later ones meet the effects of
    // earlier ones: the second AddItem("Oskri", ...) finds a card that was already added to, and
    // SetPortrait("Vosk") follows the unlocking of that portrait.
    const std::function<void()> changes[] = {
        [&] { profile.AddGold(1); },
        [&] { profile.SetExp(3); },
        [&] { profile.AddItem("Oskri", 1); },
        [&] { profile.UnNewCard("Oskri"); },
        [&] { profile.AddItem("Oskri", 2); },
        [&] { ++profile.cards.front().currentLevel; },
        [&] { profile.RemoveStamina(1); },
        [&] { profile.SetUserName("Åsa"); },
        [&] { profile.UnlockPortrait("Vosk"); },
        [&] { profile.SetRank(LeagueName::BRAWL, profile.currentBrawlRank, 1); },
        [&] { profile.SetTeam(LeagueName::ARENA, profile.CreateDefaultTeam(LeagueName::ARENA)); },
        [&] { profile.UnlockChest(2); },
        [&] { profile.ResetFreeChestSkill(); },
        [&] { profile.ResetFreeChestCharacter(); },
        [&] { profile.ResetFreeChestDiamond(); },
        [&] { profile.ResetFreeChestGold(); },
        [&] { profile.isEverViewName = true; },
        [&] { profile.AddDiamond(1); },
        [&] { profile.SetRank(LeagueName::STANDARD, profile.currentStandardRank, 1); },
        [&] { profile.SetRank(LeagueName::STANDARD, "another", 1); },
        [&] { profile.SetRank(LeagueName::BRAWL, "another", 1); },
        [&] { profile.isSelectStarter = true; },
        [&] { profile.isEverplayTutorial = true; },
        [&] { profile.SetPortrait("Vosk"); },
        [&] { profile.userId = "another"; },
        [&] { profile.SetCountry("jp"); },
        [&] { profile.AddChest(ChestType::Rare); },
        [&] { profile.AddChest(ChestType::Epic); },
        [&] { profile.AddChest(ChestType::Legend); },
        [&] { ++profile.totalObtainChest; },
    };
    for (const auto& change : changes) {
        // Lets whatever the previous change set off run out before the counter is cleared, so that
        // the one redraw expected below belongs to this change.
        world.Step(2);
        watcher.redraws = 0;
        change();
        world.Step();
        EXPECT_EQ(Saved(), profile);
        EXPECT_EQ(watcher.redraws, 1);
    }

    // Ten frames without a change must leave the very same text. Even a needless save of an equal
    // profile would show here, because its new vector would change the text.
    const std::string before = Stored();
    world.Step(10);
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(watcher.redraws, 1);
}

TEST_F(Account, PausingAndQuittingSaveWhatIsUnsaved) {
    // No frame is stepped before the check, so the pause itself has to write the save.
    world.SetPaused(true);
    EXPECT_EQ(Saved(), profile);
    // Changed while the world is paused and with no step before the quit, which leaves the quit to
    // save it.
    profile.stamina.startRefillTimeStamp = 42;
    world.Quit();
    EXPECT_EQ(Saved(), profile);
}

TEST_F(Account, AnArenaScoreBelowZeroIsSavedAsNone) {
    for (const auto& [score, saved] : {std::pair{460, 460}, {-40, 0}}) {
        profile.currentArenaScore = score;
        world.Step();
        // The live profile is corrected too, not just the saved text: -40 becomes 0 in both, while
        // 460 stays.
        EXPECT_EQ(profile.currentArenaScore, saved);
        EXPECT_EQ(Saved()->currentArenaScore, saved);
    }
}

TEST_F(Account, AChestUnlocksInTheFirstFrameAfterItsTime) {
    ChestSlot& slot = profile.listChestSlot.front();
    slot.state = ChestSlotState::Unlocking;
    slot.unlockETA = UtcFileTime();
    world.wallClock.Move(-1.0 / framesPerSecond); // so that the next frame begins at that very time
    // This frame begins exactly at unlockETA, and the chest is still Unlocking. The time has to be
    // past, not merely reached, so the change comes one frame later.
    world.Step();
    EXPECT_EQ(slot.state, ChestSlotState::Unlocking);
    world.Step();
    EXPECT_EQ(slot.state, ChestSlotState::Unlocked);
}

TEST_F(Account, ObserversMayComeAndGoDuringANotification) {
    auto& first = CreateObject("First").Add<Watcher>();
    auto& second = CreateObject("Second").Add<Watcher>();
    // The watcher is subscribed already, and a second subscription must not list it twice: the
    // count stays at 2.
    first.Subscribe(&TheAccount());
    EXPECT_EQ(TheAccount().listObserver.size(), 2);

    second.redraws = 0;
    // While the account is still notifying, this takes out an observer whose turn has not come,
    // adds a new one and destroys the one being called. The walk over the observers has to survive
    // all three.
    first.onRedraw = [&] {
        TheAccount().RemoveObserver(second);
        CreateObject("Third").Add<Watcher>();
        first.Object().Destroy();
    };
    profile.AddGold(1);
    world.Step();
    // The first watcher is notified before the second, which is removed by then and must not be
    // called any more.
    EXPECT_EQ(second.redraws, 0);
    // Of the three watchers only the third is left: the second was removed, and the first left the
    // list with its object.
    EXPECT_EQ(TheAccount().listObserver.size(), 1);
}

// Starts without a loaded profile, unlike Account, so that a test can fill the cloud before the
// first load.
class Loading : public WorldTest {
protected:
    /// Ends the profile's owner and loads the profile again, as a new start would, with a clear log.
    UserGameModel& Restart() {
        Scrimo3Main::Instance().Object().Destroy();
        world.Step();
        world.log.Clear();
        return LoadProfile();
    }
};

TEST_F(Loading, AnOldProfileIsKeptAndRepaired) {
    // The text lacks most fields, gives a maximum stamina other than today's and names a card that
    // is not in AllCardIds. isSelectStarter is set because the stored name would otherwise be
    // replaced.
    TheServices().cloud.SetString("gameData", Enciphered(R"({"isSelectStarter":true,"userName":"Ines","userId":"abc",
        "stamina":{"maxQuantity":9,"_currentQuantity":2}, "chestSlotFreeSkill":{"state":3,"gold":7},
        "cards":[{"cardId":"VoskBarrier","currentLevel":6},{"cardId":"Retired","rarity":2}]})"));
    const UserGameModel& profile = LoadProfile();

    EXPECT_EQ(profile.userName, "Ines");
    // The id of the profile becomes the device's own as well.
    EXPECT_EQ(local_credential::GetOrCreateLocalPlayerId(), "abc");
    // The maximum of 9 gives way to the game's 5, while the player's current 2 is kept.
    EXPECT_EQ(profile.stamina, (RefillAbleItem{5, 2, 600}));
    // One more than the known cards, because "Retired" is kept although it is not among them.
    EXPECT_EQ(profile.cards.size(), AllCardIds().size() + 1);
    // The text gave just the id and the level 6; type and rarity are filled in by the load.
    EXPECT_EQ(profile.cards[0], (CardModel{"VoskBarrier", CardType::Skill, Rarity::LEGENDARY, 0, 6}));
    EXPECT_EQ(profile.cards[1], (CardModel{"Retired", CardType::Other}));
    // Cards that the text lacks are put in behind the saved ones, at level 1.
    EXPECT_EQ(profile.cards[2], (CardModel{.cardId = "Pelorin", .currentLevel = 1}));
    EXPECT_EQ(profile.listChestSlot.size(), 4);
    EXPECT_EQ(profile.chestSlotFreeSkill.gold, 7);
    // Missing from the text, so this free chest starts running as it does for a new player,
    // whereas the free skill chest above keeps its gold.
    EXPECT_EQ(profile.chestSlotFreeDiamond.state, ChestSlotState::Unlocking);
}

TEST_F(Loading, APlaceholderIdGivesWayToTheDevices) {
    local_credential::SetLocalPlayerId("device");
    // Without isSelectStarter the name "Ines" is not kept either, but made up as for a new player.
    TheServices().cloud.SetString("gameData", Enciphered(R"({"userId":"testplayerid","userName":"Ines"})"));
    EXPECT_EQ(LoadProfile().userId, "device");
    EXPECT_THAT(TheProfile().userName, testing::StartsWith("Player")) << "no starter has been chosen";
}

TEST_F(Loading, EveryUnreadableValueIsKeptOnce) {
    CloudSave& cloud = TheServices().cloud;
    // Three ways to fail: a text enciphered with another phrase, one that deciphers but has a word
    // where a number belongs, and one that is no cipher text at all.
    const std::string values[] = {Enciphered("{}", "other phrase"), Enciphered(R"({"goldAmount":"lots"})"), "garbage"};
    int gold = 300;
    // values[0] comes twice and must be kept once, so four rounds leave three kept texts. The
    // first round finds no copy and begins at 300; each later one goes on from the copy of the
    // round before, so the saves hold 301, 302, 303 and 304.
    for (const std::string& value : {values[0], values[1], values[0], values[2]}) {
        cloud.SetString("gameData", value);
        LoadProfile().AddGold(1);
        world.Step();
        EXPECT_EQ(Saved()->goldAmount, ++gold) << "from the copy of the last save, after the first";
        Scrimo3Main::Instance().Object().Destroy();
        world.Step();
    }
    using testing::Key;
    // Four saves leave three copies, as the variables are used in turn. The kept texts are
    // numbered in the order in which they were first met.
    EXPECT_THAT(cloud.All(), testing::ElementsAre(Key("gameData"), Key("gameData.1"), Key("gameData.2"),
                                                  Key("gameData.3"), std::pair("gameDataUnreadable1", values[0]),
                                                  std::pair("gameDataUnreadable2", values[1]),
                                                  std::pair("gameDataUnreadable3", values[2])));
}

TEST_F(Loading, ADamagedSaveGivesWayToTheNewestCopyThatCanBeRead) {
    CloudSave& cloud = TheServices().cloud;
    const auto restart = [&] { return Restart().goldAmount; };
    const auto damage = [&](const std::string& variable, std::size_t index) {
        cloud.SetString(variable, ChangeOneCharacter(cloud.GetString(variable), index));
    };
    const std::string loadedACopy =
        "The saved profile cannot be read, so the copy saved 2 minutes ago was loaded in its "
        "place";
    // Three saves, with 301, 302 and 303 gold, so that each of the copy variables is filled.
    for (int save = 0; save < 3; ++save) {
        LoadProfile().AddGold(1);
        world.Step();
    }
    // These 120 seconds are the "2 minutes" of the expected message.
    world.wallClock.Move(120);
    const std::string saved = Stored();
    // Skips the padding, because ChangeOneCharacter cannot take a '='.
    const std::size_t lastBlock = saved.find_last_not_of('=');
    // Index 6 covers bits 36 to 41 of the bytes. The first 32 bits hold the length, so this falls
    // in the first two bytes of the vector. The other two places lie in the middle and at the end
    // of the text under the cipher.
    for (const std::size_t index : {std::size_t{6}, saved.size() / 2, lastBlock}) {
        SCOPED_TRACE(index);
        cloud.SetString("gameData", ChangeOneCharacter(saved, index));
        EXPECT_EQ(restart(), 303);
        EXPECT_THAT(Errors(), ElementsAre(loadedACopy));
        EXPECT_EQ(restart(), 303) << "the load is not saved, and the copies stay";
    }

    TheProfile().AddGold(1);
    world.Step();
    damage("gameData", 6);
    EXPECT_EQ(restart(), 304) << "a save after a damaged one has copies too";

    // Newest first, the copies hold 304, 303 and 302.
    std::vector<std::pair<ProfileCopy, std::string>> copies;
    for (int index = 0; index < CloudProfile::copyCount; ++index) {
        const std::string variable = CloudProfile::CopyVariable(index);
        copies.emplace_back(FromJson<ProfileCopy>(cloud.GetString(variable)).value(), variable);
    }
    // The variables are used in turn, so their names do not tell the age of a copy; its number
    // does.
    std::ranges::sort(copies, std::greater(), [](const auto& entry) { return entry.first.number; });
    auto& [copy, newest] = copies.front();
    // Built with three fields and thus without the checksum that a save adds, so it is the damaged
    // text itself that rules this copy out. The next one, with 303, is loaded.
    cloud.SetString(newest, ToJson(ProfileCopy{copy.number, copy.savedAt, ChangeOneCharacter(copy.gameData, 30)}));
    EXPECT_EQ(restart(), 303);
    cloud.SetString(copies[1].second, "");
    // A record that parses but holds no profile counts as unreadable too. With the other two gone
    // as well, a new player with 300 begins.
    cloud.SetString(copies[2].second, R"({"number":9})");
    EXPECT_EQ(restart(), 300) << "no copy is left to be read";
    EXPECT_THAT(Errors(), ElementsAre("The saved profile cannot be read, nor any copy of it, so a new player begins; "
                                      "what cannot be read is kept, and tried again at the next start"));
    EXPECT_THAT(world.log.Lines(LogLevel::Info), Contains("can't decode encodeGameData2, Use StarterUserData"));
}

TEST_F(Loading, AChangedBitGivesWayToTheCopyOfTheLastSave) {
    CloudSave& cloud = TheServices().cloud;
    // Two saves in one session, so that the copies hold two profiles.
    LoadProfile().isSelectStarter = true;
    TheProfile().AddGold(1);
    world.Step();
    TheProfile().AddGold(1);
    world.Step();
    // A copy by value, because Restart destroys the profile that TheProfile() refers to.
    const UserGameModel saved = TheProfile();
    const std::string stored = Stored();
    const std::string bytes = Base64Decode(stored).value();
    int deciphered = 0;
    // These 16 bytes are the 4 of the length and the first 12 of the vector. Bit 32, for example,
    // is the lowest bit of byte 4, where the vector begins. A changed length cannot be read, but a
    // changed vector often still yields a valid profile, which only a comparison with the copies
    // can tell from the saved one.
    for (std::size_t bit = 0; bit < 128; ++bit) {
        SCOPED_TRACE(bit);
        // Starts again from the intact bytes, so that exactly one bit differs each time.
        std::string changed = bytes;
        changed[bit / 8] = static_cast<char>(changed[bit / 8] ^ (1 << (bit % 8)));
        const std::string text = Base64Encode(changed);
        cloud.SetString("gameData", text);
        deciphered += Decode(text).has_value();
        EXPECT_EQ(Restart(), saved);
        EXPECT_THAT(Errors(), ElementsAre(testing::StartsWith("The saved profile ")));
    }
    EXPECT_GT(deciphered, 10) << "most changes of the vector still decipher, to another profile";

    // A profile whose copies were saved before they had checksums is taken as it stands.
    for (int index = 0; index < CloudProfile::copyCount; ++index) {
        const std::string variable = CloudProfile::CopyVariable(index);
        // Two gold changes in two frames made two saves, so one of the three variables may hold no
        // copy and is passed over.
        if (auto copy = FromJson<ProfileCopy>(cloud.GetString(variable))) {
            copy->checksum.clear();
            cloud.SetString(variable, ToJson(*copy));
        }
    }
    UserGameModel other = saved;
    // The copies hold 301 and 302, so a 5 after the restart can come from "gameData" alone.
    other.goldAmount = 5;
    cloud.SetString("gameData", Enciphered(ToJson(other)));
    EXPECT_EQ(Restart().goldAmount, 5);
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Loading, TheLastSaveComesBackWhicheverOfItsValuesIsDamagedOrMissing) {
    CloudSave& cloud = TheServices().cloud;
    LoadProfile().isSelectStarter = true;
    // One save more than there are copy variables, so each of them is filled and the oldest has
    // been overwritten once. The unguarded value() calls below rely on that.
    for (int save = 0; save < 4; ++save) {
        TheProfile().AddGold(1);
        world.Step();
    }
    const UserGameModel saved = TheProfile();
    // The copies' variables, newest first, and what they hold.
    std::vector<std::pair<std::int64_t, std::string>> variables;
    for (int index = 0; index < CloudProfile::copyCount; ++index) {
        const std::string variable = CloudProfile::CopyVariable(index);
        variables.emplace_back(FromJson<ProfileCopy>(cloud.GetString(variable)).value().number, variable);
    }
    std::ranges::sort(variables, std::greater());
    // The intact values, put back before each kind of damage so that no case sees the damage of
    // the one before.
    std::map<std::string, std::string> records{{"gameData", Stored()}};
    for (const auto& [number, variable] : variables) {
        records[variable] = cloud.GetString(variable);
    }
    // Works from the intact record and replaces a single field, given as a pointer to member. The
    // checksum and the seal stay those of the save, unless the checksum is the field being
    // changed, and so no longer fit.
    const auto change = [&](const std::string& variable, auto field, auto value) {
        ProfileCopy copy = FromJson<ProfileCopy>(records[variable]).value();
        copy.*field = value;
        cloud.SetString(variable, ToJson(copy));
    };
    // A bit of the profile changed so that it still reads, as another profile.
    std::string changedProfile;
    // Tries one bit after another until the text still reads. The search starts because an empty
    // text does not decode.
    for (std::size_t bit = 0; !Decode(changedProfile); ++bit) {
        std::string bytes = Base64Decode(records["gameData"]).value();
        bytes[bit / 8] = static_cast<char>(bytes[bit / 8] ^ (1 << (bit % 8)));
        changedProfile = Base64Encode(bytes);
    }
    const std::string& newest = variables.front().second;
    // The flag tells whether an error is expected. Where just a copy is damaged, the saved profile
    // loads in silence; where the profile itself is changed or missing, one error tells that a
    // copy took its place.
    const std::tuple<const char*, std::function<void()>, bool> damages[] = {
        {"the newest cut short", [&] { cloud.SetString(newest, records[newest].substr(0, 20)); }, false},
        {"the newest numbered as the oldest", [&] { change(newest, &ProfileCopy::number, 0); }, false},
        {"the oldest numbered as the newest", [&] { change(variables.back().second, &ProfileCopy::number, 99); },
         false},
        {"the newest's text changed", [&] { change(newest, &ProfileCopy::gameData, "changed"); }, false},
        {"the newest's checksum changed", [&] { change(newest, &ProfileCopy::checksum, "changed"); }, false},
        {"an older one's text changed, and the profile too",
         [&] {
             change(variables[1].second, &ProfileCopy::gameData, "changed");
             cloud.SetString("gameData", changedProfile);
         },
         true},
        {"the profile missing", [&] { cloud.SetString("gameData", ""); }, true}};
    for (const auto& [damage, make, isProfileChanged] : damages) {
        SCOPED_TRACE(damage);
        for (const auto& [variable, record] : records) {
            cloud.SetString(variable, record);
        }
        make();
        EXPECT_EQ(Restart(), saved);
        EXPECT_EQ(Errors().size(), isProfileChanged ? 1u : 0u);
    }

    // When no copy can tell, the profile is taken as it stands, as it would be without any copies.
    for (const auto& [number, variable] : variables) {
        cloud.SetString(variable, "");
    }
    cloud.SetString("gameData", changedProfile);
    const UserGameModel standing = Restart();
    // If the changed text read as the saved profile, the comparison below would prove nothing.
    ASSERT_NE(standing, saved);
    for (const auto& [number, variable] : variables) {
        // The copies are there again, but their texts no longer fit their checksums, so they have
        // no say about the profile, and the result must equal the one without copies.
        change(variable, &ProfileCopy::gameData, "changed");
    }
    cloud.SetString("gameData", changedProfile);
    UserGameModel loaded = Restart();
    loaded.userName = standing.userName; // made up anew at each start, as the changed bit took the starter away
    EXPECT_EQ(loaded, standing);
    EXPECT_THAT(Errors(), IsEmpty());
}

// Gives the oldest copy the largest number there is, for which number + 1 would overflow. The
// following saves must still get positive numbers, and the newest save must still be the one that
// comes back.
TEST_F(Loading, ACopyNumberedOutOfReachNeitherOverflowsTheNextNumberNorOutlivesTheNewestSaves) {
    CloudSave& cloud = TheServices().cloud;
    constexpr std::int64_t top = std::numeric_limits<std::int64_t>::max();
    // The copies by the gold of the profiles that they hold.
    const auto copiedGold = [&] {
        std::multiset<int> gold;
        for (int index = 0; index < CloudProfile::copyCount; ++index) {
            const auto copy = FromJson<ProfileCopy>(cloud.GetString(CloudProfile::CopyVariable(index)));
            // An overflowing number would typically show as a negative one, which this catches.
            EXPECT_TRUE(copy && copy->number > 0) << "numbered below the first save";
            const auto profile = copy ? Decode(copy->gameData) : std::nullopt;
            gold.insert(profile ? profile->goldAmount : 0);
        }
        return gold;
    };
    // Changed afterwards, its seal shows it; or sealed anew, as only a deliberate change can.
    for (const bool isSealedAnew : {false, true}) {
        SCOPED_TRACE(isSealedAnew ? "sealed anew" : "with the seal of its save");
        // The second pass goes on from the profile and the copies that the first one left, so the
        // gold is read here and not assumed to be 300.
        int gold = Restart().goldAmount;
        for (int save = 0; save < 3; ++save) {
            TheProfile().AddGold(1);
            world.Step();
        }
        gold += 3;
        std::string oldest;
        // Starts at the largest number, so that any real copy is smaller and the loop ends with
        // the oldest.
        ProfileCopy copy{.number = top};
        for (int index = 0; index < CloudProfile::copyCount; ++index) {
            const std::string variable = CloudProfile::CopyVariable(index);
            if (auto stored = FromJson<ProfileCopy>(cloud.GetString(variable));
                stored && stored->number < copy.number) {
                copy = *stored;
                oldest = variable;
            }
        }
        // Confirms that the right copy was found: after three saves up to 303, the oldest holds
        // 301.
        ASSERT_EQ(Decode(copy.gameData).value_or(UserGameModel{}).goldAmount, gold - 2);
        copy.number = top;
        if (isSealedAnew) {
            // The seal is the Base64 of a SHA-256 over the number, a space and the checksum.
            // Computed again, it fits the new number, and the copy looks genuine.
            copy.seal = Base64Encode(Sha256(fmt::format("{} {}", copy.number, copy.checksum)));
        }
        cloud.SetString(oldest, ToJson(copy));

        // Loads again so that the next saves choose their number and variable from the changed
        // copies.
        Restart();
        for (int save = 0; save < 3; ++save) {
            TheProfile().AddGold(1);
            world.Step();
        }
        if (!isSealedAnew) {
            // The copy that its seal gives away counts as the oldest, and goes first.
            EXPECT_THAT(copiedGold(), ElementsAre(gold + 1, gold + 2, gold + 3));
        }
        gold += 3;
        cloud.SetString("gameData", "garbage");
        EXPECT_EQ(Restart().goldAmount, gold) << "from the copy of the newest save";
        TheProfile().AddGold(1);
        world.Step();
        ++gold;
        // Called for its check that the numbers are positive; the amounts do not matter here.
        static_cast<void>(copiedGold());
    }
}

TEST_F(Loading, ACopyLoadedInThePlaceOfTheSavedProfileIsToldWithItsAge) {
    CloudSave& cloud = TheServices().cloud;
    LoadProfile().AddGold(1);
    world.Step();
    const WallTime savedAt = world.wallClock.UtcNow();
    constexpr double day = 86'400;
    // Ages are rounded down to the largest whole unit, so 14399 seconds are told as 3 hours and
    // not 4. A copy that seems to come from the future, after the clock went back a day, is told
    // as 1 second old.
    for (const auto& [since, isMissing, told] :
         {std::tuple{30.0, false, "cannot be read, so the copy saved 30 seconds"},
          {60, true, "is missing, so the copy saved 1 minute"},
          {4 * 3600 - 1, false, "cannot be read, so the copy saved 3 hours"},
          {day, false, "cannot be read, so the copy saved 1 day"},
          {-day, false, "cannot be read, so the copy saved 1 second"}}) {
        SCOPED_TRACE(since);
        cloud.SetString("gameData", isMissing ? "" : "garbage");
        // Set back first, because the restarts move the clock by a frame each and the ages would
        // otherwise add up.
        world.wallClock.Set(savedAt);
        world.wallClock.Move(since);
        EXPECT_EQ(Restart().goldAmount, 301);
        EXPECT_THAT(Errors(), ElementsAre(fmt::format("The saved profile {} ago was loaded in its place", told)));
    }
}

TEST_F(Loading, WhenNothingCanBeReadANewPlayerBeginsAndWhatCannotBeReadIsKept) {
    CloudSave& cloud = TheServices().cloud;
    const std::string another = Enciphered(R"({"goldAmount":477})", "another phrase");
    // Has no checksum, and its profile is enciphered with another phrase, so the record parses but
    // the profile in it cannot be read.
    const std::string copy = ToJson(ProfileCopy{.number = 1, .gameData = another});
    const std::string newPlayer = "encodeGameData is null or empty, Use StarterUserData";
    const std::string unreadable = "can't decode encodeGameData2, Use StarterUserData";
    // The start of the expected error, or "" for none, then the expected information line and the
    // text expected to be kept.
    struct Case {
        std::string profile, copy, error, info, kept;
    };
    const Case cases[] = {
        {"", "", "", newPlayer, ""},
        {"", copy, "The saved profile is missing, nor any copy of it", unreadable, another},
        {another, "", "The saved profile cannot be read, nor any copy of it", unreadable, another},
    };
    for (const auto& [profile, copyValue, error, info, kept] : cases) {
        SCOPED_TRACE(error);
        // An emptied value counts as missing. This also clears the text kept by the previous case,
        // which would otherwise be found by the check at the end.
        for (const auto& [name, value] : cloud.All()) {
            cloud.SetString(name, "");
        }
        cloud.SetString("gameData", profile);
        cloud.SetString(CloudProfile::CopyVariable(0), copyValue);
        cloud.Save();
        EXPECT_EQ(Restart().goldAmount, 300);
        if (error.empty()) {
            EXPECT_THAT(Errors(), IsEmpty());
        } else {
            EXPECT_THAT(Errors(), ElementsAre(testing::StartsWith(error)));
        }
        EXPECT_THAT(world.log.Lines(LogLevel::Info), Contains(info));
        EXPECT_EQ(cloud.GetString("gameDataUnreadable1"), kept);
    }
}

TEST_F(Loading, OfTheProfilesKeptBecauseTheyCouldNotBeReadTheNewestThatNowCanIsLoaded) {
    CloudSave& cloud = TheServices().cloud;
    cloud.SetString("gameData", "garbage");
    // The highest number is the newest. 403 is still unreadable because of its phrase, so the load
    // goes on to 402 and does not stop at the first failure or fall back to 401.
    const std::string kept[] = {Enciphered(R"({"goldAmount":401})"), Enciphered(R"({"goldAmount":402})"),
                                Enciphered(R"({"goldAmount":403})", "another phrase")};
    for (int index = 0; index < std::ssize(kept); ++index) {
        cloud.SetString(fmt::format("{}{}", CloudProfile::unreadablePrefix, index + 1), kept[index]);
    }
    EXPECT_EQ(LoadProfile().goldAmount, 402);
    EXPECT_THAT(Errors(), ElementsAre("The saved profile cannot be read, so one that could not be read at an earlier "
                                      "start, and now can, was loaded in its place"));
    // The text that failed this time is kept as well, under the next free number after the three.
    EXPECT_EQ(cloud.GetString("gameDataUnreadable4"), "garbage");
}

TEST_F(Loading, QuittingBeforeTheLoadLeavesTheSavedProfileAlone) {
    // Not a readable profile, so any save, even of a new player, would replace it and be noticed.
    TheServices().cloud.SetString("gameData", "precious");
    CreateObject("Account").Add<UserAccountModel>();
    world.Step(2);
    world.Quit();
    EXPECT_EQ(Stored(), "precious");
}

} // namespace
} // namespace scrimo
