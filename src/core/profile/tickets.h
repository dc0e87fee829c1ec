#pragma once

#include "core/records/admissions.h"
#include "core/records/prefs.h"

namespace scrimo {

// The payers, the battles and the result screens count a ticket that no mode screen could have written as missing:
// one with a tier that its mode lacks, a stage that its tier lacks, a fee other than its tier's, a reward in another
// currency than its tier's or above it, or a chest that is not the next of the player's own arena or that its arena's
// rules cannot draw. They all read it here, against the terms that the mode screens show, so that a battle is paid as
// it was fought.

/// A league's ticket does not say which league wrote it: the reader names the league that it was bought for.
bool IsSoundTicket(const PVPAdmission& ticket, LeagueName league);
bool IsSoundTicket(const ArcadeAdmission& ticket);
bool IsSoundTicket(const ArenaAdmission& ticket);

/// The stored ticket, or none when it is missing or unsound; `league` is the league of a league's ticket.
template <class Ticket, class... League> std::optional<Ticket> GetTicket(GlobalPrefKey key, League... league) {
    auto ticket = prefs::GetRecord<Ticket>(key);
    return ticket && IsSoundTicket(*ticket, league...) ? ticket : std::nullopt;
}

/// The stored ticket, or else the fallback after an error line.
template <class Ticket, class... League> Ticket ExpectTicket(GlobalPrefKey key, Ticket fallback, League... league) {
    return prefs::Expect(key, GetTicket<Ticket>(key, league...), std::move(fallback));
}

} // namespace scrimo
