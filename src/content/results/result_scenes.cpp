/*
 * Defines the three scenes that follow a battle: ranked, arena and arcade. Each adds its own
 * screen component, has AddResultSet build the common parts around it, and then fills the details
 * well and adds its reward tiles. The screen learns the outcome later, so whatever depends on it
 * is set in handlers of eventPresented or eventRankUp. Each scene also binds Done to its own
 * submit method, which AddResultSet leaves to it.
 */
#include "content/results/result_scenes.h"

#include "battle/logic/arcade_game_logic.h"
#include "content/results/result_set.h"
#include "core/tables/arena_lookup.h"
#include "engine/audio/audio.h"
#include "frontend/screens/results/after_arcade_battle_result.h"
#include "frontend/screens/results/after_arena_battle_result.h"
#include "frontend/screens/results/after_battle_result.h"

namespace scrimo {
namespace {

using kit::Tone;

// Ranked battles

/// Makes the object a pip that only shows.
Image& Pip(SceneObject& object, float size) {
    PlaceAt(object, place::Sized(size, size));
    // A pip takes no focus, so moving through the controls by key or gamepad passes it over.
    object.Add<Button>().takesFocus = false;
    return object.Add<Image>();
}

RankLadderUI& AddLadder(SceneObject& details) {
    SceneObject& strip = kit::Row(details, "Ladder", place::Bottom(64, {8, 0, 8, 10}), 8).Object();
    auto& ladder = strip.Add<RankLadderUI>();
    // The ladder sits on the very row that its pips go into, so the row lays them out.
    ladder.rankProgressParent = strip;
    // Both kinds of pip are given as a name and a builder, for the ladder to make as many as it
    // needs. The rank's icon is twice as wide as a star.
    ladder.rankIcon = {"RankIcon", [](SceneObject& pip) { Pip(pip, 60); }};
    ladder.rankProgress = {"RankProgress", [](SceneObject& pip) { Pip(pip, 30).sprite = kit::IconSprite("star"); }};
    return ladder;
}

void PvpResult(Scene& scene) {
    auto& screen = scene.Add("Result").Add<AfterBattleResult>();
    const ResultSet set = AddResultSet(scene, screen);
    set.done.onClick.Bind(screen, &AfterBattleResult::SubmitNewRank);
    screen.textRankPoint = AddRewardTile(set, "Rank stars", "star");
    screen.textGold = AddRewardTile(set, "Gold", "gold");
    // The capture takes the label itself, because set is a local that is gone when the event
    // comes.
    screen.eventPresented.Bind(set.title, [&screen, &title = set.title] {
        // Every league other than BRAWL is shown as the Standard League.
        title.SetText(screen.leagueName == LeagueName::BRAWL ? "Brawl League" : "Standard League");
    });

    // The row ends at 96 from the top and the ladder starts at 98 in the well of 172 (172 - 10 -
    // 64), so there are just 2 to spare.
    SceneObject& rank = kit::Row(set.details, "Rank", place::Top(88, {.top = 8})).Object();
    screen.rankTrophy = kit::Picture(rank, "Trophy", place::Sized(88, 88));
    screen.textRankName = kit::Words(rank, "", kit::text::heading.Sized(44));
    screen.rankLadder = AddLadder(set.details);

    Fanfare& fanfare = AddFanfare(set.podium, "RANK UP!");
    screen.rankMask = kit::Picture(*fanfare.emblem, "Rank", place::Fill());
    screen.eventRankUp.Bind(fanfare, [&screen, &fanfare] {
        // The change comes first, since the fanfare reads the name and the chest from curRank.
        screen.ChangeRank();
        fanfare.Show(screen.curRank.rankName + " rank", screen.curRank.rewardChest);
    });
}

// The arena

SceneObject& AddStamp(SceneObject& parent, std::string words, Vec2 size, Tone tone) {
    // The words also name the object, so they are copied here and moved only at their last use
    // below.
    SceneObject& stamp =
        kit::Shape(parent, words, place::At(anchor::topLeft, {-34, 6}, size), kit::BadgeLook(tone)).Object();
    stamp.SetLocalRotation(Euler(0, 0, 10));
    stamp.Add<kit::PopIn>().from = 1.8f;
    kit::Text(stamp, std::move(words), place::Fill({10, 0, 10, 2}), kit::text::small);
    return stamp;
}

void AddArenaStanding(SceneObject& row, AfterArenaBattleResult& screen) {
    SceneObject& standing = AddElement(row, "Arena", place::Sized(230, 160));
    Image& island = kit::Picture(standing, "Island", place::Top(104));
    Label& name = kit::Text(standing, "", place::Bottom(30, {.bottom = 26}), kit::text::small.Sized(24));
    Label& score = kit::Amount(standing, "Score", place::Bottom(26), "trophy").label;
    screen.arenaUp = AddStamp(standing, "New arena!", {144, 36}, Tone::Mint);
    // The sound sits on the stamp itself, which stays inactive until the screen shows it, so the
    // two come together.
    screen.arenaUp->Add<SoundEmitter>("sfx_reward");
    screen.arenaUp->SetActive(false);
    screen.arenaDown = AddStamp(standing, "Moved down", {156, 36}, Tone::Coral);
    // The reached arena and the final score are read when the result is presented, not while the
    // scene is built.
    screen.eventPresented.Bind(standing, [&screen, &island, &name, &score] {
        island.sprite = screen.ArenaReached().icon;
        name.SetText(screen.ArenaReached().arenaId);
        score.SetText(FormatAmount(screen.finalScore));
    });
}

void AddChestPrize(SceneObject& row, AfterArenaBattleResult& screen) {
    SceneObject& prize = AddElement(row, "Prize", place::Sized(230, 160));
    screen.panelReward = prize;
    screen.rewardGoldCard = kit::Rays(prize, place::At(anchor::top, {0, 26}, {160, 160})).Object();
    screen.chestRaritySprite = prize.Add<ChestRarityToSprite>();

    SceneObject& card = AddElement(prize, "Chest Card");
    // The picture gets a parent of fixed height, and the fitter keeps the chest's proportions
    // inside it.
    screen.rewardChestImage = kit::Picture(AddElement(card, "Room", place::Top(96, {.top = 6})), "Chest", {});
    screen.rewardChestImage->Object().Add<AspectFitter>();
    Label& kind = kit::Text(card, "", place::Bottom(30, {.bottom = 26}), kit::text::small.Sized(24).Colored(kit::gold));
    screen.rewardChestCard = card.Add<PanelChestCard>();
    screen.rewardChestCard->imageChest = screen.rewardChestImage;
    screen.rewardChestCard->textArena = kit::Text(card, "", place::Bottom(26), kit::text::small.Sized(19));
    screen.slotFull = AddStamp(prize, "Chest slots full", {184, 36}, Tone::Coral);
    screen.eventPresented.Bind(kind, [&screen, &kind] {
        kind.SetText(EnumName(screen.reward.chestSlotData.chestModel.chestType) + " Chest");
    });
}

void ArenaResult(Scene& scene) {
    auto& screen = scene.Add("Result").Add<AfterArenaBattleResult>();
    const ResultSet set = AddResultSet(scene, screen);
    set.title.SetText("Arena");
    set.done.onClick.Bind(screen, &AfterArenaBattleResult::SubmitNewRank);
    screen.textGold = AddRewardTile(set, "Gold", "gold");
    screen.textRankPoint = AddRewardTile(set, "Score", "trophy");

    SceneObject& row = kit::Row(set.details, "Row", place::Fill(), 24).Object();
    AddArenaStanding(row, screen);
    AddChestPrize(row, screen);
}

// The arcade

/// A marker for each wave of the run: ticked when beaten, a skull where the run ended.
void ShowWaves(SceneObject& details, const AfterArcadeBattleResult& screen) {
    // The number of waves comes from the stage on the ticket. A win counts them all, whatever
    // beatWave says, and otherwise beatWave is held between 0 and that number.
    const int count = static_cast<int>(StageOf(screen.ticket).listWave.size());
    const int beaten = screen.isWin ? count : std::clamp(screen.result.beatWave, 0, count);
    kit::Text(details, screen.isWin ? "Every wave beaten!" : fmt::format("{} of {} waves beaten", beaten, count),
              place::Top(44, {.top = 16}), kit::text::label.Sized(32));

    SceneObject& row = kit::Row(details, "Waves", place::Bottom(78, {.bottom = 20}), 16).Object();
    for (int wave = 0; wave < count; ++wave) {
        // With 5 waves and 2 beaten, the first two markers get a tick, the third the skull, and
        // the last two the numbers 4 and 5. After a win beaten equals count, so no marker gets the
        // skull.
        const Tone tone = wave < beaten ? Tone::Cream : wave == beaten ? Tone::Coral : Tone::Dusk;
        SceneObject& marker = kit::Shape(row, "Wave", place::Sized(78, 78), kit::BadgeLook(tone)).Object();
        // The markers appear from left to right, at 0.3, 0.5, 0.7 seconds and so on.
        marker.Add<kit::PopIn>().delay = 0.3f + 0.2f * static_cast<float>(wave);
        if (wave <= beaten) {
            kit::Icon(marker, wave < beaten ? "check" : "skull", place::Fill(14));
        } else {
            kit::Text(marker, std::to_string(wave + 1), place::Fill(), kit::text::heading);
        }
    }
}

void ArcadeResultScene(Scene& scene) {
    auto& screen = scene.Add("Result").Add<AfterArcadeBattleResult>();
    const ResultSet set = AddResultSet(scene, screen);
    set.title.SetText("Arcade");
    set.done.onClick.Bind(screen, &AfterArcadeBattleResult::SumbmitExpAndMoney);
    screen.textGold = AddRewardTile(set, "Gold", "gold");
    screen.textDiamond = AddRewardTile(set, "Gems", "gem");
    // The markers are made only now, because their number and state come from the ticket and the
    // result.
    screen.eventPresented.Bind(
        set.details, [&screen, &details = set.details] { TheWorld().Build([&] { ShowWaves(details, screen); }); });
}

} // namespace

void DefineResultScenes(World& world) {
    // Scenes are loaded by these names, so a renamed one must change wherever it is loaded.
    world.scenes.Define("PvpResult", PvpResult);
    world.scenes.Define("ArenaResult", ArenaResult);
    world.scenes.Define("ArcadeResult", ArcadeResultScene);
}

} // namespace scrimo
