/*
 * Builds small scenes of colliders and rigid bodies, steps the world and compares motion,
 * callbacks and queries with values worked out by hand. The fixture's helpers make the usual
 * pieces: a floor whose top lies at height 0, upright figures, trigger spheres of radius 1 and
 * bodies without gravity. A Witness on an object records the callbacks it receives, and Take
 * returns and clears that record, so each check covers what happened since the one before. Queries
 * such as Raycast and Sweep are asked directly. The last test makes worlds of its own to compare
 * two runs.
 */
#include "engine/physics/physics.h"

#include "engine/scene/pool.h"
#include "engine/time/clocks.h"
#include "support/world_test.h"

namespace scrimo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Layer ghosts{1};

/// Writes down what physics tells its object.
struct Witness final : Component {
    std::vector<std::string> heard;
    std::function<void(Collider&)> onEnter;
    // Of the latest contact; a further touch overwrites them.
    Vec3 point, impulse, relativeVelocity;

    void OnTriggerEnter(Collider& other) override {
        // Written down before onEnter runs, because that function may destroy the other object.
        heard.push_back("enter " + other.Name());
        if (onEnter) {
            onEnter(other);
        }
    }
    void OnTriggerStay(Collider& other) override { heard.push_back("stay " + other.Name()); }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Name()); }
    void OnContactEnter(const Contact& contact) override {
        heard.push_back("touch " + contact.other.Name());
        point = contact.point;
        impulse = contact.impulse;
        relativeVelocity = contact.relativeVelocity;
    }
    void OnContactExit(const Contact& contact) override { heard.push_back("leave " + contact.other.Name()); }

    std::vector<std::string> Take() { return std::exchange(heard, {}); }
};

class PhysicsTest : public WorldTest {
protected:
    static SceneObject& At(std::string name, Vec3 position) {
        SceneObject& object = CreateObject(std::move(name));
        object.SetPosition(position);
        return object;
    }

    static BoxCollider& Floor() { return At("Floor", {0, -0.5f, 0}).Add<BoxCollider>(Vec3(40, 1, 12)); }

    /// Upright, with its feet at its position, and flattened as a fighter is.
    static RigidBody& Figure(Vec3 position) {
        SceneObject& object = At("Figure", position);
        object.SetLocalScale({0.1f, 1, 1});
        // Turned to face right, the figure has its local z along the world's x. The flattened
        // local x then lies along the world's z.
        object.SetForward(axis::right);
        object.Add<CapsuleCollider>(0.35f, 1.8f, Vec3(0, 0.9f, 0));
        auto& body = object.Add<RigidBody>();
        body.frozenRotation = FrozenAxes::All();
        return body;
    }

    static Collider& Trigger(std::string name, Vec3 position) {
        auto& sphere = At(std::move(name), position).Add<SphereCollider>(1.0f);
        sphere.isTrigger = true;
        return sphere;
    }

    // Has no collider, so nothing but forces, drag and frozen axes shapes its motion.
    static RigidBody& Weightless(Vec3 position = {}) {
        auto& body = At("Body", position).Add<RigidBody>();
        body.useGravity = false;
        return body;
    }

    Physics& physics = world.Get<Physics>();
};

TEST_F(PhysicsTest, AFigureLandsWithoutBouncingAndStandsStill) {
    Floor();
    // The starts are far enough apart for the figures, which all stay in the scene, not to meet,
    // and all lie above the floor, which ends at 20 in x and 6 in z.
    for (const Vec3 start : {Vec3(0, 2, 0), Vec3(17.3f, 9, 4.1f), Vec3(-11, 0, -3)}) {
        RigidBody& body = Figure(start);
        body.Require<Collider>().friction = 0;
        for (int frame = 0; frame < 600; ++frame) {
            world.Step();
            // A rebound would show as an upward speed in some frame, even if the figure came to
            // rest later.
            ASSERT_LT(body.Velocity().y, 0.02f);
        }
        EXPECT_THAT(body.Position(), IsNear(Flat(start), 0.01f));
        EXPECT_THAT(body.Forward(), IsNear(axis::right));
    }
}

