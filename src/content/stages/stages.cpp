/*
 * Builds the five battle stages, the camera that frames them and the island behind the menus.
 * `AddStage` prepares the layers and the bend, then runs the recipe that the enum value picks from
 * a table. A recipe adds scenery with its light and weather, then any effects of its own, then the
 * floor and the walls. What fighters stand on and run into is made of box colliders placed by
 * number, apart from the scenery model, so the two have to be kept in step by hand.
 */
#include "content/stages/stages.h"

#include "battle/scenery/decorations.h"
#include "content/effects/effect_kit.h"
#include "engine/physics/collider.h"
#include "engine/render/atmosphere.h"
#include "engine/render/effects/lens_flare.h"
#include "engine/render/model_renderer.h"
#include "engine/render/world_bend.h"
#include "engine/scene/spinner.h"
#include "fighters/names.h"

namespace scrimo {
namespace {

constexpr float floorThickness = 2;
constexpr float wallThickness = 4;
constexpr float wallHeight = 60;
/// How far a fenced floor reaches: on under the fence, or computer fighters would take the fence for a cliff.
constexpr Vec2 fencedCorner{stageHalfWidth + 2, stageHalfDepth + 2};

// The four colours have the same type, so the compiler won't notice a swapped pair. The sky is a
// bare name: "garden" becomes art/skies/garden.svg.
Lighting LightingOf(std::string_view sky, std::uint32_t sun, std::uint32_t shade, std::uint32_t rim,
                    std::uint32_t fog) {
    return {.sun = Color::Hex(sun),
            .shade = Color::Hex(shade),
            .rim = Color::Hex(rim),
            .fog = Color::Hex(fog),
            .sky = fmt::format("art/skies/{}.svg", sky)};
}

// Shared by the lantern market and the menu island, so a change here shows in both.
Lighting Evening() { return LightingOf("market", 0xFFF2E4, 0xB49CD2, 0xFFD9A8, 0x9A68B0); }

ModelRenderer& AddScenery(SceneObject& stage, std::string_view model, const Lighting& lighting,
                          const std::string& weather) {
    constexpr float longestDrift = 24;
    stage.Add<Atmosphere>().lighting = lighting;
    // The head start is as long as the longest drift, so that the weather already fills the air
    // when the stage appears.
    AddEffect(stage, weather).headStart = longestDrift;
    auto& scenery = AddModel(stage.AddChild("Scenery"), model);
    scenery.sortingOrder = -1;
    return scenery;
}

/// A piece of floor between two corners, given as (x, z).
void AddFloor(SceneObject& stage, Vec2 from, Vec2 to) {
    const Vec3 size{to.x - from.x, floorThickness, to.y - from.y};
    // From (-14, -6) to (14, 6) the box is 28 by 2 by 12 around (0, -1, 0), which puts its top at
    // y = 0. `from` must be the lower corner on both axes, or the size turns negative.
    const Vec3 centre = Vec3(from.x, -floorThickness, from.y) + size / 2.0f;
    stage.AddChild("Floor").Add<BoxCollider>(size, centre);
    // The same box again, on the ground layer. Both are built from one size and centre, so that
    // they can't drift apart.
    SceneObject& twin = stage.AddChild("Ground");
    twin.SetLayer(layers::ground);
    twin.Add<BoxCollider>(size, centre);
}

/// Two slippery walls that face each other across the stage, `reach` from its middle.
void AddWalls(SceneObject& stage, Vec3 across, float reach) {
    // `across` is a unit axis that picks, component by component, where the thickness replaces the
    // full length: forward gives 72 by 60 by 4, right gives 4 by 60 by 24.
    const Vec3 size = glm::mix(Vec3(stageHalfWidth * 6, wallHeight, stageHalfWidth * 2), Vec3(wallThickness), across);
    for (const float side : {-1.0f, 1.0f}) {
        // Half the thickness is added so that the inner face lies exactly at `reach`: for 4 the
        // centre is at 6 and the wall fills 4 to 8. Without friction a fighter pressed against it
        // slides down instead of sticking.
        stage.AddChild("Wall").Add<BoxCollider>(size, across * side * (reach + wallThickness / 2)).friction = 0;
    }
}

void AddFences(SceneObject& stage) {
    AddWalls(stage, axis::forward, stageHalfDepth);
    AddWalls(stage, axis::right, stageHalfWidth);
}

void TrainingGarden(SceneObject& stage) {
    AddScenery(stage, "stages/training_garden", LightingOf("garden", 0xFFFAEE, 0xBDB0DC, 0xFFF2D6, 0xC9B4DE),
               "weather/petals");
    AddFloor(stage, -fencedCorner, fencedCorner);
    AddFences(stage);
}

void LanternMarket(SceneObject& stage) {
    AddScenery(stage, "stages/lantern_market", Evening(), "weather/sky_lanterns");
    // The floor stops at the stage's half width, 12, as there are no walls at the ends to run
    // under; at the front and back it still reaches 2 beyond them.
    AddFloor(stage, {-stageHalfWidth, -fencedCorner.y}, {stageHalfWidth, fencedCorner.y});
    AddWalls(stage, axis::forward, stageHalfDepth);
}

void MushroomForest(SceneObject& stage) {
    AddScenery(stage, "stages/mushroom_forest", LightingOf("forest", 0xF4FCF6, 0x94A6D0, 0xBFFFE8, 0x3A8394),
               "weather/fireflies");
    AddFloor(stage, -fencedCorner, fencedCorner);
    AddFences(stage);
}

void MoonlitTemple(SceneObject& stage) {
    AddScenery(stage, "stages/moonlit_temple", LightingOf("temple", 0xF2F4FF, 0x9C98D8, 0xCFE8FF, 0x555AB0),
               "weather/stardust");
    for (const float x : {-11.9f, -3.0f, 3.0f, 11.9f}) {
        AddEffect(stage, "kit/flame", {x, 1.2f, 4.7f}, {.scale = 0.9f}).headStart = 1;
    }
    SceneObject& star = stage.AddChild("GateStar");
    star.SetLocalPosition({0, 4, 6});
    star.Add<LensFlare>().material.color = Color::Hex(0xFFE9A8);
    auto& twinkle = star.Add<FlareBlink>();
    twinkle.flareMinBrightness = 0.1f;
    twinkle.flareMaxBrightness = 0.9f;
    AddFloor(stage, -fencedCorner, fencedCorner);
    AddFences(stage);
}

void Forge(SceneObject& stage) {
    AddScenery(stage, "stages/forge", LightingOf("forge", 0xFFF0E2, 0xB894BC, 0xFFB878, 0x8A4252), "weather/embers");
    // The effect lies on top of the pit's box: -0.95 + 0.5 puts it at y = -0.45, a little below
    // the floor.
    AddEffect(stage, "weather/molten", forgePitCentre + axis::up * (forgePitSize.y / 2));
    for (const float side : {-1.0f, 1.0f}) {
        AddEffect(stage, "kit/flame", {6.6f * side, 1.15f, 5}, {.scale = 0.9f}).headStart = 1;
        AddEffect(stage, "kit/smoke", {11.4f * side, 3.5f, 6.4f}, {.tint = Color::Hex(0x9A7088), .scale = 2})
            .headStart = 2;
        SceneObject& gear = stage.AddChild("Gear");
        gear.SetLocalPosition({8.6f * side, 2.3f, 6.7f});
        gear.SetLocalScale(Vec3(1.3f));
        AddModel(gear, "props/gear");
        // The sign of `side` also turns the two gears in opposite directions.
        gear.Add<Spinner>(axis::forward, 20 * side);
    }

    // The floor is laid in three pieces around the pit, with `pitSide` 2 and `pitFront` 2.8 - 1.2
    // = 1.6. One strip spans the full width up to z = 1.6, and two more run on behind it to the
    // left of x = -2 and the right of x = 2. The gap between them is the hole, and the back wall
    // closes it at z = 4.
    const float pitSide = forgePitSize.x / 2;
    const float pitFront = forgePitCentre.z - forgePitSize.z / 2;
    AddFloor(stage, -fencedCorner, {fencedCorner.x, pitFront});
    AddFloor(stage, {-fencedCorner.x, pitFront}, {-pitSide, fencedCorner.y});
    AddFloor(stage, {pitSide, pitFront}, fencedCorner);
    AddFences(stage);
}

} // namespace

SceneObject& AddStage(Scene& scene, Stage stage) {
    // Indexed by the enum's value without a check, so the order must match `Stage`, and a new
    // stage needs its recipe at the same position.
    static constexpr void (*recipes[])(SceneObject&) = {TrainingGarden, LanternMarket, MushroomForest, MoonlitTemple,
                                                        Forge};
    return scene.Add("Stage", [stage](SceneObject& object) {
        SetUpBattleLayers();
        object.Add<WorldBend>();
        recipes[static_cast<int>(stage)](object);
    });
}

VirtualCamera& AddStageCamera(SceneObject& object) {
    constexpr float pitch = 16;
    constexpr float openingDistance = 20;
    object.SetLocalRotation(Euler(pitch, 0, 0));
    // Steps back 20 along the line of sight from a point 1.5 above the origin, so that this point
    // is in the middle of the view. At a pitch of 16 degrees that is about (0, 7, -19.2).
    object.SetLocalPosition(axis::up * 1.5f - Euler(pitch, 0, 0) * axis::forward * openingDistance);

    auto& group = object.Add<TargetGroup>();
    group.margin = 0.8f;
    group.minDistance = 13;
    group.lowCorner = {-stageHalfWidth - 1, 0, -stageHalfDepth};
    group.highCorner = {stageHalfWidth + 1, 4, stageHalfDepth};

    auto& camera = object.Add<VirtualCamera>();
    camera.group = group;
    camera.trackedObjectOffset = {0, 0.6f, 0}; // Leaves room for the cards along the top.
    camera.damping = 0.22f;
    return camera;
}

SceneObject& AddMenuIsland(Scene& scene) {
    return scene.Add("Island", [](SceneObject& island) {
        AddScenery(island, "stages/menu_island", Evening(), "weather/sky_lanterns").detail = Detail::Fine;
        // Half a unit down for a box one unit high, so the top is at y = 0, as on the stages.
        island.AddChild("Floor").Add<BoxCollider>(Vec3(4, 1, 4), axis::down * 0.5f);
    });
}

} // namespace scrimo
