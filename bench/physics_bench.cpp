// Six walking capsules on a floor, each with a sensor and one ray a frame. Through the whole engine they may cost at
// most twice what they cost in bare Bullet.

#include "engine/physics/physics.h"
#include "engine/time/clocks.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

namespace scrimo {
namespace {

constexpr int walkerCount = 6;
constexpr float radius = 0.35f;
constexpr float height = 1.8f;
constexpr float sensorAhead = 0.8f;
constexpr float rayLength = 10;

Vec3 StartOf(int walker) { return {static_cast<float>(walker) * 1.2f - 3, height / 2, walker % 2 == 0 ? 0 : 0.75f}; }

/// Neighbours walk back and forth past each other, in reach of each other's sensors.
float PaceOf(int walker, std::int64_t frame) { return (frame / 30 + walker) % 2 == 0 ? 3.0f : -3.0f; }

struct Walker final : Component {
    int index = 0;

    void OnFrame() override {
        auto& body = Require<RigidBody>();
        // The vertical speed is handed back unchanged, so that falling is left to the physics.
        body.SetVelocity({PaceOf(index, TheWorld().Frame()), body.Velocity().y, 0});
        benchmark::DoNotOptimize(PerWorld<Physics>().Raycast({Position() + axis::right, axis::down}, rayLength));
    }
};

void WalkersInTheEngine(benchmark::State& state) {
    World world;
    CreateObject("Floor").Add<BoxCollider>(Vec3(24, 1, 8), Vec3(0, -0.5f, 0));
    for (int index = 0; index < walkerCount; ++index) {
        SceneObject& object = CreateObject("Walker");
        object.SetPosition(StartOf(index));
        object.Add<CapsuleCollider>(radius, height);
        object.Add<LocalClock>();
        object.Add<RigidBody>().frozenRotation = FrozenAxes::All();
        object.Add<Walker>().index = index;
        object.AddChild("Sensor").Add<BoxCollider>(Vec3(1), Vec3(sensorAhead, 0.1f, 0)).isTrigger = true;
    }
    for ([[maybe_unused]] auto frame : state) {
        world.Step();
    }
}
BENCHMARK(WalkersInTheEngine)->Unit(benchmark::kMicrosecond);

// The yardstick for WalkersInTheEngine, with the same shapes, starts, paces and rays set up by
// hand. A change to one scene has to be made in the other too, or the two times can no longer be
// compared.
void WalkersInBareBullet(benchmark::State& state) {
    // Bullet takes half extents, so this is the 24 by 1 by 8 floor of the engine's scene.
    btBoxShape floorShape({12, 0.5f, 4});
    btBoxShape sensorShape({0.5f, 0.5f, 0.5f});
    // Bullet's capsule height leaves out the round ends: 1.8 - 2 * 0.35 = 1.1.
    btCapsuleShape capsule(radius, height - 2 * radius);
    btRigidBody floor(0, nullptr, &floorShape);
    // The world keeps pointers to the bodies. A deque leaves its elements in place when it grows
    // at the end, where a vector may move them.
    std::deque<btRigidBody> walkers;
    std::array<btCollisionObject, walkerCount> sensors;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared last and so destroyed first, while the bodies, shapes and solver that it points to
    // still exist.
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);

    floor.translate({0, -0.5f, 0});
    world.addRigidBody(&floor);
    for (int index = 0; index < walkerCount; ++index) {
        const Vec3 start = StartOf(index);
        // A mass of 1 with the default inertia of zero gives a body that contacts cannot turn, the
        // counterpart of frozenRotation.
        btRigidBody& walker = walkers.emplace_back(1, nullptr, &capsule);
        walker.translate({start.x, start.y, start.z});
        walker.setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(&walker);
        sensors[index].setCollisionShape(&sensorShape);
        sensors[index].setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
        sensors[index].setIgnoreCollisionCheck(&walker, true);
        world.addCollisionObject(&sensors[index]);
    }
    std::int64_t frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // With 0 substeps Bullet makes one step of exactly frameTime, instead of saving up time
        // for steps of a fixed length.
        world.stepSimulation(frameTime, 0);
        ++frame;
        for (int index = 0; index < walkerCount; ++index) {
            btRigidBody& walker = walkers[index];
            walker.setLinearVelocity({PaceOf(index, frame), walker.getLinearVelocity().y(), 0});
            const btVector3 position = walker.getCenterOfMassPosition();
            // A sensor here has no parent to follow, so it is moved by hand after each step.
            sensors[index].getWorldTransform().setOrigin(position + btVector3(sensorAhead, 0.1f, 0));
            const btVector3 from = position + btVector3(1, 0, 0);
            // The ray starts 1 to the side of the centre, which is outside the walker's own
            // capsule of radius 0.35.
            btCollisionWorld::ClosestRayResultCallback hit(from, from - btVector3(0, rayLength, 0));
            world.rayTest(hit.m_rayFromWorld, hit.m_rayToWorld, hit);
            benchmark::DoNotOptimize(hit.m_closestHitFraction);
        }
    }
}
BENCHMARK(WalkersInBareBullet)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace scrimo