TEST_F(PhysicsTest, BothSidesHearOfAContactWithItsPointAndImpulse) {
    auto& floor = Floor().Object().Add<Witness>();
    RigidBody& body = Figure({2, 0.3f, 0});
    body.mass = 2;
    body.useGravity = false;
    body.SetVelocity({0, -4, 0});
    auto& figure = body.Object().Add<Witness>();
    world.RunFor(0.5f);
    EXPECT_THAT(figure.Take(), ElementsAre("touch Floor"));
    EXPECT_THAT(floor.Take(), ElementsAre("touch Figure"));
    EXPECT_THAT(figure.point, IsNear({2, 0, 0}, 0.08f));
    // Stopping a mass of 2 at speed 4 takes an impulse of 8, upwards for the figure and downwards
    // for the floor. The relative velocity is the other's minus its own: 0 - (-4) = 4.
    EXPECT_THAT(figure.impulse, IsNear({0, 8, 0}, 0.1f));
    EXPECT_THAT(floor.impulse, IsNear({0, -8, 0}, 0.1f));
    EXPECT_THAT(figure.relativeVelocity, IsNear({0, 4, 0}));

    body.SetVelocity({0, 4, 0});
    world.Step(3);
    EXPECT_THAT(figure.Take(), ElementsAre("leave Floor"));
}

TEST_F(PhysicsTest, ForceModesDifferInMassAndTime) {
    // A push of 6 on a mass of 2: Force and Impulse divide by the mass, Force and Acceleration act
    // for one frame. That gives 3 and 6 times the frame time, then 3 and 6.
    for (auto [mode, speed] : {std::pair{ForceMode::Force, 3 * frameTime},
                               {ForceMode::Acceleration, 6 * frameTime},
                               {ForceMode::Impulse, 3.0f},
                               {ForceMode::VelocityChange, 6.0f}}) {
        RigidBody& body = Weightless();
        body.mass = 2;
        body.AddForce({6, 0, 0}, mode);
        world.Step(60);
        EXPECT_THAT(body.Velocity(), IsNear({speed, 0, 0}));
        // Sixty frames are one second, so the way equals the speed. This also shows that the push
        // already counts in the first step.
        EXPECT_THAT(body.Position(), IsNear({speed, 0, 0}));
    }
}

TEST_F(PhysicsTest, AnExplosionLiftsAndFadesWithDistance) {
    // At distance 1 of a radius of 4 three quarters of the 8 are left, which is 6. The lift of 1
    // lowers the origin of the push to (0, -1, 0), so it points along (1, 1, 0). A body at
    // distance 5 is out of reach. The velocity changes at once, without a step.
    for (auto [x, push] : {std::pair{1.0f, Normalized({1, 1, 0}) * 6.0f}, {-5.0f, Vec3()}}) {
        RigidBody& body = Weightless({x, 0, 0});
        body.AddExplosionForce(8, {}, 4, 1, ForceMode::VelocityChange);
        EXPECT_THAT(body.Velocity(), IsNear(push));
    }
}

TEST_F(PhysicsTest, DragFrictionBounceAndFrozenAxesShapeMotion) {
    Floor();
    RigidBody& dragged = Weightless({0, 50, 0});
    dragged.drag = 1;
    dragged.frozenPosition.z = true;
    dragged.SetVelocity({1, 0, 1});
    RigidBody& rubbed = Figure({0, 0, 3});
    rubbed.SetVelocity({5, 0, 0});
    RigidBody& ball = Weightless({-5, 1, 0});
    ball.Object().Add<SphereCollider>().bounce = 0.5f;
    ball.SetVelocity({0, -4, 0});
    world.RunFor(1);
    // A drag of 1 leaves a share of exp(-1) after one second, and the frozen axis loses its speed
    // altogether.
    EXPECT_THAT(dragged.Velocity(), IsNear({std::exp(-1.0f), 0, 0}, 0.01f));
    // The way to a stop is v * v / (2 * friction * g), about 2.12 for a speed of 5 and a friction
    // of 0.6, which the figure has without being told.
    EXPECT_THAT(rubbed.Position(), IsNear({25 / (2 * 0.6f * 9.81f), 0, 3}, 0.1f));
    // Half of the speed of 4 comes back, and without gravity nothing slows the ball afterwards.
    EXPECT_THAT(ball.Velocity(), IsNear({0, 2, 0}, 0.05f));
}

