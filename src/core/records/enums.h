#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <optional>
#include <string>

namespace scrimo {

// Stored records hold these numbers and stored preferences these names, so neither may change.

enum class LeagueName { STANDARD, BRAWL, STORY, ARENA };
BOOST_DESCRIBE_ENUM(LeagueName, STANDARD, BRAWL, STORY, ARENA)

enum class ChestType { Rare, Epic, Legend };
BOOST_DESCRIBE_ENUM(ChestType, Rare, Epic, Legend)

enum class FreeChestType { FreeDiamondWithAds, FreeGoldWithAds, FreeCharacter, FreeSkill };
BOOST_DESCRIBE_ENUM(FreeChestType, FreeDiamondWithAds, FreeGoldWithAds, FreeCharacter, FreeSkill)
inline constexpr FreeChestType freeChestTypes[] = {FreeChestType::FreeCharacter, FreeChestType::FreeDiamondWithAds,
                                                   FreeChestType::FreeGoldWithAds, FreeChestType::FreeSkill};

enum class ChestSlotState { Empty, Locked, Unlocking, Unlocked };
BOOST_DESCRIBE_ENUM(ChestSlotState, Empty, Locked, Unlocking, Unlocked)

enum class KVCurrency { GOLD, DIAMOND, REAL, ADS, STAMINA };
BOOST_DESCRIBE_ENUM(KVCurrency, GOLD, DIAMOND, REAL, ADS, STAMINA)

enum class Rarity { RARE, EPIC, LEGENDARY };
BOOST_DESCRIBE_ENUM(Rarity, RARE, EPIC, LEGENDARY)

enum class CardType { Character, Skill, Other };
BOOST_DESCRIBE_ENUM(CardType, Character, Skill, Other)

template <class Enum>
concept NamedEnum = boost::describe::has_describe_enumerators<Enum>::value;

/// The member's name, or the number of a value that is no member.
template <NamedEnum Enum> std::string EnumName(Enum value) {
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name != nullptr ? name : std::to_string(static_cast<int>(value));
}

/// The member of exactly that name. A name read from outside may hold a NUL, and whatever follows it counts too.
template <NamedEnum Enum> std::optional<Enum> ParseEnum(const std::string& name) {
    Enum value{};
    const bool isMember =
        name.find('\0') == std::string::npos && boost::describe::enum_from_string(name.c_str(), value);
    return isMember ? std::optional(value) : std::nullopt;
}

} // namespace scrimo
