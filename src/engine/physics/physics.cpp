/*
 * Runs the physics step and keeps a cached placement for each running collider. Enabling, moving
 * or editing a collider only marks it stale; `Refresh` later renews shape, bounds and body in one
 * pass, so it has to run before `tracked_` is read. A step accelerates the bodies, hands the
 * solids to the solver, takes the motion back, and then looks for trigger overlaps and contacts.
 * Both sets are complete before the first callback runs, since callbacks may switch or move
 * colliders.
 */
#include "engine/physics/physics.h"

#include "engine/physics/meetings.h"
#include "engine/physics/solver.h"

namespace scrimo {
namespace {

using Stage = Meetings::Stage;

void ReportTrigger(Collider& self, Collider& other, Stage stage) {
    const auto callback = stage == Stage::Enter  ? &Component::OnTriggerEnter
                          : stage == Stage::Stay ? &Component::OnTriggerStay
                                                 : &Component::OnTriggerExit;
    self.Object().ForEachRunning([&](Component& component) { (component.*callback)(other); });
}

void ReportContact(Collider& self, const Contact& contact, Stage stage) {
    const auto callback = stage == Stage::Enter  ? &Component::OnContactEnter
                          : stage == Stage::Stay ? &Component::OnContactStay
                                                 : &Component::OnContactExit;
    const RigidBody* body = self.Body();
    SceneObject& listener = body != nullptr ? body->Object() : self.Object();
    listener.ForEachRunning([&](Component& component) { (component.*callback)(contact); });
}

} // namespace

Physics::Physics(World& world)
    : solver_(std::make_unique<Solver>([this](const Collider& a, const Collider& b) { return MayMeet(a, b); })),
      triggers_(std::make_unique<Meetings>()), contacts_(std::make_unique<Meetings>()) {
    layersMet_.fill(LayerMask::All());
    // Bodies are stepped together, and so all wait while any scene is held: a battle is never loaded beside another
    // scene with bodies.
    world.Schedule(Phase::Physics, [this, &world] {
        if (!world.scenes.IsAnyHeld()) {
            Step();
        }
    });
}

Physics::~Physics() = default;

// Who meets whom

void Physics::SetLayersMeet(Layer layer, LayerMask others, bool doMeet) {
    const auto set = [this, doMeet](Layer one, Layer other) {
        LayerMask& met = layersMet_[static_cast<std::size_t>(one)];
        met = doMeet ? met | other : met & ~LayerMask(other);
    };
    for (int index = 0; index < layerCount; ++index) {
        if (const auto other = static_cast<Layer>(index); others.Has(other)) {
            set(layer, other);
            set(other, layer);
        }
    }
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool isIgnored) {
    // Both sides keep an entry, so `IsIgnored` can search one list. The old entry goes first,
    // along with handles that no longer resolve, so repeated calls leave no duplicates.
    for (auto [self, other] : {std::pair{&a, &b}, {&b, &a}}) {
        std::erase_if(self->ignored_,
                      [other = other](const Collider* each) { return each == nullptr || each == other; });
        if (isIgnored) {
            self->ignored_.emplace_back(other);
        }
    }
}

bool Physics::IsIgnored(const Collider& a, const Collider& b) {
    return std::ranges::find(a.ignored_, &b, &Handle<Collider>::Get) != a.ignored_.end();
}

// Colliders of different bodies may meet, as may a body's and a static one. Two static colliders
// compare equal as null, and pass only when both are triggers.
bool Physics::MayMeet(const Collider& a, const Collider& b) const {
    return layersMet_[static_cast<std::size_t>(a.Object().GetLayer())].Has(b.Object().GetLayer()) &&
           (a.tracked_.body != b.tracked_.body || (a.tracked_.body == nullptr && a.isTrigger && b.isTrigger)) &&
           !IsIgnored(a, b);
}

// Keeping track

void Physics::Add(Collider& collider) {
    collider.tracked_.physics = this;
    // Visits start at 1, so the 0 that `Remove` leaves behind matches no noted meeting.
    collider.tracked_.visit = ++lastVisit_;
    colliders_.push_back(&collider);
    MarkStale(collider);
}

void Physics::Remove(Collider& collider) {
    collider.tracked_ = {};
    std::erase(colliders_, &collider);
    solver_->Remove(collider);
}

void Physics::Add(RigidBody& body) {
    bodies_.push_back(&body);
    // Colliders enabled earlier may be cached as static or under a body higher up; marking them
    // has `Refresh` look again. `OnMoved` skips those that are not running.
    std::ranges::for_each(body.Object().GetAllInChildren<Collider>(), &Collider::OnMoved);
}

void Physics::Remove(RigidBody& body) {
    std::erase(bodies_, &body);
    for (Collider* collider : colliders_) {
        if (collider->tracked_.body == &body) {
            MarkStale(*collider);
        }
    }
}

void Physics::MarkStale(Collider& collider) { collider.tracked_.isStale = hasStale_ = true; }

void Physics::Refresh() {
    if (!std::exchange(hasStale_, false)) {
        return;
    }
    for (Collider* collider : colliders_) {
        if (auto& tracked = collider->tracked_; std::exchange(tracked.isStale, false)) {
            tracked.shape = collider->WorldShape();
            tracked.bounds = BoundsOf(tracked.shape);
            tracked.body = collider->Body();
            tracked.scale = glm::abs(collider->Object().Scale());
            tracked.center = collider->center;
        }
    }
}

void Physics::NoticeChangedFields() {
    for (Collider* collider : colliders_) {
        const auto& tracked = collider->tracked_;
        // The form is rebuilt with the cached scale, so a difference here comes from the
        // collider's own fields; changes of placement arrive through `OnMoved`.
        if (collider->center != tracked.center || collider->FormAt(tracked.scale) != tracked.shape.form) {
            MarkStale(*collider);
        }
    }
}

// The step

void Physics::Step() {
    NoticeChangedFields();
    Refresh();
    for (RigidBody* body : bodies_) {
        body->Accelerate();
        // Last step's hull is forgotten, so the first solid collider in order of enabling claims
        // the body anew, even if the former one is gone.
        body->hull_ = nullptr;
    }
    for (Collider* collider : colliders_) {
        HandToSolver(*collider);
    }
    solver_->Step(frameTime);
    for (RigidBody* body : bodies_) {
        TakeFromSolver(*body);
    }
    // The bodies have moved since the first refresh, and the trigger tests need their new bounds.
    Refresh();
    FindTriggers();
    FindContacts();

    // A callback may switch off or reuse any collider; its other meetings of this step are then void.
    const auto holds = [](const Meetings::Meeting& meeting, Stage stage) {
        // An exit needs only live handles: switching a collider off resets its visit to 0, and its
        // partner must still hear of the parting.
        return meeting.first && meeting.second &&
               (stage == Stage::Exit ||
                meeting.visits == std::pair{meeting.first->tracked_.visit, meeting.second->tracked_.visit});
    };
    triggers_->Conclude([&](const Meetings::Meeting& meeting, Stage stage) {
        if (holds(meeting, stage)) {
            ReportTrigger(*meeting.first, *meeting.second, stage);
            ReportTrigger(*meeting.second, *meeting.first, stage);
        }
    });
    contacts_->Conclude([&](const Meetings::Meeting& meeting, Stage stage) {
        if (holds(meeting, stage)) {
            const auto& [visits, first, second, point, normal, impulse, velocity] = meeting;
            ReportContact(*first, {*second, point, normal, impulse, velocity}, stage);
            ReportContact(*second, {*first, point, -normal, -impulse, -velocity}, stage);
        }
    });
}

void Physics::HandToSolver(Collider& collider) {
    if (collider.isTrigger) {
        solver_->Remove(collider);
        return;
    }
    Solver::Solid solid{.shape = collider.tracked_.shape, .friction = collider.friction};
    // One collider of a moving body, its hull, carries the mass and velocity. Further ones of that
    // body, and those of kinematic bodies, are put with shape and friction alone.
    if (RigidBody* body = collider.tracked_.body; body != nullptr && !body->isKinematic && body->hull_ == nullptr) {
        body->hull_ = &collider;
        solid.bounce = collider.bounce;
        solid.mass = body->Mass();
        if (body->centerOfMass) {
            solid.centerOfMass = body->Object().PointToWorld(*body->centerOfMass);
        }
        if (body->stepScale_ > 0) {
            solid.freedom = body->frozenPosition.Freedom();
            solid.angularFreedom = body->frozenRotation.Freedom();
        }
        solid.velocity = body->stepVelocity_;
        solid.angularVelocity = body->angularVelocity_ * body->stepScale_;
    }
    solver_->Put(collider, solid);
}

void Physics::TakeFromSolver(RigidBody& body) {
    if (body.stepScale_ == 0) {
        return;
    }
    // Without a hull the solver moved nothing for this body, as when all its colliders are
    // triggers, so it moves itself.
    if (body.hull_ == nullptr) {
        body.Coast();
        return;
    }
    const Solver::Motion motion = solver_->MotionOf(*body.hull_);
    body.Rebound(motion.velocity, motion.angularVelocity);
    SceneObject& object = body.Object();
    if (body.frozenRotation == FrozenAxes::All()) {
        object.Move(motion.shift);
    } else {
        const Quat rotation = glm::normalize(motion.turn * object.Rotation());
        // The object's origin need not be the pivot, so its offset turns too. With the pivot at
        // (0, 0, 0), the origin at (0, 0, 1), a yaw of 90 degrees and no shift, the origin ends at
        // (1, 0, 0).
        object.SetPosition(motion.pivot + motion.shift + motion.turn * (object.Position() - motion.pivot));
        object.SetRotation(rotation);
    }
}

void Physics::FindTriggers() {
    for (Collider* trigger : colliders_) {
        if (!trigger->isTrigger) {
            continue;
        }
        const auto& own = trigger->tracked_;
        for (Collider* other : colliders_) {
            const auto& its = other->tracked_;
            // Two triggers are noted once, on the turn of the one enabled earlier: visits 3 and 5
            // meet while 3 is `own`, and are skipped while 5 is. Equality skips the trigger
            // itself.
            const bool isAlreadySeen = other->isTrigger && its.visit <= own.visit;
            if (!isAlreadySeen && own.bounds.Intersects(its.bounds) && MayMeet(*trigger, *other) &&
                Overlap(own.shape, its.shape)) {
                triggers_->Add({{own.visit, its.visit}, trigger, other});
            }
        }
    }
}

void Physics::FindContacts() {
    // `Rebound` leaves `stepVelocity_` alone, so this is still the speed from before the solver
    // ran; a kinematic body counts as still.
    const auto velocityOf = [](const Collider* collider) {
        return collider->tracked_.body != nullptr ? collider->tracked_.body->stepVelocity_ : Vec3();
    };
    for (Solver::Touch touch : solver_->Touches()) {
        // The earlier visit goes first, whichever way round the solver gave the pair. The key thus
        // stays the same from step to step, and `Conclude` sees a stay instead of an exit and an
        // enter. The impulse below is built from the turned normal.
        if (touch.first->tracked_.visit > touch.second->tracked_.visit) {
            std::swap(touch.first, touch.second);
            touch.normal = -touch.normal;
        }
        contacts_->Add({.visits = {touch.first->tracked_.visit, touch.second->tracked_.visit},
                        .first = touch.first,
                        .second = touch.second,
                        .point = touch.point,
                        .normal = touch.normal,
                        .impulse = touch.normal * touch.impulse,
                        .relativeVelocity = velocityOf(touch.second) - velocityOf(touch.first)});
    }
}

} // namespace scrimo