TEST_F(PhysicsTest, ALowCentreOfMassRightsABodyWhoseHullIsAChild) {
    Floor();
    auto& toy = At("Toy", {0, 0.5f, 0}).Add<RigidBody>();
    toy.Object().AddChild("Hull").Add<SphereCollider>();
    toy.Object().SetRotation(Euler(0, 0, 80));
    // Tilted by 80 degrees, the low centre pulls the sphere upright like a tumbler toy. The
    // angular drag lets the rocking die down within the 8 seconds.
    toy.centerOfMass = Vec3(0, -0.3f, 0);
    toy.angularDrag = 4;
    world.RunFor(8);
    EXPECT_THAT(toy.Object().Up(), IsNear(axis::up, 0.05f));
    EXPECT_NEAR(toy.Position().y, 0.5f, 0.01f);
}

TEST_F(PhysicsTest, ABodyOnASlowClockFliesTheSameArcLaterAndHangsAtZero) {
    const auto jump = [this](float scale, int frames) -> RigidBody& {
        RigidBody& body = Figure({});
        body.Object().Add<LocalClock>().localTimeScale = scale;
        body.AddForce({2, 6, 0}, ForceMode::VelocityChange);
        world.Step(frames);
        return body;
    };
    RigidBody& normal = jump(1, 30);
    const Vec3 position = normal.Position();
    const Vec3 velocity = normal.Velocity();
    // Both jumps start from the same place, so the first body has to go before the second is made.
    normal.Object().Destroy();

    // 120 frames at a quarter of the speed are 30 frames of its own time, as many as the normal
    // body had. The arc is cut into finer steps, which is why the position has a wider tolerance.
    RigidBody& slow = jump(0.25f, 120);
    EXPECT_THAT(slow.Position(), IsNear(position, 0.04f));
    EXPECT_THAT(slow.Velocity(), IsNear(velocity));
    // Velocity is measured in the body's own time, TrueVelocity in that of the world.
    EXPECT_THAT(slow.TrueVelocity(), IsNear(velocity / 4.0f));

    const Vec3 hanging = slow.Position();
    // Stops the clock above the body's own, whose scale stays at 0.25. The body must not drift at
    // all, so the positions are compared exactly, and its velocity is kept for later.
    world.Get<Clocks>().Named(battleClockName).localTimeScale = 0;
    world.Step(30);
    EXPECT_EQ(slow.Position(), hanging);
    EXPECT_THAT(slow.Velocity(), IsNear(velocity));
}

TEST_F(PhysicsTest, AShoveDuringSlowTimeDoesNotBecomeAGreatSpeed) {
    RigidBody& slowed = Figure({});
    slowed.Object().Add<LocalClock>().localTimeScale = 0.1f;
    Figure({-1.5f, 0, 0}).SetVelocity({10, 0, 0});
    // The capsules are 0.8 apart at first, so they meet after about 5 of the 10 frames. Velocity
    // is in the body's own time: a true speed of 5 divided by the scale of 0.1 would read as 50,
    // which the upper bound rules out.
    world.Step(10);
    EXPECT_GT(slowed.Velocity().x, 2);
    EXPECT_LT(slowed.Velocity().x, 10);
}

