#pragma once

#include "frontend/commands/command.h"
#include "frontend/widgets/shop_ui.h"

namespace scrimo {

enum class ItemToAdd { Card, Gold, Diamond, Stamina };

class AddItemCommand final : public InstantCommand {
public:
    ItemToAdd itemToAdd = ItemToAdd::Card;
    std::string cardId;
    int amount = 0;

protected:
    void Perform() override;
};

/// It does not ask whether the player can pay.
class RemoveCurrencyCommand final : public InstantCommand {
public:
    ItemToAdd currency = ItemToAdd::Card;
    int amount = 0;

protected:
    void Perform() override;
};

/// Notes the player's arena as the one that they know of, so that a later change can be told.
class SaveLastUpdateArenaCommand final : public InstantCommand {
protected:
    void Perform() override;
};

enum class ArenaAutoValue { Manual, First, Current, LastBeforeUpdate };

/// Scrolls the arena list to an arena, and waits until it is there.
class FocusCurrentArenaCommand final : public CommandBase {
public:
    Handle<ShopUI> shopUI;
    float duration = 0;
    std::string arenaId; ///< For `Manual`; otherwise the arena that was last chosen.
    ArenaAutoValue arenaValue = ArenaAutoValue::Manual;

    Routine Action() override;

private:
    std::string ChooseArena() const;
};

/// Tells, whenever it is enabled, that the player stands in another arena than the one that was last noted.
class CheckArenaChange final : public Component {
public:
    Event<> eventArenaChange;

    void Check() const;

    void OnEnable() override { Check(); }
};

/// Turns the payload of the arena list's route into an event.
class ArenaListFocusMode final : public Component {
public:
    Event<> eventFocusCurrent;
    Event<> eventFocusChange;

    /// "Current" or "Change"; anything else raises nothing.
    void SetFocusMode(const std::string& mode) const;
};

} // namespace scrimo
