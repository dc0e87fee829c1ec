#pragma once

#include "core/records/admissions.h"
#include "core/records/prefs.h"

namespace scrimo {

// The payers and the result screens count a ticket that no mode screen could have written as missing: one with a tier
// beyond the three, a stage that its tier lacks, a negative fee, or a reward that neither the tuning nor the arena's
// chests offer. The battles take from a ticket only what they bound themselves.

bool IsSoundTicket(const PVPAdmission& ticket);
bool IsSoundTicket(const ArcadeAdmission& ticket);
bool IsSoundTicket(const ArenaAdmission& ticket);

/// The stored ticket, or none when it is missing or unsound.
template <class Ticket> std::optional<Ticket> GetTicket(GlobalPrefKey key) {
    auto ticket = prefs::GetRecord<Ticket>(key);
    return ticket && IsSoundTicket(*ticket) ? ticket : std::nullopt;
}

/// The stored ticket, or else the fallback after an error line.
template <class Ticket> Ticket ExpectTicket(GlobalPrefKey key, Ticket fallback) {
    return prefs::Expect(key, GetTicket<Ticket>(key), std::move(fallback));
}

} // namespace scrimo