TEST_F(PhysicsTest, AKinematicBodyStaysPutUntilItIsLetGo) {
    Floor();
    RigidBody& body = Figure({0, 2, 0});
    world.Step();
    body.isKinematic = true;
    body.Object().SetPosition({1, 3, 0});
    // Must be dropped, not saved up: after the body is let go it lands at x = 1, straight below
    // where it was placed.
    body.AddForce({9, 0, 0}, ForceMode::Impulse);
    world.RunFor(1);
    EXPECT_THAT(body.Position(), IsNear({1, 3, 0}));
    body.isKinematic = false;
    world.RunFor(2);
    EXPECT_THAT(body.Position(), IsNear({1, 0, 0}, 0.01f));
}

TEST_F(PhysicsTest, AStandingBodyFallsThroughOnceItNoLongerMeetsTheFloor) {
    Collider& floor = Floor();
    physics.SetLayersMeet(ghosts, Layer::Default, false);
    RigidBody& ghost = Figure({-2, 0, 0});
    RigidBody& ignored = Figure({0, 0, 0});
    RigidBody& forgiven = Figure({2, 0, 0});
    // Lets the bodies settle first, so the changes below have to undo contacts that already exist.
    world.Step(10);

    ghost.Object().SetLayer(ghosts);
    Physics::IgnoreCollision(floor, ignored.Require<Collider>());
    // Switching off and on must not forget the ignored pair.
    ignored.Object().SetActive(false);
    ignored.Object().SetActive(true);
    Physics::IgnoreCollision(floor, forgiven.Require<Collider>());
    // Names the pair the other way round, as the order must not matter when collision is allowed
    // again.
    Physics::IgnoreCollision(forgiven.Require<Collider>(), floor, false);
    world.RunFor(1);
    // A free fall of one second covers about 4.9, so -4 means that nothing held the body up.
    EXPECT_LT(ghost.Position().y, -4);
    EXPECT_LT(ignored.Position().y, -4);
    EXPECT_NEAR(forgiven.Position().y, 0, 0.01f);
}

TEST_F(PhysicsTest, TriggersReportEnterStayAndExitToBothSidesInAStableOrder) {
    Floor();
    auto& zone = Trigger("Zone", {}).Object().Add<Witness>();
    Collider& sensor = Trigger("Sensor", {1.9f, 0, 0});
    // Its distance to Zone is about 2.12, more than the two radii together, although their
    // bounding boxes overlap.
    Trigger("Near miss", {1.5f, 0, 1.5f});
    RigidBody& body = Figure({-1, 0, 0});
    body.isKinematic = true;
    auto& figure = body.Object().Add<Witness>();
    // Touches the figure's own capsule, but a body doesn't report its own parts to itself.
    body.Object().AddChild("Own trigger").Add<SphereCollider>(0.1f, Vec3(0, 1.5f, 0)).isTrigger = true;

    world.Step();
    EXPECT_THAT(zone.Take(), ElementsAre("enter Sensor", "stay Sensor", "enter Figure", "stay Figure"));
    EXPECT_THAT(figure.Take(), ElementsAre("enter Zone", "stay Zone"));

    sensor.Object().Move(axis::right);
    // A disabled component hears nothing, while the other side still reports the stay.
    figure.SetEnabled(false);
    world.Step();
    EXPECT_THAT(zone.Take(), ElementsAre("exit Sensor", "stay Figure"));
    EXPECT_THAT(figure.Take(), IsEmpty());

    // Sensor stands at 2.9 after the move, so a radius of 2 reaches Zone's 1 again. The exit is
    // reported before the new enter.
    static_cast<SphereCollider&>(sensor).radius = 2;
    body.Object().SetActive(false);
    world.Step();
    EXPECT_THAT(zone.Take(), ElementsAre("exit Figure", "enter Sensor", "stay Sensor"));
}

