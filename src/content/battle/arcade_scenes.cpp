/*
 * Builds the two scenes of an arcade run. ArcadeIntro shows the team and the first wave, and goes
 * on to Arcade by button or after a few seconds. Arcade wires the game logic's events to the wave
 * counter, the orbs, the banner and the offer to continue. When the banner has been seen, the run
 * either pauses at the offer or saves its result and leaves; accepting the offer sends control
 * back to the same logic.
 */
#include "battle/hud/banners.h"
#include "battle/intro/intros.h"
#include "battle/items/orbs.h"
#include "battle/logic/arcade_game_logic.h"
#include "content/battle/battle_scenes.h"
#include "content/battle/continue_offer.h"
#include "content/battle/face_off.h"
#include "content/battle/line_up.h"
#include "content/items/items.h"
#include "content/kit/kit.h"
#include "content/stages/stages.h"
#include "content/tier_names.h"
#include "core/profile/tickets.h"
#include "core/tables/character_lookup.h"
#include "engine/audio/audio.h"
#include "services/services.h"

#include <fmt/ranges.h>

namespace scrimo {
namespace {

constexpr float introTime = 4;

/// Under the headings of the plates: who fights, and how long and hard the run will be.
class ArcadeBill final : public Component {
public:
    Handle<ArcadeIntro> intro;
    Handle<Label> team;
    Handle<Label> stage;

