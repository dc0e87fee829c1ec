#pragma once

#include "core/records/admissions.h"
#include "core/records/prefs.h"

namespace scrimo {

// The payers, the battles and the result screens count a ticket that no mode screen could have written as missing:
// one with a tier beyond the three, a stage that its tier lacks, a negative fee, a reward in another currency or above
// what the tuning offers for its tier, or a chest that is not the next of the player's own arena or that its arena's
// rules cannot draw. They all read it here, so that a battle is paid as it was fought.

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
