/*
 * Builds fighters, connects them to the battle and brings them back after a death or a fall.
 * Creation spawns the object, picks its look, then fills in stats, card, guard display, ground
 * marker and input. The fighter later reports by named messages, and each handler runs the mode's
 * own processing before raising the public event. Both ways back into play end in the same wait in
 * the rest zone.
 */
#include "battle/logic/base_game_logic.h"

#include "battle/hud/fighter_card.h"
#include "battle/hud/markers.h"
#include "battle/hud/touch_widgets.h"
#include "battle/teams.h"
#include "core/tables/character_lookup.h"
#include "core/tables/skill_lookup.h"
#include "core/util/kv_util_rand.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/blob_shadow.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/pool.h"
#include "fighters/input/simple_input.h"
#include "fighters/mana_controller.h"
#include "fighters/names.h"
#include "fighters/player_control.h"
#include "fighters/skill_caster.h"

namespace scrimo {
namespace {

constexpr float delayAfterFall = 0.2f;
constexpr float restTime = 1.5f;
/// A stored team may say anything, and far enough below this a fighter would be born dead, with blows that heal.
constexpr int lowestLevel = 0;

constexpr char dieMessage[] = "OnPlayerDie";
constexpr char despawnMessage[] = "OnPlayerDespawn";
constexpr char fallMessage[] = "OnPlayerFallToReset";

void SetStats(PlayerControl& pc, const CharacterModel& charModel, const PlayerInGame& slot) {
    // A level of -3 is read as 0.
    const auto stats = charModel.GetCloneStatAtLevel(std::max(slot.level, lowestLevel));
    pc.hitObject->SetMaxHealth(stats.InGameHp());
    pc.attack = stats.attack;
    pc.manaController->regenPerSec = stats.mpRegen;

    const std::pair<const std::string&, int> skills[] = {{charModel.skill1Id, slot.skill1Level},
                                                         {charModel.skill2Id, slot.skill2Level}};
    // Skills are matched to slots by position, and the smaller count wins: a fighter with one slot
    // takes only the first skill.
    for (std::size_t index = 0; index < std::min(pc.slotSkill.size(), std::size(skills)); ++index) {
        const auto& [id, level] = skills[index];
        // An id without a table entry leaves the slot's damage and mana cost as they were.
        if (const SkillModel* skill = SkillLookup::Instance().GetSkillModel(id)) {
            pc.slotSkill[index]->skillDamage = skill->GetSkillValueAtLevel(std::max(level, lowestLevel));
            pc.slotSkill[index]->mpUse = skill->mpRequire;
        }
    }
}

/// Fighters never push each other; only hits connect them.
void SetCharacterCollision(const PlayerControl& pc) {
    // Each newcomer is paired with those already listed, so calling this once per fighter covers
    // every pair.
    for (const PlayerControl* other : PlayerControl::listAllPlayer()) {
        if (other != &pc) {
            PerWorld<Physics>().IgnoreCollision(*pc.capsuleCollider, *other->capsuleCollider);
        }
    }
}

} // namespace

PlayerControl& BaseGameLogic::CreateChracter(const PlayerInGame& playerIngame, Vec3 spawnPos) {
    const CharacterModel* charModel = CharacterLookup::Instance().GetCharacterModel(playerIngame.characterName);
    if (charModel == nullptr) {
        throw std::logic_error("there is no hero named " + playerIngame.characterName);
    }
    SceneObject& object = PoolNamed(pools::battleObjects).Spawn(charModel->FighterTemplate(), spawnPos);
    object.name = playerIngame.player;
    if (playerIngame.player == slots::ai) {
        // An orb follows only objects with the player tag, so a fighter retagged here does not
        // attract orbs.
        object.tag = tags::ai;
        object.name += "_" + charModel->name;
    }
    auto& pc = object.Require<PlayerControl>();
    // The look must be shown before SetupPlayer, because AddCard reads it back from the figure to
    // pick the matching portrait.
    pc.animator->Object().Require<ModelRenderer>().ShowLook(LookFor(*charModel, playerIngame.team));
    SetupPlayer(pc, *charModel, playerIngame);
    // Raised after the setup, so listeners find the team, stats and card in place. The mode's
    // record of the fighter does not exist yet.
    eventFighterCreated.Raise(pc, *charModel);
    return pc;
}

std::string_view BaseGameLogic::LookFor(const CharacterModel& charModel, int team) {
    // One call both records and looks up, since try_emplace leaves an existing entry alone. If
    // team 0 fields a hero first, the entry stays 0: team 1 gets the alternate look, and a second
    // copy on team 0 gets the hero's own.
    const int firstTeam = dictFirstTeamOfHero.try_emplace(charModel.name, team).first->second;
    return firstTeam == team ? "" : alternateLook;
}

void BaseGameLogic::SetupPlayer(PlayerControl& pc, const CharacterModel& charModel, const PlayerInGame& slot) {
    // The team comes first because the card and the ground marker both read it.
    pc.hitObject->m_team = slot.team;
    pc.messagePlayerDieReceiver = Object();
    pc.messagePlayerDie = dieMessage;
    pc.messagePlayerDespawn = despawnMessage;
    pc.messagePlayerFallToReset = fallMessage;
    pc.DoSetFacingDirection(Rng().Chance(0.5f) ? axis::left : axis::right);

    // Stats go before the card, which shows the health set here, and before the input, whose
    // buttons copy each skill's mana cost.
    SetStats(pc, charModel, slot);
    AddCard(pc, charModel);
    Instantiate(templateGuardUI).Require<GuardUI>().SetPlayer(pc);
    AddTeamProjector(pc);
    AddHumanInput(pc, slot.player);
    SetCharacterCollision(pc);
}

void BaseGameLogic::AddCard(PlayerControl& pc, const CharacterModel& charModel) {
    SceneObject& master = masterPlayerHUD->Object();
    // The card is filled in while inactive and switched on at the end, so it never shows the
    // master's contents.
    master.SetActive(false);
    auto& card = Copy(master, master.Parent()).Require<PlayerOnScreenHUD>();
    card.LoadPotrait(charModel.name, InLook(charModel.potrait, LookOf(pc)), pc.hitObject->m_team);
    // Stands until Enter writes the fighter's real count, such as 1 for an enemy of a wave.
    card.SetLife(maxLife);
    card.Object().SetActive(true);
    // CardOf searches this list, so a card left out of it would get no later life updates.
    dictPlayerHud.emplace_back(pc, card);

    pc.hitObject->m_Slider = card.hpSlider;
    pc.hitObject->m_FillImage = card.fillImage;
    // Needs the slider and fill image assigned just above.
    pc.hitObject->RefreshHealthUI();
    card.mpBar->targetManaController = pc.manaController;
}

std::string_view BaseGameLogic::LookOf(const PlayerControl& fighter) {
    return fighter.animator->Object().Require<ModelRenderer>().GetModel().Look();
}

PlayerOnScreenHUD* BaseGameLogic::CardOf(const PlayerControl& fighter) const {
    // The entry of a removed card stays, and its empty handle gives the same null as a fighter
    // without an entry.
    for (const auto& [owner, card] : dictPlayerHud) {
        if (owner == &fighter) {
            return card;
        }
    }
    return nullptr;
}

void BaseGameLogic::AddTeamProjector(PlayerControl& targetPlayerControl) const {
    SceneObject& fighter = targetPlayerControl.Object();
    // A fighter without a blob shadow gets no marker. The marker becomes the fighter's child, so
    // it moves along with it.
    if (const auto* shadow = fighter.GetInChildren<BlobShadow>()) {
        const Template& marker = targetPlayerControl.hitObject->m_team == teams::player ? projectorBlue : projectorRed;
        Instantiate(marker, shadow->Position(), shadow->Object().Rotation(), &fighter);
    }
}

void BaseGameLogic::AddHumanInput(PlayerControl& pc, const std::string& slot) const {
    if (slot != slots::player1 && slot != slots::player2) {
        return;
    }
    // The input component sits on the battle logic's object and reaches the fighter through the
    // handle.
    auto& input = Object().Add<SimpleInput>();
    input.playerControl = pc;
    input.joynum = slot == slots::player1 ? "" : "2";
    input.manaController = pc.manaController;

    // Only the first slot drives the on-screen special buttons. The cost is copied, so a later
    // change to a skill's mpUse has to be written to its button as well.
    if (slot == slots::player1) {
        SpecialButtonCooldown* const buttons[] = {player1SpecialButton1, player1SpecialButton2};
        for (std::size_t index = 0; index < std::min(pc.slotSkill.size(), std::size(buttons)); ++index) {
            buttons[index]->manaController = pc.manaController;
            buttons[index]->mpUse = pc.slotSkill[index]->mpUse;
        }
    }
}

void BaseGameLogic::AddAICpu(SceneObject& charTransfrom, const Template& cpuTemplate) {
    SceneObject& cpu = Instantiate(cpuTemplate, charTransfrom);
    cpu.name = "AICPU";
    cpu.SetLocalPosition({});
}

void BaseGameLogic::AddNameTag(std::string_view slot, const std::string& caption) const {
    if (const PlayerControl* fighter = PlayerControl::Named(slot)) {
        SceneObject& tag = Instantiate(playerNameHud, *PanelOnScreenHUD);
        tag.Require<PlayerHUD>().SetPlayerNameAndTeam(caption, fighter->hitObject->m_team);
        tag.Require<SnapUItoWorldObject>().target = fighter->Object();
    }
}

void BaseGameLogic::SetControlOfAll(bool canControl) {
    for (PlayerControl* fighter : PlayerControl::listAllPlayer()) {
        fighter->canControl = canControl;
    }
}

Routine BaseGameLogic::HoldBeforeFight() {
    eventInitPlayerDone.Raise();
    // Control is taken after the event, so this overrides whatever a listener did to it.
    SetControlOfAll(false);
    co_await Seconds(holdBeforeFight);
    SetControlOfAll(true);
}

Vec3 BaseGameLogic::RandomSpawnPoint() const { return KvUtilRand::TakeRandom1(listSpawnpoint); }

void BaseGameLogic::OnMessage(const Message& message) {
    // These names must be the ones SetupPlayer gave the fighter, or its reports reach no handler.
    message.Route(dieMessage, *this, &BaseGameLogic::OnPlayerDie);
    message.Route(despawnMessage, *this, &BaseGameLogic::OnPlayerDespawn);
    message.Route(fallMessage, *this, &BaseGameLogic::OnPlayerFallToReset);
}

void BaseGameLogic::OnPlayerDie(PlayerControl& diePlayer) {
    OnPlayerDieProcess(diePlayer);
    eventPlayerDie.Raise(diePlayer);
}

void BaseGameLogic::OnPlayerDespawn(PlayerControl& despawnPlayer) {
    // The mode's rules run before the event, so a listener already sees the life taken and, if it
    // was decisive, the battle ended.
    OnPlayerDespawnProcess(despawnPlayer);
    eventPlayerDespawn.Raise(despawnPlayer);
}

void BaseGameLogic::OnPlayerFallToReset(PlayerControl& fallPlayer) {
    OnPlayerFallResetProcess(fallPlayer);
    eventPlayerFallToResetPos.Raise(fallPlayer);
}

Routine BaseGameLogic::DelayRespawnPlayer(Handle<PlayerControl> pc, Vec3 position, float delay) {
    co_await Seconds(delay);
    // The fighter may be gone after any wait, so the handle is tested again each time. With a
    // delay of 2 seconds the fighter is back on stage after 3.5, as the rest adds 1.5.
    if (pc) {
        pc->canControl = false;
        pc->DoReSpawnAtpos(restzone->Position());
        co_await RestThenRelease(pc, position, &eventPlayerRespawn);
    }
}

Routine BaseGameLogic::DelayResetFromFall(Handle<PlayerControl> pc, Vec3 position) {
    co_await Seconds(delayAfterFall);
    if (pc) {
        pc->canControl = false;
        // A fall only moves the fighter, without the respawn call a death needs. It is back after
        // 0.2 + 1.5 = 1.7 seconds.
        pc->Object().SetPosition(restzone->Position());
        co_await RestThenRelease(pc, position, &eventPlayerResetPosFromFall);
    }
}

Routine BaseGameLogic::RestThenRelease(Handle<PlayerControl> pc, Vec3 position, const Event<>* released) {
    // Orbs drop a target that carries this flag, so none flies after a fighter in the rest zone.
    pc->isWaitingInRestZone = true;
    co_await Seconds(restTime);
    if (pc) {
        // The move comes before the flag is cleared, so a fighter marked as back in play is
        // already on stage.
        pc->Object().SetPosition(position);
        pc->canControl = true;
        pc->isWaitingInRestZone = false;
        released->Raise();
        pc->DoGodMode();
    }
}

} // namespace scrimo
