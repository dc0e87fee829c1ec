/*
 * These components read the state of other objects and pass it on unchanged to a label, the log, a
 * debug line or a public field. Most sample afresh in every frame, while the skill monitor and the
 * overlap query do their work once at start. Only the input readout shares state, through a label
 * slot kept per world.
 */
#include "devtools/readouts.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera/camera.h"
#include "engine/render/effects/debug_lines.h"
#include "engine/ui/label.h"
#include "engine/ui/touch_controls.h"
#include "fighters/damage/hit_boxes.h"
#include "fighters/player_control.h"
#include "fighters/skill_caster.h"

namespace scrimo {
namespace {

// Held once per world, so that the static `DebugInput::Log` can find a label without an instance.
struct SharedDebugLabel {
    Handle<Label> label;
};

std::string ToText(Vec2 vector) { return fmt::format("({:.1f}, {:.1f})", vector.x, vector.y); }
std::string ToText(Vec3 vector) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", vector.x, vector.y, vector.z); }

} // namespace

void DebugColliderBound::OnFrame() { LogInfo("{}", ToText(Require<Collider>().WorldBounds().Size())); }

void DebugColliderCheckHit::OnFrame() {
    std::string names;
    for (const Collider* collider : checkHit->listStayTriggerCollider) {
        // Empty handles in the list are passed over. With nothing in contact the string stays
        // empty, which clears the label.
        names += collider != nullptr ? " " + collider->Name() : "";
    }
    text->SetText(std::move(names));
}

void DebugInput::Log(std::string str) {
    if (Label* label = PerWorld<SharedDebugLabel>().label) {
        label->SetText(std::move(str));
    }
}

void DebugInput::OnStart() { PerWorld<SharedDebugLabel>().label = textLabel; }

void DebugInput::OnFrame() { Log(fmt::format("{}", PerWorld<Input>().Axis("Horizontal"))); }

void DebugRigid::OnFrame() {
    const auto& body = Require<RigidBody>();
    trueRigidVel = body.TrueVelocity();
    timeRigidVel = body.Velocity();
}

// Keeps the address and not a copy, so later changes to the list show up without a frame callback.
void DebugSkillResultMonitor::OnStart() { listRunningSkill = &SkillCaster::listRunningSkill(); }

void ShowDelta::OnFrame() {
    textDelta->SetText(ToText(touchPad->Delta()));
    textSize->SetText(ToText(touchPad->HalfSize()));
}

void TestCrossCameraAxis::OnFrame() {
    // With forward (0, 0, 1) and up (0, 1, 0) the cross product is (-1, 0, 0), and the minus turns
    // it to (1, 0, 0). It shrinks to zero as the two axes line up.
    const Vec3 across = -Cross(Forward(), targetCamera->Object().Up());
    LogInfo("{}", ToText(across));
    DrawDebugLine(Position(), Position() + across, colors::red);
}

void TestDrawMoveDir::OnFrame() {
    const Vec3 from = playerControl->Position();
    DrawDebugLine(from, from + playerControl->DesireFacingDirection() * PlayerControl::attackSnapRange, colors::blue);
}

void TestOverlape::OnStart() {
    constexpr float radius = 4;
    for (const Collider* collider : PerWorld<Physics>().AllOverlapping(Shape::Sphere(Position(), radius))) {
        LogInfo("{}", collider->Name());
    }
}

} // namespace scrimo
