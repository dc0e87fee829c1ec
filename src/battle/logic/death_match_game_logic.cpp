/*
 * Keeps one record per fighter and decides a battle between sides by the lives left. The start
 * takes a line-up from the menu or the default list, enters it and holds it still before the
 * fight. Each despawn then takes a life, credits the attacker and tests whether a single side
 * remains. Records also collect damage frame by frame, and the end marks the winners in them
 * before announcing itself.
 */
#include "battle/logic/death_match_game_logic.h"

#include "battle/hud/fighter_card.h"
#include "core/records/prefs.h"
#include "core/startup/game_manager.h"
#include "core/tables/character_lookup.h"
#include "core/tables/playable_team.h"
#include "core/util/handle_list.h"
#include "core/util/kv_util_rand.h"
#include "core/util/lookup.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "fighters/animation/animation_contract.h"
#include "fighters/names.h"
#include "fighters/player_control.h"

namespace scrimo {
namespace {

using Logic = DeathMatchGameLogic;

// Both the setter and the lookup walk this table, so a hero without a row here gets the general
// tree.
constexpr std::pair<std::string_view, Template Logic::*> heroTrees[] = {
    {"Pelorin", &Logic::aicpu_pelorin}, {"Dravik", &Logic::aicpu_dravik},     {"Mesko", &Logic::aicpu_mesko},
    {"Taglo", &Logic::aicpu_taglo},     {"Oskri", &Logic::aicpu_oskri},       {"Korvu", &Logic::aicpu_korvu},
    {"Vharun", &Logic::aicpu_vharun},   {"Aulana", &Logic::aicpu_aulana},     {"Skorrid", &Logic::aicpu_skorrid},
    {"Trundax", &Logic::aicpu_trundax}, {"Pexil", &Logic::aicpu_pexil},       {"Sparvok", &Logic::aicpu_sparvok},
    {"Quillor", &Logic::aicpu_quillor}, {"Morgrath", &Logic::aicpu_morgrath}, {"Pyravix", &Logic::aicpu_pyravix},
    {"Vosk", &Logic::aicpu_vosk},       {"Torvak", &Logic::aicpu_torvak},
};

/// The sources behind which there should always be a fighter to credit.
bool NeedsKiller(DamageFrom source) {
    using enum DamageFrom;
    // This decides only whether an uncredited death is logged as an error; no score depends on it.
    return Contains(std::array{THROW, PROJECTILE, SLIP, EXPLODE, DEAD_FLOOR, RESET_FLOOR}, source);
}

} // namespace

int DeathMatchPlayerModel::Team() const { return playerControl->hitObject->m_team; }

// A life is taken at despawn, not at death, so a fighter dying on its last life still stands until
// it leaves. The second test covers one with no lives left who was revived by key.
bool DeathMatchPlayerModel::IsStanding() const { return life > 0 || !playerControl->IsDie(); }

// The start

void DeathMatchGameLogic::OnStart() {
    PerWorld<FrameCap>().picturesPerSecond = framesPerSecond;
    Start(Begin());
}

Routine DeathMatchGameLogic::Begin() {
    // EnterAll hands out the points in order, so shuffling the list is what varies the starting
    // places.
    listSpawnpoint = KvUtilRand::Shuffle(listSpawnpoint);
    EnterAll(TakeLineUp());
    co_await NextFrame();
    co_await HoldBeforeFight();
}

std::vector<PlayerInGame> DeathMatchGameLogic::TakeLineUp() const {
    const std::string stored = prefs::GetString(GlobalPrefKey::StrPlayerTeam);
    // Must be read before the flag is cleared below. Clearing it makes the hand-over good for one
    // battle, so a later start without the menu uses the default list.
    const bool isHandedOver = !stored.empty() && prefs::GetInt(GlobalPrefKey::IntIsFromMenuScene) == 1;
    prefs::SetInt(GlobalPrefKey::IntIsFromMenuScene, 0);
    if (!isHandedOver) {
        return listDefaultPlayer;
    }
    // A line-up of both sides, as the death match takes it, rather than one team.
    const auto team = FromJson<TeamModel>(stored);
    // Text that can't be parsed and a line-up that PlayableFighters turns down both end in the
    // default list.
    auto lineUp = team ? PlayableFighters(team->listCharacter, TeamOwner::ThePlayer) : std::nullopt;
    if (!lineUp) {
        LogError("Can't load StrPlayerTeam");
        return listDefaultPlayer;
    }
    return *std::move(lineUp);
}

void DeathMatchGameLogic::EnterAll(const std::vector<PlayerInGame>& lineUp) {
    for (std::size_t index = 0; index < lineUp.size(); ++index) {
        // Places wrap around: with four points, the fifth fighter shares the first. Control stays
        // off until HoldBeforeFight gives it back.
        Enter(lineUp[index], listSpawnpoint[index % listSpawnpoint.size()], maxLife).canControl = false;
    }
}

PlayerControl& DeathMatchGameLogic::Enter(const PlayerInGame& slot, Vec3 position, int life) {
    PlayerControl& fighter = CreateChracter(slot, position);
    // Not null here, since CreateChracter throws for a hero that is missing from the table.
    const CharacterModel* hero = CharacterLookup::Instance().GetCharacterModel(slot.characterName);
    if (slot.isAI) {
        AddAICpu(fighter.Object(), GetAICPUByName(hero->name));
    }
    listDeathMatchPlayer.push_back({.player = slot.player, .charModel = hero, .playerControl = fighter});
    // The card was made during creation, so it can show the real count at once.
    SetLife(listDeathMatchPlayer.back(), life);
    return fighter;
}

void DeathMatchGameLogic::SetAICPUs(const std::function<Template(const std::string&)>& treeOf) {
    for (const auto& [hero, tree] : heroTrees) {
        this->*tree = treeOf(std::string(hero));
    }
}

const Template& DeathMatchGameLogic::GetAICPUByName(std::string_view name) const {
    for (const auto& [hero, tree] : heroTrees) {
        // A row whose tree was left empty also falls through to the general one.
        if (hero == name && this->*tree) {
            return this->*tree;
        }
    }
    return aicpu;
}

// Extra fighters

PlayerControl& DeathMatchGameLogic::AddExtraCharacter(const std::string& charName, int team, Vec3 pos, Vec3 faceDir,
                                                      const Template& customCpuTemplate) {
    // It enters without its hero's tree, since it brings its own.
    PlayerControl& fighter = Enter({.player = slots::ai, .characterName = charName, .team = team}, pos, 1);
    AddAICpu(fighter.Object(), customCpuTemplate);
    fighter.DoSetFacingDirection(faceDir);
    // Hidden rather than destroyed, so CardOf still finds it for life updates. The card was
    // created inside Enter, so it exists here.
    CardOf(fighter)->Object().SetActive(false);
    // The fighter joins the extras only now, so IsExtraChar is still false for it while Enter
    // raises eventFighterCreated.
    listExtraCharacter.emplace_back(fighter);
    eventExtraPlayerAdd.Raise();
    return fighter;
}

bool DeathMatchGameLogic::IsExtraChar(const PlayerControl& fighter) const { return Holds(listExtraCharacter, fighter); }

// Lives and the end

DeathMatchPlayerModel* DeathMatchGameLogic::RecordOf(const SceneObject* fighter) {
    const auto objectOf = [](const DeathMatchPlayerModel& record) { return &record.playerControl->Object(); };
    return FindBy(listDeathMatchPlayer, objectOf, fighter);
}

void DeathMatchGameLogic::SetLife(DeathMatchPlayerModel& record, int life) const {
    record.life = life;
    ShowLife(record, life);
}

void DeathMatchGameLogic::ShowLife(const DeathMatchPlayerModel& record, int life) const {
    if (PlayerOnScreenHUD* card = CardOf(*record.playerControl)) {
        // A fighter revived by key at 0 lives drops to -1 on its next despawn, and the card then
        // shows 0.
        card->SetLife(std::max(life, 0));
    }
}

void DeathMatchGameLogic::LoseLife(DeathMatchPlayerModel& record) {
    SetLife(record, record.life - 1);
    ++record.dead;
    // From 2 lives, the first loss leaves 1 and starts a respawn; the second leaves 0 and the
    // fighter stays out.
    if (record.life > 0) {
        Start(DelayRespawnPlayer(record.playerControl, RandomSpawnPoint(), respawnDelay));
    }
}

void DeathMatchGameLogic::OnPlayerDespawnProcess(PlayerControl& despawnPlayer) {
    DeathMatchPlayerModel* record = RecordOf(&despawnPlayer.Object());
    if (!IsRunning() || record == nullptr) {
        return;
    }
    if (isGameEnd) {
        // The battle is decided and its records stay as they are, but the card of a fighter who fell just before
        // the end would go on showing a life it no longer has.
        ShowLife(*record, record->life - 1);
        return;
    }
    // The order matters: the end test reads the life just taken, and the kill must be counted
    // before listeners of the end event read the scores.
    LoseLife(*record);
    CreditKill(*record);
    CheckEndGame();
}

void DeathMatchGameLogic::OnPlayerFallResetProcess(PlayerControl& fallPlayer) {
    Start(DelayResetFromFall(fallPlayer, RandomSpawnPoint()));
}

void DeathMatchGameLogic::CreditKill(const DeathMatchPlayerModel& victim) {
    const HitAbleObject& body = *victim.playerControl->hitObject;
    const SceneObject* attacker = body.m_lastAttackerInCharge;
    if (attacker == nullptr) {
        LogError("Null Damage dealer to {} from {}", body.Name(), NameOf(body.m_lastDamageFrom));
    } else if (DeathMatchPlayerModel* killer = RecordOf(attacker)) {
        // A fighter who brought about its own death gets no kill for it.
        killer->kill += killer != &victim ? 1 : 0;
    } else {
        LogInfo("damage from {}", attacker->name);
        if (NeedsKiller(body.m_lastDamageFrom)) {
            LogError("dead from {} need implement killer", NameOf(body.m_lastDamageFrom));
        }
    }
}

void DeathMatchGameLogic::CheckEndGame() {
    // The first record still standing stands for its whole side. If A of team 0 is out, B of team
    // 1 stands and C of team 1 is out, nobody opposes B, so B and C both win. If no one stands, no
    // record is on the side and the battle ends without a winner.
    const auto first = std::ranges::find_if(listDeathMatchPlayer, &DeathMatchPlayerModel::IsStanding);
    const auto isOnItsSide = [&](const DeathMatchPlayerModel& record) {
        return first != listDeathMatchPlayer.end() && record.playerControl->IsSameTeam(*first->playerControl);
    };
    const auto opposesIt = [&](const DeathMatchPlayerModel& record) {
        return record.IsStanding() && !isOnItsSide(record);
    };
    if (std::ranges::none_of(listDeathMatchPlayer, opposesIt)) {
        EndGame(isOnItsSide);
    }
}

void DeathMatchGameLogic::EndGame(const std::function<bool(const DeathMatchPlayerModel&)>& hasWon) {
    // The flag and every result are set before the event, so its listeners can already ask for the
    // winner.
    isGameEnd = true;
    for (DeathMatchPlayerModel& record : listDeathMatchPlayer) {
        record.isWin = hasWon(record);
    }
    eventEndGame.Raise();
}

const DeathMatchPlayerModel* DeathMatchGameLogic::FirstWinner() const {
    // Gives the first in entry order, and null after a battle that nobody won.
    return FindBy(listDeathMatchPlayer, &DeathMatchPlayerModel::isWin, true);
}

void DeathMatchGameLogic::WinDance() const {
    for (const DeathMatchPlayerModel& record : listDeathMatchPlayer) {
        if (record.isWin) {
            record.playerControl->animator->SetTrigger(animParams::isDance);
        }
    }
}

// Each frame

void DeathMatchGameLogic::OnFrame() {
    elapsedTime += frameTime;
    if (PerWorld<Input>().KeyPressed("F7")) {
        ReviveAndHealAll();
    }
    TallyDamage();
}

void DeathMatchGameLogic::ReviveAndHealAll() {
    for (const DeathMatchPlayerModel& record : listDeathMatchPlayer) {
        if (record.playerControl->IsDie()) {
            // Lives are not given back, so a fighter revived at 0 counts as standing only until it
            // dies again.
            Start(DelayRespawnPlayer(record.playerControl, RandomSpawnPoint(), respawnDelay));
        } else {
            record.playerControl->hitObject->ResetHealth();
        }
    }
}

void DeathMatchGameLogic::TallyDamage() {
    const float latest = HitAbleObject::lastHitTimeStamp();
    const HitAbleObject* victim = HitAbleObject::lastestHitAbleObject();
    // The exchange stores the newest time stamp and returns the old one, so a hit is added once
    // however many frames follow. With 3.2 stored, another 3.2 returns early, while 3.5 is stored
    // and counted.
    if (std::exchange(lastHitTimeStamp, latest) == latest || victim == nullptr) {
        return;
    }
    const SceneObject* attacker = victim->m_lastAttackerInCharge;
    // Damage a fighter does to itself is left out, as is damage from an attacker without a record.
    if (DeathMatchPlayerModel* record = attacker != &victim->Object() ? RecordOf(attacker) : nullptr) {
        record->damage += victim->m_lastDamage;
    }
}

} // namespace scrimo
