#pragma once

#include "content/menu/menu_frame.h"
#include "core/records/enums.h"

// The panels on the right of Play, one for each mode. Each fills the free room of its panel, 382 by 420.
namespace scrimo {

class FeeScreen;
class PanelPvpConfirm;
class SetPrefPlayMode;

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

/// Adds what the stored ticket of the league costs and pays to a column.
PanelPvpConfirm& AddStakes(SceneObject& column, LeagueName league);

struct Admission {
    LeagueName league;
    void (SetPrefPlayMode::*pay)();
};

/// Tells the player when the screen finds its fee too high, and leads from `ticketWritten` by the search for an
/// opponent, if the league needs one, and the fee to the choice of a team.
void AddAdmission(const ModePanel& panel, FeeScreen& screen, Event<>& ticketWritten, const Admission& admission);

} // namespace scrimo
