/*
 * Turns records into JSON text and back by walking their described fields. The lists below drive
 * both directions: Write and Read recurse through records, lists, enumerations and plain values,
 * with the branch chosen by type at compile time. Read answers false once a value does not fit,
 * and FromJson then drops the half-filled record. The instantiations at the end are what other
 * files link against.
 */
#include "core/records/stored_form.h"

#include "core/profile/user_game_model.h"
#include "core/records/admissions.h"
#include "core/records/card_shop.h"
#include "core/records/file_time.h"
#include "core/records/team_model.h"
#include "core/records/user_credential.h"
#include "core/save/cloud_profile.h"

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace scrimo {

// The names listed here are the keys in saved text, so renaming a field makes older saves read as
// if it were missing. A field left off, such as UserCredential::dt, is neither written nor read.
BOOST_DESCRIBE_STRUCT(CurrencyModel, (), (currency, num, real_num))
BOOST_DESCRIBE_STRUCT(CardModel, (), (cardId, cardType, rarity, collectedAmount, currentLevel, isUnlock))
BOOST_DESCRIBE_STRUCT(ItemInChest, (), (cardId, quantity, rarity))
BOOST_DESCRIBE_STRUCT(ChestModel, (), (chestType, listItem))
BOOST_DESCRIBE_STRUCT(ChestSlot, (),
                      (state, arenaId, gold, diamond, cardsAmount, atleastEpic, atleastLegend, chestModel,
                       unlockDuration, unlockETA, assignTimeStamp))
BOOST_DESCRIBE_STRUCT(RefillAbleItem, (), (maxQuantity, _currentQuantity, refillRate, startRefillTimeStamp))
BOOST_DESCRIBE_STRUCT(PlayerInGame, (), (player, characterName, team, isAI, level, skill1Level, skill2Level))
BOOST_DESCRIBE_STRUCT(TeamModel, (),
                      (playerName, playerId, portriatId, countryId, leagueName, rankName, rankIndex, level,
                       listCharacter, random))
BOOST_DESCRIBE_STRUCT(PVPModel, (), (leagueName, pvpTeam1, pvpTeam2))
BOOST_DESCRIBE_STRUCT(PVPAdmission, (), (bet, difficultTier, reward))
BOOST_DESCRIBE_STRUCT(ArcadeAdmission, (), (bet, difficultTier, randArcadeWaveIndex, rewardCurrency, rewardExp))
BOOST_DESCRIBE_STRUCT(ArenaAdmission, (), (bet, arenaId, isAuto, reward))
BOOST_DESCRIBE_STRUCT(PVPResult, (), (leagueName, winnerTeam, team0Handicap))
BOOST_DESCRIBE_STRUCT(ArcadeResult, (), (winnerTeam, beatWave, progress))
BOOST_DESCRIBE_STRUCT(CardShopItemModel, (), (cardId, cardCost, cardAmount, curCardAmount))
BOOST_DESCRIBE_STRUCT(LastCardList, (), (listCardShopModel))
BOOST_DESCRIBE_STRUCT(JsonDateTime, (), (value))
BOOST_DESCRIBE_STRUCT(UserCredential, (), (UserId, MachineId))
BOOST_DESCRIBE_STRUCT(ProfileCopy, (), (number, savedAt, gameData, checksum, seal))
BOOST_DESCRIBE_STRUCT(UserGameModel, (),
                      (isSelectStarter, isEverplayTutorial, goldAmount, diamondAmount, rareChestCount, epicChestCount,
                       legendChestCount, currentArenaScore, totalObtainChest, stamina, currentPlayerExp, userName,
                       userId, countryId, cards, newCharacterCardsId, listUnlockPotrait, listChestSlot,
                       chestSlotFreeDiamond, chestSlotFreeGold, chestSlotFreeCharacter, chestSlotFreeSkill,
                       currentPortraitId, currentStandardRank, currentStandardRankBattle, currentBrawlRank,
                       currentBrawlRankBattle, isEverViewName, countSetTeam, teamStory, teamStandard, teamBrawl,
                       teamArena))

namespace {

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;
// A type without a value_type simply fails this test, and so does std::string, which has one but
// is no vector. Both fall through to the later branches.
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

// Calls the visitor once for each public field with a descriptor that holds its name and member
// pointer. The descriptors differ in type, so the visitor has to be a generic lambda, and it
// cannot end the walk early.
template <Described T, class Visitor> void ForEachField(Visitor visit) {
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(visit);
}

template <class T> nlohmann::ordered_json Write(const T& value) {
    if constexpr (Described<T>) {
        auto object = nlohmann::ordered_json::object();
        ForEachField<T>([&](auto field) { object[field.name] = Write(value.*field.pointer); });
        return object;
    } else if constexpr (List<T>) {
        auto array = nlohmann::ordered_json::array();
        for (const auto& element : value) {
            array.push_back(Write(element));
        }
        return array;
    } else if constexpr (std::is_enum_v<T>) {
        // The number is the enumerator's value, so inserting or reordering enumerators changes the
        // meaning of records already saved.
        return static_cast<int>(value);
    } else {
        // A float that is not finite ends up as null in the text, which for a field reads back as
        // its default.
        return value;
    }
}

// Reading uses the sorted kind of object: the ordered kind copies its members, recursively, as it grows, which a deeply
// nested text could turn into a stack overflow.
template <class T> bool Read(const nlohmann::json& json, T& value) {
    if constexpr (Described<T>) {
        bool isRead = json.is_object();
        // The walk cannot be broken off, so isRead makes the remaining fields do nothing after a
        // failure. On anything but an object, find gives end() and isRead is already false.
        ForEachField<T>([&](auto field) {
            const auto member = json.find(field.name);
            // A skipped field keeps what the record was constructed with, which is how older saves
            // gain newly added fields.
            if (isRead && member != json.end() && !member->is_null()) {
                isRead = Read(*member, value.*field.pointer);
            }
        });
        return isRead;
    } else if constexpr (List<T>) {
        // Stops at the first element that does not fit. Elements are appended to whatever the
        // field already holds; nothing is cleared first.
        return json.is_array() &&
               std::ranges::all_of(json, [&](const auto& element) { return Read(element, value.emplace_back()); });
    } else if constexpr (std::is_enum_v<T>) {
        // The count serves as the upper bound, which relies on enumerators numbered from 0 without
        // gaps: with three of them, 0 to 2 pass, while -1 and 3 are refused.
        constexpr int count = boost::mp11::mp_size<boost::describe::describe_enumerators<T>>::value;
        int number = 0;
        if (!Read(json, number) || number < 0 || number >= count) {
            return false;
        }
        value = static_cast<T>(number);
        return true;
    } else {
        bool fits = false;
        if constexpr (std::same_as<T, std::string>) {
            fits = json.is_string();
        } else if constexpr (std::same_as<T, bool>) {
            fits = json.is_boolean();
        } else if constexpr (std::floating_point<T>) {
            // Whole numbers are accepted too, so 10 reads as 10.0. The size is compared as a
            // double, before narrowing: 1e39 is refused for a float instead of being converted out
            // of range.
            fits = json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<T>::max();
        } else if (json.is_number_unsigned()) {
            // The parser keeps non-negative integers as unsigned, and these may exceed the signed
            // range, so they are checked in their own type. For an int, 3000000000 is refused and
            // does not wrap.
            fits = std::in_range<T>(json.get<std::uint64_t>());
        } else {
            // Negative integers arrive here. A number written with a fraction or exponent, even
            // 5.0, is not an integer to the parser and is refused.
            fits = json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
        }
        if (fits) {
            json.get_to(value);
        }
        return fits;
    }
}

} // namespace

template <class Record> std::string ToJson(const Record& record) {
    // A stray byte in a name must not cost the whole save.
    return Write(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <class Record> std::optional<Record> FromJson(std::string_view text) {
    Record record;
    // Without exceptions, malformed text parses to a discarded value, which is neither an object
    // nor anything else Read accepts, so bad syntax and empty text end as nullopt too.
    if (!Read(nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false), record)) {
        return std::nullopt;
    }
    return record;
}

// The template bodies are visible only in this file, so a record used elsewhere but not listed
// here compiles and then fails to link. Types found only inside other records, such as CardModel,
// need just their description above.
#define SCRIMO_STORED_FORM(Record)                                                                                     \
    template std::string ToJson(const Record&);                                                                        \
    template std::optional<Record> FromJson(std::string_view)

SCRIMO_STORED_FORM(ArcadeAdmission);
SCRIMO_STORED_FORM(ArcadeResult);
SCRIMO_STORED_FORM(ArenaAdmission);
SCRIMO_STORED_FORM(ChestModel);
SCRIMO_STORED_FORM(ChestSlot);
SCRIMO_STORED_FORM(JsonDateTime);
SCRIMO_STORED_FORM(LastCardList);
SCRIMO_STORED_FORM(UserGameModel);
SCRIMO_STORED_FORM(PlayerInGame);
SCRIMO_STORED_FORM(ProfileCopy);
SCRIMO_STORED_FORM(PVPAdmission);
SCRIMO_STORED_FORM(PVPModel);
SCRIMO_STORED_FORM(PVPResult);
SCRIMO_STORED_FORM(TeamModel);
SCRIMO_STORED_FORM(UserCredential);

} // namespace scrimo
