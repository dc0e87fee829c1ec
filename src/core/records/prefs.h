#pragma once

#include "core/records/enums.h"
#include "core/records/stored_form.h"
#include "engine/log/log.h"

namespace scrimo {

/// The keys of the device's preferences. Each is stored under its name, whose prefix tells the kind of value.
enum class GlobalPrefKey {
    Obsolete_IntNumberOfPlayer,
    Obsolete_IntNumberOfAI,
    StrPlayerTeam,   ///< TeamModel
    StrOpponentTeam, ///< TeamModel
    PVPModel,        ///< PVPModel
    UserGameModel,
    Obsolete_StrArcadeSelectedPlayerInGame,
    IntIsFromMenuScene, ///< 1 when the next battle is to use StrPlayerTeam
    Obsolete_IntCurrentAracdeStageIndex,
    StrPVPAdmission,        ///< PVPAdmission
    StrLastPVPResult,       ///< PVPResult
    IntPendingInterstitial, ///< 1 when an interstitial is owed
    VolumeMusic,
    VolumeSfx,
    StrArcadeAdmission, ///< ArcadeAdmission
    IntArcadeCurrentWaveIndex,
    StrLastArcadeResult,    ///< ArcadeResult
    StrSelectPlayMode,      ///< LeagueName, or empty
    StrLastCardList,        ///< LastCardList
    StrLastShopRefreshDate, ///< a local file time, in decimal
    StrArenaAdmission,      ///< ArenaAdmission
    IntSelectChestSlot,
    StrLastOpenChestSlot, ///< ChestSlot
    IntNewChestSlotIndex, ///< -1 once it has been shown
    StrLastArenaIdBeforeUpdate,
    StrSelectOldChestType,  ///< ChestType
    StrSelectShopChestType, ///< ChestType
    StrLastOldChestModel,   ///< ChestModel
    IntLikeFacebookPage,
    StrSelectFreeChestType, ///< FreeChestType
    StrNewChestAlert,       ///< ChestType, or empty once it has been shown
};
BOOST_DESCRIBE_ENUM(GlobalPrefKey, Obsolete_IntNumberOfPlayer, Obsolete_IntNumberOfAI, StrPlayerTeam, StrOpponentTeam,
                    PVPModel, UserGameModel, Obsolete_StrArcadeSelectedPlayerInGame, IntIsFromMenuScene,
                    Obsolete_IntCurrentAracdeStageIndex, StrPVPAdmission, StrLastPVPResult, IntPendingInterstitial,
                    VolumeMusic, VolumeSfx, StrArcadeAdmission, IntArcadeCurrentWaveIndex, StrLastArcadeResult,
                    StrSelectPlayMode, StrLastCardList, StrLastShopRefreshDate, StrArenaAdmission, IntSelectChestSlot,
                    StrLastOpenChestSlot, IntNewChestSlotIndex, StrLastArenaIdBeforeUpdate, StrSelectOldChestType,
                    StrSelectShopChestType, StrLastOldChestModel, IntLikeFacebookPage, StrSelectFreeChestType,
                    StrNewChestAlert)

/// The preferences by key: how one screen or scene hands something to the next.
namespace prefs {

std::string GetString(GlobalPrefKey key);
int GetInt(GlobalPrefKey key, int fallback = 0);
float GetFloat(GlobalPrefKey key, float fallback = 0);

void SetString(GlobalPrefKey key, std::string value);
void SetInt(GlobalPrefKey key, int value);
void SetFloat(GlobalPrefKey key, float value);

template <NamedEnum Enum> std::optional<Enum> GetEnum(GlobalPrefKey key) { return ParseEnum<Enum>(GetString(key)); }
template <NamedEnum Enum> void SetEnum(GlobalPrefKey key, Enum value) { SetString(key, EnumName(value)); }

/// None when the record is missing or cannot be read.
template <class Record> std::optional<Record> GetRecord(GlobalPrefKey key) { return FromJson<Record>(GetString(key)); }
template <class Record> void SetRecord(GlobalPrefKey key, const Record& record) { SetString(key, ToJson(record)); }

/// For a record that ought to have been read from the key: without it, logs an error and answers with the fallback.
template <class Record> Record Expect(GlobalPrefKey key, std::optional<Record> record, Record fallback) {
    if (record) {
        return std::move(*record);
    }
    LogError("Can't load {}", EnumName(key));
    return fallback;
}

template <class Record> Record ExpectRecord(GlobalPrefKey key, Record fallback) {
    return Expect(key, GetRecord<Record>(key), std::move(fallback));
}

} // namespace prefs
} // namespace scrimo
