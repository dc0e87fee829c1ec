#pragma once

#include "battle/logic/death_match_game_logic.h"

namespace scrimo {

class Image;
class Label;

/// A ranked battle: the player's team against another player's, which the computer plays, with one life each. Both
/// teams come from the record that the versus intro stored.
class PVPGameLogic : public DeathMatchGameLogic {
public:
    static constexpr std::size_t teamSize = 3;

    Handle<Label> textPlayerName1;
    Handle<Image> flagPlayer1;
    Handle<Label> textPlayerName2;
    Handle<Image> flagPlayer2;
    Handle<SceneObject> mobileControlCanvas; ///< Shown only when a human plays.

    std::string leagueName; ///< Empty in a battle that counts for no league.

    /// Stores the outcome for the result screen, if the battle counts for a league.
    void SavePvpResult() const;

protected:
    /// How the stored teams take the field.
    struct Terms {
        std::string leagueName;
        bool isPlayedByHand = true; ///< Otherwise the computer plays the player's side too.
        int opponentLevelBonus = 0;
    };

    /// `storedLeague` is that of the versus record, and empty without one.
    virtual Terms ReadTerms(const std::string& storedLeague);

    Routine Begin() override;

private:
    /// The versus record's, if both teams can fight in a known league.
    static std::optional<PVPModel> StoredMatch();
    PVPModel DefaultMatch() const;
    void EnterSide(std::vector<PlayerInGame> side, std::size_t firstSpawnSlot, bool isComputer, int levelBonus);
};

/// An arena battle. Its opponents get no bonus, and the ticket says who plays the player's side.
class ArenaGameLogic final : public PVPGameLogic {
public:
    bool isAuto = false;

protected:
    Terms ReadTerms(const std::string& storedLeague) override;
};

} // namespace scrimo
