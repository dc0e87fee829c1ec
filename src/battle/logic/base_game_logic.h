#pragma once

#include "core/records/team_model.h"
#include "engine/scene/component.h"

#include <map>

namespace scrimo {

class PlayerControl;
class PlayerHUD;
class PlayerOnScreenHUD;
class SpecialButtonCooldown;
struct CharacterModel;

using PlayerControlEvent = Event<PlayerControl&>;

/// What every battle mode shares: it builds fighters, hears their reports, and brings them back into play through
/// the rest zone. Lives and the rule of winning are the modes' own. A battle scene has exactly one.
class BaseGameLogic : public Component {
public:
    static constexpr int maxLife = 2;
    static constexpr float respawnDelay = 2;
    static constexpr float holdBeforeFight = 1; ///< Seconds from `eventInitPlayerDone` until the fighters may move.

    Handle<SceneObject> PanelOnScreenHUD; ///< Holds the name tags.
    Template playerNameHud;
    Handle<PlayerOnScreenHUD> masterPlayerHUD; ///< Each fighter's card is a copy of it, beside it.
    Template templateGuardUI;
    Handle<SpecialButtonCooldown> player1SpecialButton1;
    Handle<SpecialButtonCooldown> player1SpecialButton2;
    Template projectorBlue; ///< The marker under the fighters of team 0.
    Template projectorRed;  ///< And under all others.
    Handle<SceneObject> restzone;
    std::vector<Vec3> listSpawnpoint; ///< At least one.

    Event<PlayerControl&, const CharacterModel&> eventFighterCreated;
    Event<> eventInitPlayerDone;
    PlayerControlEvent eventPlayerDie;
    PlayerControlEvent eventPlayerDespawn;
    Event<> eventPlayerRespawn;
    PlayerControlEvent eventPlayerFallToResetPos;
    Event<> eventPlayerResetPosFromFall;
    Event<> eventEndGame;

    bool isGameEnd = false;
    float elapsedTime = 0;

    /// The slot's hero must be in the hero table.
    PlayerControl& CreateChracter(const PlayerInGame& playerIngame, Vec3 spawnPos);
    /// Puts a behaviour tree in charge of the fighter.
    static void AddAICpu(SceneObject& charTransfrom, const Template& cpuTemplate);
    /// Of the fighter's figure; empty for its hero's own.
    static std::string_view LookOf(const PlayerControl& fighter);
    /// The fighter's card; null once it has been removed.
    PlayerOnScreenHUD* CardOf(const PlayerControl& fighter) const;
    /// Keeps a caption over the fighter of that slot, if there is one.
    void AddNameTag(std::string_view slot, const std::string& caption) const;

    // Both wait in engine time, and end with a moment of invulnerability at `position`.
    Routine DelayRespawnPlayer(Handle<PlayerControl> pc, Vec3 position, float delay);
    Routine DelayResetFromFall(Handle<PlayerControl> pc, Vec3 position);

    void OnMessage(const Message& message) override;

protected:
    virtual void OnPlayerDieProcess(PlayerControl& diePlayer) = 0;
    /// The fighter has left the arena after its death.
    virtual void OnPlayerDespawnProcess(PlayerControl& despawnPlayer) = 0;
    virtual void OnPlayerFallResetProcess(PlayerControl& fallPlayer) = 0;

    /// Raises `eventInitPlayerDone`, and holds every fighter still for the second before the fight.
    Routine HoldBeforeFight();
    static void SetControlOfAll(bool canControl);
    Vec3 RandomSpawnPoint() const;

private:
    void OnPlayerDie(PlayerControl& diePlayer);
    void OnPlayerDespawn(PlayerControl& despawnPlayer);
    void OnPlayerFallToReset(PlayerControl& fallPlayer);

    /// The first team to field a hero shows it in its own look, and every other team in the alternate one.
    std::string_view LookFor(const CharacterModel& charModel, int team);
    void SetupPlayer(PlayerControl& pc, const CharacterModel& charModel, const PlayerInGame& slot);
    void AddCard(PlayerControl& pc, const CharacterModel& charModel);
    void AddTeamProjector(PlayerControl& targetPlayerControl) const;
    void AddHumanInput(PlayerControl& pc, const std::string& slot) const;
    Routine RestThenRelease(Handle<PlayerControl> pc, Vec3 position, const Event<>* released);

    std::vector<std::pair<Handle<PlayerControl>, Handle<PlayerOnScreenHUD>>> dictPlayerHud;
    std::map<std::string, int, std::less<>> dictFirstTeamOfHero;
};

} // namespace scrimo
