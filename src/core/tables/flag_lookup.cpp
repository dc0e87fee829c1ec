/*
 * Builds the flag table from a country list and finds flags by country code, with a default for
 * unknown ones. The list is sorted by country name, which also decides which flag is first when
 * the default has to be replaced.
 */
#include "core/tables/flag_lookup.h"

#include "core/util/lookup.h"

#include <cctype>

namespace scrimo {

const FlagModel* FlagLookup::GetFlagModel(std::string_view flagId) const {
    return FindBy(listFlagModel, &FlagModel::flagId, flagId);
}

Sprite FlagLookup::defaultFlag() {
    if (listFlagModel.empty()) {
        return {};
    }
    if (GetFlagModel(defaultFlagId) == nullptr) {
        // Changes the table itself, so later calls find the new default at once, and the lookup
        // below cannot return null.
        defaultFlagId = listFlagModel.front().flagId;
    }
    return GetFlagModel(defaultFlagId)->flagSprite;
}

Sprite FlagLookup::SpriteOf(std::string_view flagId) {
    const FlagModel* flag = GetFlagModel(flagId);
    return flag != nullptr ? flag->flagSprite : defaultFlag();
}

/// An entry of the ISO 3166-1 list.
static void ReadAsset(const AssetNode& country, FlagModel& flag) {
    // The letters are read as unsigned because std::tolower is undefined for negative values.
    for (const unsigned char letter : country["alpha_2"].Text()) {
        flag.flagId += static_cast<char>(std::tolower(letter));
    }
    flag.countryName = country["common_name"].Or(country["name"].Text());
    // Needs the finished lower-case id: "US" gives "flags/us".
    flag.flagSprite = {"flags/" + flag.flagId};
}

void ReadAsset(const AssetNode& node, FlagLookup& table) {
    std::string countryList;
    AssetFields(node).Read("defaultFlagId", table.defaultFlagId).Require("countryList", countryList).Finish();
    ReadAsset(AssetNode::FromFile(countryList)["3166-1"], table.listFlagModel);
    std::ranges::sort(table.listFlagModel, {}, &FlagModel::countryName);
}

} // namespace scrimo