TEST_F(PhysicsTest, ACallbackMayDestroyOrReuseWhatIsBeingReported) {
    const Template dart{"Dart", [](SceneObject& object) { object.Add<SphereCollider>().isTrigger = true; }};
    Pool& pool = PoolNamed("Darts");
    auto& zone = Trigger("Zone", {}).Object().Add<Witness>();
    SceneObject& first = pool.Spawn(dart);
    Collider& doomed = Trigger("Doomed", {});
    zone.onEnter = [&, isFirst = true](Collider& /*other*/) mutable {
        // The dart spawned here causes a second enter in the next step; by then doomed and first
        // must not be touched again.
        if (std::exchange(isFirst, false)) {
            doomed.Object().Destroy();
            pool.Despawn(first);
            pool.Spawn(dart);
        }
    };
    world.Step();
    // No stay for the despawned dart and no enter for the destroyed trigger: what changes during a
    // report is left out of the rest of it.
    EXPECT_THAT(zone.Take(), ElementsAre("enter Dart"));
    world.Step();
    // The new dart counts as a visit of its own, after the exit of the old one.
    EXPECT_THAT(zone.Take(), ElementsAre("exit Dart", "enter Dart", "stay Dart"));
}

TEST_F(PhysicsTest, RaysPassTriggersAndOtherLayersAndSeeFreshPlacements) {
    Collider& floor = Floor();
    Trigger("Zone", {0, 5, 0});
    RigidBody& figure = Figure({9, 0, 0});
    figure.Object().SetLayer(ghosts);
    const Ray down{{0, 100, 0}, axis::down};

    const auto hit = physics.Raycast(down);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &floor);
    EXPECT_THAT(hit->point, IsNear({}, 0.01f));
    EXPECT_THAT(hit->normal, IsNear(axis::up, 0.01f));
    // The floor is 100 away, so a ray of 99.9 ends just above it. The next ray passes beside the
    // edge at 20.
    EXPECT_FALSE(physics.Raycast(down, 99.9f));
    EXPECT_FALSE(physics.Raycast({{20.1f, 1, 0}, axis::down}));
    EXPECT_FALSE(physics.Raycast({{0, -0.5f, 0}, axis::down})) << "from inside";

    // No step follows, so the query has to notice the move by itself. The top of the figure is now
    // the first thing hit, unless its layer is masked out.
    figure.Object().SetPosition({});
    EXPECT_NEAR(physics.Raycast(down).value().point.y, 1.8f, 0.02f);
    EXPECT_EQ(physics.Raycast(down, infinity, ~LayerMask(ghosts)).value().collider, &floor);
}

TEST_F(PhysicsTest, ARayFindsAWideFloorFromAnywhereAboveIt) {
    Floor();
    for (int ray = 0; ray < 2000; ++ray) {
        const Vec3 origin{world.random.Range(-19.9f, 19.9f), world.random.Range(0.02f, 9),
                          world.random.Range(-5.9f, 5.9f)};
        // The lowest origin is 0.02 above the floor, more than the tolerance of 0.011, so a
        // distance of 0 can't pass for a hit.
        ASSERT_NEAR(physics.Raycast({origin, axis::down}, 10).value_or(CastHit{}).distance, origin.y, 0.011f);
    }
}

TEST_F(PhysicsTest, ASweptBoxListsWhatItTouchesNearestFirst) {
    Figure({6, 0, 0.5f});
    Trigger("Zone", {4, 1, 0});
    Trigger("At the start", {0, 1, 0});
    Trigger("Aside", {4, 1, 1.4f});
    Trigger("Too far", {12, 1, 0});
    std::vector<CastHit> hits;
    // The box reaches 0.25 to each side and, unlike the rays, finds triggers too. Zone begins at x
    // = 3, which is 2.75 from the front of the box. Figure reaches in to z = 0.15 and is touched;
    // Aside ends at z = 0.4 and is not. Too far would need a way of 10.75.
    physics.Sweep(Shape::Box({0, 1, 0}, Vec3(0.25f)), axis::right, 10, LayerMask::All(), hits);
    ASSERT_EQ(hits.size(), 3);
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_NEAR(hits[1].distance, 2.75f, 0.02f);
    EXPECT_THAT(hits[1].point, IsNear({3, 1, 0}, 0.05f));
    EXPECT_EQ(hits[2].collider->Name(), "Figure");
}

