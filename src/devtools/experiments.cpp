/*
 * Each component here is a self-contained trial that acts from an engine callback: some set things
 * up at start, others poll input or advance something every frame. They work through handles and
 * share no fields with one another. Those handles are used directly, so they have to be filled in
 * before the callbacks run.
 */
#include "devtools/experiments.h"

#include "core/util/kv_util_rand.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/debug_lines.h"
#include "engine/render/renderer.h"
#include "engine/scene/pool.h"
#include "engine/time/clocks.h"
#include "fighters/names.h"
#include "fighters/player_control.h"

namespace scrimo {

// The fighter's own object does not count as ground. `OnFrame` clears the flag, so it stays up
// only while contacts keep being reported.
void OnGroundCheckbox::OnContactStay(const Contact& contact) {
    if (&contact.other.Object() != &playerControl->Object()) {
        playerControl->isOnGround = true;
        LogInfo("b");
    }
}

void OnGroundCheckbox::OnFrame() {
    LogInfo("a");
    playerControl->isOnGround = false;
}

void TestAngularVelocity::OnFrame() {
    if (PerWorld<Input>().AnyPressed()) {
        rigid->SetAngularVelocity(axis::up * 180.0f * speed);
    }
}

void TestBreakWhenForceOver::OnFrame() {
    constexpr float suspiciousSpeed = 10;
    // A speed of exactly 10 already counts, and the report repeats in each frame that the body
    // stays that fast.
    if (Length(rigid->TrueVelocity()) >= suspiciousSpeed) {
        LogInfo("{}force over {}", Name(), frameTime);
        LogWarning("Pause requested by {} in frame {}", Name(), TheWorld().Frame());
    }
}

void TestEnterTriggerWithIgnoreCollidsion::OnStart() { Physics::IgnoreCollision(*collider1, *collider2); }

void TestForcemode::OnFrame() {
    const auto& input = PerWorld<Input>();
    if (input.PointerPressed()) {
        Push(mouse1Force);
    }
    if (input.SecondaryPressed()) {
        Push(mouse2Force);
    }
}

void TestForcemode::Push(float force) const {
    normalObject->AddForce(axis::forward * force, ForceMode::Force);
    impulseObject->AddForce(axis::forward * force, ForceMode::Impulse);
}

void TestGuardColor::OnStart() {
    // Fighters are gathered once, so one that appears after the start is not commanded.
    const auto fighters = FindAll<PlayerControl>();
    listPlayer.assign(fighters.begin(), fighters.end());
}

void TestGuardColor::OnFrame() {
    const auto& input = PerWorld<Input>();
    // Empty handles go first, because the loop calls through each entry without a check.
    std::erase(listPlayer, nullptr);
    for (PlayerControl* fighter : listPlayer) {
        if (input.SecondaryPressed()) {
            fighter->eventDeadNoneInteract.Raise();
        }
        if (input.Pressed("Jump")) {
            fighter->DoJump();
        }
        if (input.Pressed("RT")) {
            // The choice is made per fighter, so in a mixed group the runners stop and the others
            // start.
            fighter->isRun() ? fighter->DoStopRun() : fighter->DoRun();
        }
    }
}

void TestPickupSpawnerShortcut::OnFrame() {
    constexpr float radius = 3;
    if (PerWorld<Input>().KeyPressed("F8")) {
        const Template pickup = KvUtilRand::TakeRandom1(listPickup);
        PoolNamed(pools::battleObjects).Spawn(pickup, KvUtilRand::RandomPositionOnCircleXZ(Position(), radius));
    }
}

void TestRendererSortingLayer::OnStart() {
    const auto renderers = Object().GetAllInChildren<Renderer>();
    LogInfo("{}", renderers.size());
    for (Renderer* renderer : renderers) {
        renderer->sortingOrder = sortOrder;
    }
}

void TestRigidTimeScale::OnStart() {
    Every(1, 2, [this] {
        clock->localTimeScale = 0;
        Require<RigidBody>().AddForce(axis::up * 5.0f, ForceMode::VelocityChange);
    });
}

// Counting up by `frameTime` takes the scale from 0 to 1 in one second, such as 50 frames of 0.02,
// and the cap then holds it there.
void TestRigidTimeScale::OnFrame() { clock->localTimeScale = std::min(clock->localTimeScale + frameTime, 1.0f); }

void TestRotateToward::OnFrame() {
    // The step grows with `frameTime`, which keeps the turning rate independent of the frame rate.
    const Vec3 forward = RotateTowards(Forward(), target->Position() - Position(), Degrees(speed * frameTime));
    DrawDebugLine(Position(), Position() + forward, colors::red);
    Object().SetForward(forward);
}

void TestState::OnFrame() {
    if (PerWorld<Input>().PointerPressed()) {
        animator->SetTrigger("trigger");
    }
}

} // namespace scrimo
