/*
 * Loads every model outside models/parts and every effect among the assets, paints every hero's
 * portraits, and then tries one-shot effects and the stages in a live world. The asset tests turn
 * each listed file name into a loader's name with NameOf, while the later ones step the fixture's
 * world by hand and look at the objects and physics that result. Nothing is carried from one test
 * to the next except through the assets.
 */
#include "content/effects/effect_kit.h"
#include "content/stages/stages.h"
#include "core/tables/character_lookup.h"
#include "engine/asset/assets.h"
#include "engine/physics/physics.h"
#include "engine/render/display.h"
#include "engine/render/model/model.h"
#include "engine/render/model_painter.h"
#include "engine/render/passes/scene_pass.h"
#include "engine/scene/pool.h"
#include "fighters/names.h"
#include "support/world_test.h"

#include <filesystem>

namespace scrimo {
namespace {

using Art = WorldTest;

/// The name that an asset is loaded by: without its top folder and its ending.
std::string NameOf(const std::string& file) {
    // Cuts at the first slash only, so models/fighters/a.yaml becomes fighters/a. Without a slash
    // find gives npos, which wraps to 0 when 1 is added, and the whole path is kept.
    return std::filesystem::path(file.substr(file.find('/') + 1)).replace_extension();
}

TEST_F(Art, EveryModelAndEffectIsSound) {
    for (const std::string& file : ListAssets("models")) {
        if (!file.starts_with("models/parts/")) { // These only make sense inside another model.
            const Model& model = Model::Load(NameOf(file));
            EXPECT_GT(model.Baked(Detail::Game).TriangleCount(), 0u) << file;
            // Each look is baked by itself, so one that leaves nothing to draw is caught even if
            // the plain model has triangles.
            for (const AssetNode& look : model.Source()["looks"].Entries()) {
                EXPECT_GT(model.InLook(look.Key()).Baked(Detail::Game).TriangleCount(), 0u) << file << look.Key();
            }
        }
    }
    for (const std::string& file : ListAssets("effects")) {
        // One file holds several effects by key: an entry dust in the file kit is loaded as
        // kit/dust.
        for (const AssetNode& effect : ReadAssetFile(file).Entries()) {
            EXPECT_NO_THROW(ParticleEffect::Load(NameOf(file) + "/" + effect.Key()));
        }
    }
}

// In either look, since a hero who meets its twin wears the other.
TEST_F(Art, EveryHeroHasAPortraitOfItsOwnThatWincesInBothLooks) {
    const Display display({.offscreen = true});
    ScenePass pass;
    ModelPainter painter(pass);
    // Shared by all heroes, looks and shots, so a picture equal to any earlier one makes the
    // insert fail. Each hero adds two looks times two shots, four pictures.
    std::set<std::vector<std::uint8_t>> portraits;
    for (const CharacterModel& hero : CharacterLookup::Instance().listCharacterTemplate) {
        for (const char* look : {"", alternateLook}) {
            const std::string model = ModelInLook("fighters/" + hero.name, look);
            for (const char* shot : {"portrait", "beaten"}) {
                const Bitmap picture = painter.Paint(ModelSprite(model, shot), 32, 32);
                // Four bytes a pixel: row 16, column 16 of 32 is pixel 528, and its fourth byte,
                // the alpha at 2115, must be opaque.
                EXPECT_EQ(picture.pixels.at((16 * 32 + 16) * 4 + 3), 255) << model << "'s face is in the middle";
                EXPECT_TRUE(portraits.insert(picture.pixels).second) << model;
            }
        }
    }
}

TEST_F(Art, AOneShotEffectGoesBackToItsPoolOrIsDestroyed) {
    const Template dust = OneShotEffect("kit/dust");
    const Handle<SceneObject> pooled = PoolNamed(pools::fx).Spawn(dust);
    const Handle<SceneObject> loose = Instantiate(dust);
    world.RunFor(1);
    EXPECT_FALSE(loose);
    // Has to come before the next check: once the plain dust has taken the pooled object out
    // again, a tinted one could not receive it anyway and this would prove nothing.
    EXPECT_NE(&PoolNamed(pools::fx).Spawn(OneShotEffect("kit/dust", {.tint = colors::red})), pooled.Get());
    EXPECT_EQ(&PoolNamed(pools::fx).Spawn(dust), pooled.Get());

    // Switched off by itself it is only held back; switched off with what carries it, it could never finish.
    SceneObject& carrier = CreateObject("Carrier");
    pooled->SetParent(&carrier);
    pooled->SetActive(false);
    pooled->SetActive(true);
    EXPECT_TRUE(PoolNamed(pools::fx).IsSpawned(*pooled));
    carrier.SetActive(false);
    EXPECT_FALSE(PoolNamed(pools::fx).IsSpawned(*pooled));
}

TEST_F(Art, StagesHaveFloorsWithTwinsAndAreOpenOnlyWhereTheyLookIt) {
    Physics& physics = PerWorld<Physics>();
    // The ray starts one unit above the floor's level, so a floor at height 0 is met at distance
    // 1. One lying 0.2 too low gives 1.2 and does not count.
    const auto hasFloorAt = [&](Vec3 point, Layer layer) {
        const auto hit = physics.Raycast({Flat(point) + axis::up, axis::down}, 10, layer);
        return hit && std::abs(hit->distance - 1) < 1e-3f;
    };
    using enum Stage;
    for (const Stage stage : {TrainingGarden, LanternMarket, MushroomForest, MoonlitTemple, Forge}) {
        SCOPED_TRACE(static_cast<int>(stage));
        SceneObject& object = AddStage(world.scenes.Active(), stage);
        world.Step();
        // Both layers must carry the same floor, sampled in the middle and near two opposite
        // corners.
        for (const Layer layer : {Layer::Default, layers::ground}) {
            EXPECT_TRUE(hasFloorAt({}, layer) && hasFloorAt({-11.9f, 0, -3.9f}, layer) &&
                        hasFloorAt({11.9f, 0, 3.9f}, layer));
            EXPECT_EQ(hasFloorAt(forgePitCentre, layer), stage != Forge);
        }
        EXPECT_TRUE(hasFloorAt({6, 0, 5}, Layer::Default)) << "a fence must not look like a cliff to computer fighters";
        EXPECT_EQ(hasFloorAt({12.5f, 0, 0}, Layer::Default), stage != LanternMarket);
        for (const Vec3 way : {axis::left, axis::right, axis::forward, axis::back}) {
            // From a height of 6 a ray must meet something in all four directions, except in the
            // market, where the two along x run free.
            EXPECT_EQ(physics.Raycast({axis::up * 6.0f, way}).has_value(), stage != LanternMarket || way.x == 0);
        }
        // Removed before the next turn, or its floor and walls would answer the rays meant for the
        // next stage.
        object.Destroy();
    }
}

} // namespace
} // namespace scrimo