TEST_F(PhysicsTest, ACrowdCannotPushTheFloorOutOfAnOverlapBuffer) {
    for (int count = 0; count < 3; ++count) {
        Trigger("Zone", {});
        Figure({});
    }
    // Made last and still first in the buffer. A full buffer keeps solid colliders before
    // triggers, so a crowd of zones can't hide the ground.
    Collider& floor = Floor();
    std::array<Collider*, 2> buffer{};
    const Shape probe = Shape::Box({}, Vec3(0.5f));
    ASSERT_EQ(physics.Overlapping(probe, buffer).size(), 2);
    EXPECT_EQ(buffer[0], &floor);
    EXPECT_EQ(buffer[1]->Name(), "Figure");
    EXPECT_EQ(physics.AllOverlapping(probe).size(), 7);
    // The figures end at 1.8. A radius of 0.3 around height 2.2 stops at 1.9, above them; one of
    // 0.5 goes down to 1.7 and meets the three figures but not the zones, which end at 1.
    EXPECT_THAT(physics.AllOverlapping(Shape::Capsule({-3, 2.2f, 0}, {3, 2.2f, 0}, 0.3f)), IsEmpty());
    EXPECT_EQ(physics.AllOverlapping(Shape::Capsule({-3, 2.2f, 0}, {3, 2.2f, 0}, 0.5f)).size(), 3);
}

TEST_F(PhysicsTest, BoundsAndClosestPointsFollowScaleAndRotation) {
    const Collider& capsule = Figure({1, 0, 0}).Require<Collider>();
    EXPECT_THAT(capsule.WorldBounds().center, IsNear({1, 0.9f, 0}));
    // The flattening to 0.1 doesn't thin the capsule: its width is twice the radius of 0.35 in
    // both directions.
    EXPECT_THAT(capsule.WorldBounds().Size(), IsNear({0.7f, 1.8f, 0.7f}));
    EXPECT_THAT(capsule.ClosestPoint({1, 1, 5}), IsNear({1, 1, 0.35f}));
    // A point inside is its own closest point.
    EXPECT_THAT(capsule.ClosestPoint({1.1f, 1, 0}), IsNear({1.1f, 1, 0}));

    // The child takes on the scale and turn of the figure. The width of 10 shrinks to 1 and lies
    // along the world's z, while the depth of 2, centred 1 ahead, runs from x = 1 to 3.
    const auto& box = capsule.Object().AddChild("Reach").Add<BoxCollider>(Vec3(10, 1, 2), Vec3(0, 0, 1));
    EXPECT_THAT(box.WorldBounds().Min(), IsNear({1, -0.5f, -0.5f}));
    EXPECT_THAT(box.WorldBounds().Max(), IsNear({3, 0.5f, 0.5f}));
}

TEST(PhysicsDeterminism, TheSameSeedTumblesAHeapTheSameWay) {
    const auto tumble = [](World& world) {
        CreateObject("Floor").Add<BoxCollider>(Vec3(40, 1, 40));
        for (int count = 0; count < 25; ++count) {
            SceneObject& crate = CreateObject("Crate");
            crate.SetPosition(world.random.InsideSphere() * 2.0f + Vec3(0, 4, 0));
            crate.Add<BoxCollider>();
            crate.Add<RigidBody>().SetAngularVelocity(world.random.OnSphere());
        }
        world.RunFor(4);
        std::vector<Vec3> positions;
        // Taken in the order of FindAll, so that order has to repeat as well for the lists to be
        // equal.
        std::ranges::transform(FindAll<RigidBody>(), std::back_inserter(positions), &RigidBody::Position);
        return positions;
    };
    World first;
    const auto expected = tumble(first);
    World second;
    // Compared without tolerance: one differing rounding or draw, amplified by the collisions,
    // would make the runs drift apart.
    EXPECT_EQ(tumble(second), expected);
}

} // namespace
} // namespace scrimo
