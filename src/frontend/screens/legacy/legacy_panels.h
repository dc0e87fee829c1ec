#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

// Selection screens that the menus no longer reach. What they store, no battle reads.
namespace scrimo {

class Button;
class Image;

/// Picks an arcade team: first a hero, then the slot for it. Every button shows its hero on its own image.
class PanelArcadeSelectCharacter final : public Component {
public:
    enum class SelectCharacterState { SelectCharacter, AssignSlot };

    static constexpr int nobody = -1;

    std::vector<Handle<Button>> listPickCharacterButton; ///< The slots.
    Handle<SceneObject> panelAllCharacter;
    Handle<Button> allCharacterButtonMaster;
    Handle<SceneObject> panelWaitAssignCharacter;
    Handle<Button> waitAssignCharacterButton;
    Handle<Button> buttonGo;
    Event<> eventStartBattle;

    std::vector<int> listPickCharacterIndex; ///< For each slot, a place in the hero table.
    std::vector<Handle<Button>> listAllCharacterButton;
    SelectCharacterState state = SelectCharacterState::SelectCharacter;

    void PickCharacter(const Button& button);
    void TapCharacterSlot(const Button& button);
    void Go() const;

    void OnStart() override;
    void OnFrame() override;

private:
    bool IsComplete() const;
    void Enter(SelectCharacterState next);

    Sprite defaultPickCharacterButtonSprite;
    int pickCharacterIndex = nobody;
};

/// Asks for the number of computer fighters, among those that fit beside the humans.
class PanelSelectAINumber final : public Component {
public:
    std::vector<Handle<Button>> listNumberButton; ///< For none, one, and so on.
    Event<> eventDone;

    void SetAINumber(int num) const;

    void OnEnable() override;
};

/// Shows one picture for each member of the two sides of the stored line-up.
class PanelBattleTiein final : public Component {
public:
    std::vector<Handle<Image>> listTeam0Image;
    std::vector<Handle<Image>> listTeam1Image;

    void OnStart() override;
};

} // namespace scrimo
