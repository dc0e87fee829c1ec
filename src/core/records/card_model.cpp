/*
 * Computes upgrade costs from the world's `CardCurve`: copies as the difference of two running
 * totals, gold as a price that grows by a constant factor.
 */
#include "core/records/card_model.h"

#include "core/util/saturating.h"
#include "engine/scene/world.h"

namespace scrimo {

int CardModel::TocalCardRequireAtLevel(int level) {
    const auto& curve = PerWorld<CardCurve>();
    // By default level 2 totals 3 copies and level 3 totals 9, so that step takes 6.
    const float share = (static_cast<float>(level) - 1) / (static_cast<float>(curve.maxLevel) - 1);
    return FloorToInt(static_cast<float>(curve.totalCardUseToUpgrade) * std::pow(share, curve.cardInc));
}

int CardModel::NextLevelCardRequire(int level) {
    const int total = TocalCardRequireAtLevel(SaturatingAdd(level, 1));
    // Two totals that have both saturated must not make the upgrade free.
    if (total == std::numeric_limits<int>::max()) {
        return total;
    }
    return std::max(0, SaturatingSubtract(total, TocalCardRequireAtLevel(level)));
}

int CardModel::NextLevelUpgradeGoldRequire(int level) {
    const auto& curve = PerWorld<CardCurve>();
    // The cap keeps the value within what a float can hold. By default level 1 costs 130 gold.
    const double growth = std::min<double>(std::pow(curve.goldInc, level), std::numeric_limits<float>::max());
    return std::max(0, FloorToInt(static_cast<float>(curve.requireGoldBase) * static_cast<float>(growth)));
}

} // namespace scrimo
