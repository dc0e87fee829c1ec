#pragma once

#include "content/menu/menu_frame.h"
#include "core/records/enums.h"

// The panels on the right of Play, one for each mode. Each fills the free room of its panel, 382 by 420.
namespace scrimo {

struct ModePanel {
    const MenuFrame& menu;
    std::string path;
    SceneObject& body;
};

void AddArcadeMode(const ModePanel& panel);
void AddStandardMode(const ModePanel& panel);
void AddBrawlMode(const ModePanel& panel);
void AddArenaMode(const ModePanel& panel);
void AddDeathMatchMode(const ModePanel& panel);
void AddTutorialMode(const ModePanel& panel);

class FeeScreen;

/// Tells the player when the screen finds its fee too high, and leads from `ticketWritten` by the search for an
/// opponent, if the league needs one, and the fee to the choice of a team.
void AddAdmission(const ModePanel& panel, FeeScreen& screen, Event<>& ticketWritten, LeagueName league);

} // namespace scrimo
