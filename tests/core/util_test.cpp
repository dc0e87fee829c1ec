/*
 * Exercises the small helpers for text, random choice, points in the world, singletons and loading
 * by name. Most checks compare a result with a fixed value; the random helpers are called many
 * times, and the set of results is checked. The tests of pointer and scenes go through
 * world.Step(), because posted input and a requested scene take effect there. Helpers that get a
 * bad request return something usable and log it.
 */
#include "core/util/kv_util_rand.h"
#include "core/util/resource_loader.h"
#include "core/util/text.h"
#include "core/util/world_points.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera/camera.h"
#include "support/world_test.h"

#include <set>

namespace scrimo {
namespace {

using testing::ElementsAre;
using Utilities = WorldTest;

TEST_F(Utilities, DurationsAndAmountsAsText) {
    // The two largest units are shown: 3725 seconds are 1 hour and 2 minutes, the 5 seconds
    // dropped, and 25 hours are 1 day and 1 hour less the day's 24, shown as 01:00. 59.9996 is
    // rounded before it is split, hence a full minute.
    for (const auto& [seconds, text] : {std::pair{0.0, "00"},
                                        {59, "00:59"},
                                        {59.9996, "01:00"},
                                        {125, "02:05"},
                                        {3725, "01:02"},
                                        {25 * 3600, "01:00"},
                                        {-30, "00"},
                                        {-90, ""}}) {
        EXPECT_EQ(ToStringDuration::ToString2(seconds), text) << seconds;
    }
    EXPECT_EQ(ToStringDuration::ToString(125), "2 5");
    for (const auto& [amount, text] :
         {std::pair{-0.4, "0"}, {999.5, "1,000"}, {-123, "-123"}, {-1234567, "-1,234,567"}}) {
        EXPECT_EQ(FormatAmount(amount), text);
    }
    // The limit counts characters and not bytes: in UTF-8 the first letter takes two bytes and the
    // last one kept three.
    EXPECT_EQ(Truncate("Åsa灯x", 4), "Åsa灯");
    // Three emoji tied by two zero-width joiners count as one character, so with a and b they make
    // three.
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    EXPECT_EQ(Truncate("ab" + family + "c", 3), "ab" + family) << "whole characters, as a reader sees them";
    EXPECT_EQ(Truncate("abe\u0301", 3), "abe\u0301");
    EXPECT_EQ(Truncate("ab", 0), "");
}

TEST_F(Utilities, RandomRangesIncludeBothEnds) {
    std::set<int> drawn;
    std::set<std::vector<int>> orders;
    for (int draw = 0; draw < 100; ++draw) {
        drawn.insert(KvUtilRand::RandRangeAndAvoid(1, 3, 2));
        orders.insert(KvUtilRand::RandRangeSeq(1, 3, 5));
    }
    EXPECT_THAT(drawn, ElementsAre(1, 3));
    // Five numbers are asked for, but the range has three, so each result is an ordering of 1, 2
    // and 3. There are 3! = 6 orderings, and 100 draws should meet them all.
    EXPECT_THAT(orders, testing::AllOf(testing::SizeIs(6), testing::Each(testing::UnorderedElementsAre(1, 2, 3))));
    EXPECT_EQ(KvUtilRand::RandRange(5, 4), 5);

    std::vector queue{'A', 'B', 'C'};
    EXPECT_EQ(KvUtilRand::TakeNQ(queue), 'A');
    EXPECT_THAT(queue, ElementsAre('B', 'C', 'A'));
    EXPECT_EQ(KvUtilRand::RandRangSeq(queue, 4).size(), 3);
    EXPECT_THAT(Errors(), ElementsAre("RandRangSeq num > count"));
}

TEST_F(Utilities, PointsOfABoxAndUnderThePointer) {
    SceneObject& crate = CreateObject("Crate");
    crate.SetPosition({0, 0, 10});
    auto& box = crate.Add<BoxCollider>();
    for (int draw = 0; draw < 20; ++draw) {
        const Vec3 inside = glm::abs(RandPosInBox::GetRandomPositionInBox(box) - crate.Position());
        EXPECT_LE(std::max({inside.x, inside.y, inside.z}), 0.5f);
        const Vec3 onRim =
            glm::abs(RandPosInBox::GetRandomPositionOnBound(box, RandPosInBox::PLANA::XZ) - crate.Position());
        // On the rim, x or z lies at the half width of 0.5, while y stays at the centre.
        EXPECT_THAT(Vec3(std::max(onRim.x, onRim.z), onRim.y, 0), IsNear({0.5f, 0, 0}));
    }

    const auto& camera = CreateObject("Camera").Add<Camera>();
    const auto pointAt = [&](Vec2 pixel) {
        PerWorld<Input>().Post(PointerEvent{.phase = PointerPhase::Move, .position = pixel});
        world.Step();
    };
    // The ray through this pixel runs straight ahead and meets the near face of the box, at 10 -
    // 0.5 = 9.5.
    pointAt({640, 360});
    EXPECT_THAT(CameraRayPosition::GetPosition(LayerMask::All(), camera),
                testing::Optional(IsNear({0, 0, 9.5f}, 0.01f)));
    pointAt({5, 5});
    EXPECT_EQ(CameraRayPosition::GetObject(LayerMask::All(), camera), nullptr);
}

struct Lighthouse final : SceneSingleton<Lighthouse> {
    int inits = 0;
    void Init() override { ++inits; }
};

struct Harbour final : PersistentSingleton<Harbour> {};

struct Tides : AssetSingleton<Tides> {};
void ReadAsset(const AssetNode&, Tides&) {}

TEST_F(Utilities, SingletonsAreTheFirstOfTheirKindOrMadeOnTheSpot) {
    auto& first = CreateObject("First").Add<Lighthouse>();
    auto& second = CreateObject("Second").Add<Lighthouse>();
    EXPECT_EQ(&Lighthouse::Instance(), &first);
    // Only the instance that was chosen gets Init, and only once.
    EXPECT_EQ(std::pair(first.inits, second.inits), std::pair(1, 0));

    Harbour& harbour = Harbour::Instance();
    EXPECT_TRUE(CreateObject("Another").Add<Harbour>().Object().IsDestroyed());

    world.scenes.Define("Next", [](Scene&) {});
    world.scenes.Load("Next");
    world.Step();
    // Both lighthouses went away with their scene, so a temporary one is made. The harbour
    // outlives the change and is found under its first object.
    EXPECT_EQ(Lighthouse::Instance().Name(), "Temp Instance of Lighthouse");
    EXPECT_EQ(FindObject("Harbour (Auto Created)"), &harbour.Object());
    EXPECT_EQ(&Tides::Instance(), &Tides::Instance());
    EXPECT_THAT(world.log.Lines(LogLevel::Warning),
                ElementsAre("No instance of Lighthouse, a temporary one is created.",
                            "No instance of Tides found, using default values"));
}

TEST_F(Utilities, TheLoaderFindsTemplatesAndPicturesByName) {
    world.scenes.Define(Template{"Pebble", [](SceneObject&) {}});
    auto& loader = ResourceLoader::Instance();
    EXPECT_EQ(loader.LoadTemplateFromResource("Pebble")->name, "Pebble");
    EXPECT_EQ(loader.LoadTemplateFromResource("Boulder"), nullptr);
    EXPECT_TRUE(loader.LoadTexture("icons/crown"));
    EXPECT_FALSE(loader.LoadSprite("icons/crown.svg")) << "only the file name counts";
    // The key is the name without its folder, and the failed request leaves no entry.
    EXPECT_THAT(loader.dictSprite, ElementsAre(testing::Key("crown")));
}

} // namespace
} // namespace scrimo
