#pragma once

#include "frontend/screens/legacy/character_selector_item.h"

namespace scrimo {

/// The selection screen for two gamepads. Humans take the first two of the seats below it; once they are ready the
/// others count down, and then the first of them to be ready chooses for the computer's seats.
class CharacterSelectorPanel final : public Component {
public:
    Event<> eventSelectPlayerDone;
    Event<> eventCancelSetAIChar;
    Event<> eventSetAICharacterDone;

    /// "Init", "WaitPlayer", "Count", "SetAI" or "ConfirmBeforeStart".
    std::string state = "Init";
    std::string firstJoinPlayer = "-";
    std::vector<Handle<CharacterSelectorItem>> listCharItem;

    /// Fills as many free seats as the stored number of computer fighters says.
    void SetAICharacter();

    void OnStart() override;
    void OnFrame() override;

private:
    using SeatState = CharacterSelectorItem::State;

    std::vector<Handle<CharacterSelectorItem>> SeatsIn(std::initializer_list<SeatState> states) const;
    void Open();
    void WaitForPlayers();
    void Count();
    Routine FillComputerSeats();
    Routine FillSeat(Handle<CharacterSelectorItem> seat) const;
};

} // namespace scrimo