    /// After the intro has read the stored team.
    void OnLateFrame() override {
        // The bill is filled on the first late frame only, since the team does not change while
        // the intro is up.
        if (std::exchange(isShown, true)) {
            return;
        }
        std::vector<std::string> names;
        for (const PlayerInGame& member : intro->defaultPlayerTeam.listCharacter) {
            const CharacterModel* hero = CharacterLookup::Instance().GetCharacterModel(member.characterName);
            // A name that the table does not know is shown as it was stored.
            names.push_back(hero ? hero->displayName : member.characterName);
        }
        team->SetText(fmt::format("{}", fmt::join(names, "  \u00B7  ")));

        // Without a stored ticket the fallback is described, so the plate is still filled.
        const ArcadeAdmission ticket =
            GetTicket<ArcadeAdmission>(GlobalPrefKey::StrArcadeAdmission).value_or(ArcadeAdmission::Fallback());
        const std::size_t waves = StageOf(ticket).listWave.size();
        // A tier outside the table, such as -1, becomes an empty text. The separator then goes
        // too, and a stage of five lists reads "5 waves".
        const std::string_view tier = ticket.difficultTier >= 0 && ticket.difficultTier < std::ssize(tierNames)
                                          ? tierNames[ticket.difficultTier]
                                          : "";
        stage->SetText(fmt::format("{}{}{} waves", tier, tier.empty() ? "" : "  \u00B7  ", waves));
    }

private:
    bool isShown = false;
};

Label& AddPlateText(SceneObject& plate, std::string heading) {
    kit::Text(plate, std::move(heading), place::Top(60, {16, 10, 16, 0}), kit::text::title.Sized(48));
    // This lower label starts empty, because its words are known only once the scene runs; the
    // caller keeps it to fill in.
    return kit::Text(plate, "", place::Bottom(34, {16, 0, 16, 16}), kit::text::label.Sized(26).Colored(kit::cream));
}

void Intro(Scene& scene) {
    const FaceOff faceOff = AddFaceOff(scene, "Arcade");
    auto& bill = faceOff.screen.Add<ArcadeBill>();
    bill.team = AddPlateText(faceOff.left.plate, "Your team");
    bill.stage = AddPlateText(faceOff.right.plate, "First wave");

    auto& intro = faceOff.screen.Add<ArcadeIntro>();
    bill.intro = intro;
    // This must stand before the intro runs. The bill reads the same list later, when the stored
    // team may have taken its place.
    intro.defaultPlayerTeam.listCharacter = {DefaultPlayer()};
    intro.charNameToSprite = faceOff.pictures;
    intro.listImageTeam1 = faceOff.left.figures;
    intro.listImageTeam2 = faceOff.right.figures;

    // Both the button and the timer call this. If the player presses just before the time is up,
    // the exit ignores the second call.
    const auto fight = [&exit = faceOff.exit] { exit.GoTo("Arcade"); };
    kit::PushButton(faceOff.screen, "Fight", place::At(anchor::bottom, {0, 14}, {280, 76}),
                    {"Fight!", "glove", kit::Tone::Gold})
        .button.onClick.Bind(intro, fight);
    intro.After(introTime, fight);
}

void AnnounceWaves(const BattleSet& set, ArcadeGameLogic& logic) {
    SceneObject& counter =
        kit::Shape(set.hud, "Wave", place::At(anchor::top, {0, -92}, {170, 38}), kit::WellLook(kit::Tone::Night))
            .Object();
    auto& waves = counter.Add<ArcadeWaveText>();
    waves.arcadeLogic = logic;
    waves.text = kit::Text(counter, "", place::Fill(4), kit::text::small);
    logic.eventInitPlayerDone.Bind(waves, &ArcadeWaveText::SetMaxWave);
    // ShowWave answers two events: the start, when no wave has been announced yet, and then each
    // coming wave.
    logic.eventInitPlayerDone.Bind(waves, &ArcadeWaveText::ShowWave);
    logic.eventWaveComing.Bind(waves, &ArcadeWaveText::ShowWave);
    // The announcer reads its words off the counter, so this is bound after ShowWave; the other
    // way round it could call out the previous wave.
    logic.eventWaveComing.Bind(
        waves, [&waves, &announcer = set.announcer] { announcer.Say(waves.text->Text(), "sfx_versus"); });
    // A new wave brings new fighters, so the camera's targets are gathered again.
    logic.eventWaveSpawend.Bind(set.cameraGroup, &CameraGroupInterface::ReCreateTarget);
    logic.eventEndGame.Bind(counter, [&counter] { counter.SetActive(false); });
    // The end of the game hides the counter, but a continue brings the team back, and the counter
    // with it. The check keeps a respawn after the end from showing it.
    logic.eventPlayerRespawn.Bind(counter, [&counter, &logic] { counter.SetActive(!logic.isGameEnd); });
}

void Arcade(Scene& scene) {
    AddStage(scene, Stage::MushroomForest);
    PlaceItems(scene, items::Banana(), {{-9, 2.6f}, {0, -2.8f}, {9, 2.6f}});
    PlaceItems(scene, items::ManaOrb(), {{-6.5f, -1.8f}, {6.5f, 1.8f}});
    auto& logic = scene.Add("Game Logic").Add<ArcadeGameLogic>();
    logic.listDefaultPlayer = {DefaultPlayer()};
    logic.arcadeWaveList = StageOf(ArcadeAdmission::Fallback());
    const BattleSet set = AddMatchSet(scene, logic);
    AnnounceWaves(set, logic);

    auto& orbs = logic.Object().Add<OrbSpawnerArcade>();
    orbs.arcadeLogic = logic;
    orbs.orbHealth = items::HealthOrb();
    orbs.orbMana = items::ManaOrb();
    orbs.orbGold = items::GoldOrb();
    logic.eventPlayerDespawn.Bind(orbs, &OrbSpawnerArcade::SpawnOrbAtPlayer);

    // The result is saved before the exit is taken, for the next scene to show. Two handlers keep
    // a copy of this, since the local is gone when they run; the logic and the exit are held by
    // reference.
    const auto finish = [&logic, &exit = set.exit] {
        logic.SaveArcadeResult();
        exit.GoTo("ArcadeResult");
    };
    PanelContinue& offer = AddContinueOffer(scene);
    offer.eventContinue.Bind(logic, &ArcadeGameLogic::ContinuePlay);
    offer.eventEnd.Bind(logic, finish);
    // Only a lost run with an ad at hand gets the offer. A win, or a loss without ads, finishes at
    // once.
    AddResultBanner(set, logic).Bind(logic, [&logic, &offer, finish] {
        if (logic.IsLost() && TheServices().houseAd.HasAds()) {
            offer.Object().SetActive(true);
        } else {
            finish();
        }
    });
}

} // namespace

void DefineArcadeScenes(World& world) {
    world.scenes.Define("ArcadeIntro", Intro);
    world.scenes.Define("Arcade", Arcade);
}

} // namespace scrimo
