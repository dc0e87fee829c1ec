#pragma once

#include "core/records/currency_model.h"
#include "core/records/enums.h"

#include <optional>
#include <vector>

namespace scrimo {

/// What a tier of a mode costs and pays: the mode's screen shows it and writes it on the ticket, and a stored ticket
/// is read against it. The leagues and the arcade (STORY) have three tiers, from easy to hard; the arena has one, whose
/// win brings the next chest of the player's arena in place of a currency.
struct TierTerms {
    CurrencyModel fee{};
    CurrencyModel reward{}; ///< what a win pays, the most that a ticket may promise; none in the arena
    int rewardExp = 0;      ///< the experience that a won run pays, in the arcade alone

    /// The tiers of the mode, with the rewards of the tuning now in force.
    static std::vector<TierTerms> TiersOf(LeagueName mode);
    /// One of them, or none for a tier that the mode lacks.
    static std::optional<TierTerms> Of(LeagueName mode, int tier);
};

} // namespace scrimo
