#pragma once

#include "content/menu/menu_frame.h"
#include "engine/ui/control.h"
#include "frontend/commands/chest_commands.h"
#include "frontend/commands/chest_show_commands.h"

namespace scrimo {

class ParticleSystem;

/// Routes that present the chest which has just been paid, and then step back in the history.
inline constexpr const char* claimedChestPath = "/claimed-chest";
inline constexpr const char* counterChestPath = "/counter-chest";

void AddChestOpenings(const MenuFrame& menu);

/// A chain that begins by claiming a chest, and goes no further when there is none to claim.
template <std::derived_from<ClaimCommand> Command>
Chain Claim(const MenuFrame& menu, const std::function<void(Command&)>& setUp) {
    return Chain(menu.screen).Add<Command>([&](Command& command) {
        command.eventNothingClaimed.Bind([] { CommandManagerSingleton::Instance().Clear(); });
        setUp(command);
    });
}

/// A chest's model, with the sounds and lights of its opening.
class ChestShow final : public Component {
public:
    Handle<ParticleSystem> burst;
    Event<> eventOpened; ///< The lid has settled.

    void OnMessage(const Message& message) override;

private:
    void Rattle();
    void Burst();
    void Opened() { eventOpened.Raise(); }
};

/// Its object also has a `ChestShow` and an animator.
ChestTag& AddChestModel(SceneObject& parent, ChestType type, Vec3 position = {}, float yaw = 200);

struct RevealParts {
    ChestCardList& cards;
    SceneObject& veil; ///< Comes with the first card; hide it when the cards have gone.
    Button& done;
    Button& reroll;
};

/// The cards of a chest over all of `parent`, and the buttons below them, which start hidden.
RevealParts AddReveal(SceneObject& parent);

/// Adds the step that announces a new chest, if there is one, and flies it to the Chests tab.
NewChestAlertCommand& AddNewChestAlert(const MenuFrame& menu, Chain& chain);

} // namespace scrimo
