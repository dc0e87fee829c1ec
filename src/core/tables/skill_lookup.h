/*
 * Holds the skills' texts, pictures and numbers as one table per world, and works out how a
 * skill's value grows with its level.
 */
#pragma once

#include "core/records/enums.h"
#include "core/util/singletons.h"
#include "engine/render/sprite.h"

namespace scrimo {

struct SkillModel {
    std::string skillId;
    std::string skillName;
    std::string skillDetail;
    std::string skillValueName = "Damage";
    float skillValueBase = 10;
    float skillValueInc = 1;
    Rarity rarity = Rarity::RARE;
    Sprite skillCardObject;
    float mpRequire = 0;

    // Linear, with level 1 giving the base itself: the default 10 and 1 make 14 at level 5. The
    // level is not clamped, so level 0 gives 9.
    float GetSkillValueAtLevel(int level) const {
        return skillValueBase + (static_cast<float>(level) - 1) * skillValueInc;
    }
};

struct SkillLookup : AssetSingleton<SkillLookup> {
    std::vector<SkillModel> listSkillModel;

    const SkillModel* GetSkillModel(std::string_view skillId) const;
};

void ReadAsset(const AssetNode& node, SkillLookup& table);

} // namespace scrimo
