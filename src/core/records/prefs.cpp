/*
 * Passes typed reads and writes to the device's preferences service, with the enumerator's name as
 * the key. Renaming an enumerator therefore loses sight of what was stored under the old name,
 * while reordering them changes nothing here.
 */
#include "core/records/prefs.h"

#include "services/services.h"

namespace scrimo::prefs {

std::string GetString(GlobalPrefKey key) { return TheServices().preferences.GetString(EnumName(key)); }

int GetInt(GlobalPrefKey key, int fallback) { return TheServices().preferences.GetInt(EnumName(key), fallback); }

float GetFloat(GlobalPrefKey key, float fallback) {
    return TheServices().preferences.GetFloat(EnumName(key), fallback);
}

void SetString(GlobalPrefKey key, std::string value) {
    TheServices().preferences.SetString(EnumName(key), std::move(value));
}

void SetInt(GlobalPrefKey key, int value) { TheServices().preferences.SetInt(EnumName(key), value); }

void SetFloat(GlobalPrefKey key, float value) { TheServices().preferences.SetFloat(EnumName(key), value); }

} // namespace scrimo::prefs
