#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layouts.h"
#include "frontend/screens/play/play_mode.h"

namespace scrimo {

/// An arena's picture and name.
class PanelArenaIcon final : public Component {
public:
    Handle<Image> imageArena;
    Handle<Label> textArena;
    Handle<AspectFitter> ratioFitter; ///< Optional.

    void SetArenaModel(const ArenaModel& arena);
};

/// The way into the player's current arena.
class PanelArenaEnter final : public FeeScreen {
public:
    Handle<PanelArenaIcon> arenaIcon;
    Handle<Label> textScore;
    Event<> eventConfirmArena;

    /// Writes the ticket, with the chest that a win will bring, if the player can pay.
    void EnterArena(bool isAuto);

private:
    void Redraw(UserGameModel& profile) override;
};

/// A row of the arena list: the arena, the score that it asks and the cards that it adds to the chests.
class PanelArenaDetail final : public Component {
public:
    Handle<PanelArenaIcon> arenaIcon;
    Handle<Label> textArenaScore;
    Handle<Grid> gridDropCard;
    Handle<UiRect> rectMasterCard; ///< Made from a recipe, with an image for the card's art.

    /// The arena that it shows; null before the first `SetModel`.
    const ArenaModel* Model() const { return arenaModel; }
    void SetModel(const ArenaModel& arena);

private:
    const ArenaModel* arenaModel = nullptr;
    std::vector<Handle<SceneObject>> listDropCard;
};

/// Lists all arenas when it starts, the highest on top.
class PanelArenaList final : public Component {
public:
    Handle<PanelArenaDetail> masterArenaDetail; ///< Made from a recipe.
    Handle<Stack> groupArenaDetail;

    void OnStart() override;
};

} // namespace scrimo
