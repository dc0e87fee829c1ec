/*
 * Looks up skills by id in a table that is filled from its file on first use. The table's reader
 * hands each entry of the list to the skill's reader above it. The lookup gives a pointer into the
 * list, or null for an unknown id, so callers must test it before use.
 */
#include "core/tables/skill_lookup.h"

#include "core/tables/table_reading.h"
#include "core/util/lookup.h"

namespace scrimo {

const SkillModel* SkillLookup::GetSkillModel(std::string_view skillId) const {
    return FindBy(listSkillModel, &SkillModel::skillId, skillId);
}

static void ReadAsset(const AssetNode& node, SkillModel& skill) {
    AssetFields fields(node);
    fields.Require("skillId", skill.skillId).Require("skillName", skill.skillName);
    fields.Require("skillDetail", skill.skillDetail).Read("skillValueName", skill.skillValueName);
    fields.Read("skillValueBase", skill.skillValueBase).Read("skillValueInc", skill.skillValueInc);
    fields.Read("rarity", skill.rarity).Require("skillCardObject", skill.skillCardObject);
    fields.Read("mpRequire", skill.mpRequire).Finish();
}

void ReadAsset(const AssetNode& node, SkillLookup& table) {
    AssetFields(node).Require("listSkillModel", table.listSkillModel).Finish();
}

} // namespace scrimo
