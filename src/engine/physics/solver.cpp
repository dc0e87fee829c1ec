/*
 * Runs a Bullet world that holds one body for each collider key. `Put` writes a solid's pose and
 * velocities into its body, `Step` moves all bodies together, and `MotionOf` and `Touches` then
 * read the outcome. `MotionOf` measures from the pose of the last `Put`, so it has to be read
 * before the next one overwrites the result. During a step the dispatcher puts each near pair to
 * the filter before contacts are worked out.
 */
#include "engine/physics/solver.h"

#include "engine/physics/bullet_types.h"

#include <btBulletDynamicsCommon.h>
#include <unordered_map>

namespace scrimo {
namespace {

Collider* KeyOf(const btCollisionObject* object) { return static_cast<Collider*>(object->getUserPointer()); }

/// Asks about every near pair in every step, since layers and ignored pairs change while things touch.
class FilteringDispatcher final : public btCollisionDispatcher {
public:
    FilteringDispatcher(btCollisionConfiguration& configuration, btOverlappingPairCache& pairs, Solver::Filter mayMeet)
        : btCollisionDispatcher(&configuration), pairs_(pairs), mayMeet_(std::move(mayMeet)) {
        setNearCallback([](btBroadphasePair& pair, btCollisionDispatcher& self, const btDispatcherInfo& info) {
            static_cast<FilteringDispatcher&>(self).Examine(pair, info);
        });
    }

private:
    void Examine(btBroadphasePair& pair, const btDispatcherInfo& info) {
        if (mayMeet_(*KeyOf(static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject)),
                     *KeyOf(static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject)))) {
            defaultNearCallback(pair, *this, info);
        } else {
            // Frees the pair's stored contacts; otherwise a pair that has just been forbidden
            // would go on pushing with its old ones.
            pairs_.cleanOverlappingPair(pair, this);
        }
    }

    btOverlappingPairCache& pairs_;
    Solver::Filter mayMeet_;
};

/// What cannot change without making Bullet's body anew.
struct Build {
    Form form;
    float mass = 0;
    Vec3 offset; ///< Of the shape from the centre of mass, along the shape's axes.

    // Turned back into the shape's axes, the offset stays the same while the solid turns, so
    // turning alone does not call for a new body.
    explicit Build(const Solver::Solid& solid)
        : form(solid.shape.form), mass(solid.mass),
          offset(Inverse(solid.shape.rotation) * (solid.shape.center - solid.centerOfMass)) {}

    /// Sizes that come out of a turning object's matrix waver in their last digits.
    bool Fits(const Build& other) const {
        // The comparison is with the sizes the body was made with, not the last ones seen, so slow
        // growth adds up: at 0.0004 a step, the third step differs by 0.0012 and no longer fits.
        constexpr float tolerance = 1e-3f;
        return mass == other.mass && std::abs(form.radius - other.form.radius) < tolerance &&
               Distance(form.halfSize, other.form.halfSize) < tolerance && Distance(offset, other.offset) < tolerance;
    }
};

/// One solid in Bullet's world, for as long as it exists.
class Proxy {
public:
    Proxy(btDiscreteDynamicsWorld& world, Collider& key, const Solver::Solid& solid)
        : world_(world), build_(solid), form_(build_.form), body_(Describe()) {
        body_.setUserPointer(&key);
        // Has to be set before the body joins the world, which works out the body's bounds on
        // entry.
        body_.setWorldTransform(ToBullet(solid.centerOfMass, solid.shape.rotation));
        if (build_.mass > 0) {
            // A body that fell asleep would not be moved by the velocities `Update` gives it.
            body_.setActivationState(DISABLE_DEACTIVATION);
        }
        world_.addRigidBody(&body_);
    }

    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;
    ~Proxy() { world_.removeRigidBody(&body_); }

    bool Fits(const Solver::Solid& solid) const { return build_.Fits(Build(solid)); }

    void Update(const Solver::Solid& solid) {
        const bool hasMoved = solid.centerOfMass != pivot_ || solid.shape.rotation != rotation_;
        pivot_ = solid.centerOfMass;
        rotation_ = solid.shape.rotation;
        body_.setFriction(std::sqrt(solid.friction)); // Bullet multiplies the two sides' values.
        body_.setRestitution(solid.bounce);
        if (build_.mass > 0) {
            body_.setLinearFactor(ToBullet(solid.freedom));
            body_.setAngularFactor(ToBullet(solid.angularFreedom));
            body_.setLinearVelocity(ToBullet(solid.velocity));
            body_.setAngularVelocity(ToBullet(solid.angularVelocity));
            // Written even when the solid stands where it was last put, since `Step` has left
            // Bullet's own result in the body.
            body_.setCenterOfMassTransform(ToBullet(pivot_, rotation_));
        } else if (hasMoved) {
            body_.setCenterOfMassTransform(ToBullet(pivot_, rotation_));
            // The world refreshes the bounds of active bodies alone, and one of mass 0 is not
            // active. Without this, others would go on looking for it at its old place.
            world_.updateSingleAabb(&body_);
        }
    }

    Solver::Motion LastMotion() const {
        // A point p of the solid ends up at pivot + turn * (p - pivot) + shift. The turn is about
        // the world's axes, hence the old rotation's inverse on the right.
        return {.pivot = pivot_,
                .turn = FromBullet(body_.getOrientation()) * Inverse(rotation_),
                .shift = FromBullet(body_.getCenterOfMassPosition()) - pivot_,
                .velocity = FromBullet(body_.getLinearVelocity()),
                .angularVelocity = FromBullet(body_.getAngularVelocity())};
    }

private:
    btRigidBody::btRigidBodyConstructionInfo Describe() {
        btCollisionShape* shape = form_.Get();
        btVector3 inertia(0, 0, 0);
        shape->calculateLocalInertia(build_.mass, inertia);
        // Bullet takes a body's origin for its centre of mass, so a shape centred elsewhere is
        // hung in a compound. The compound keeps a bare pointer to the shape, which has to live as
        // long.
        if (!IsZero(build_.offset)) {
            offCenter_ = std::make_unique<btCompoundShape>(false);
            offCenter_->addChildShape(ToBullet(build_.offset, {}), shape);
            shape = offCenter_.get();
        }
        return {build_.mass, nullptr, shape, inertia};
    }

    btDiscreteDynamicsWorld& world_;
    Build build_;
    BulletForm form_;
    // Has to be declared before `body_`, because `Describe` fills it while `body_` is being
    // initialised.
    std::unique_ptr<btCompoundShape> offCenter_;
    btRigidBody body_;
    Vec3 pivot_;
    Quat rotation_;
};

/// Bullet's own reserves are for thousands of contacts; beyond these it allocates.
btDefaultCollisionConstructionInfo SmallReserves() {
    btDefaultCollisionConstructionInfo reserves;
    reserves.m_defaultMaxPersistentManifoldPoolSize = 256;
    reserves.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return reserves;
}

} // namespace

struct Solver::State {
    explicit State(Filter mayMeet)
        : dispatcher(configuration, *broadphase.getOverlappingPairCache(), std::move(mayMeet)) {
        world.setGravity({0, 0, 0});
        world.setForceUpdateAllAabbs(false);
        world.getDispatchInfo().m_deterministicOverlappingPairs = true;
        // Overlaps are undone by moving, quickly, and never by adding speed: a landing must not bounce.
        world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
        // Undoes about four fifths of an overlap in a step: of 0.05, some 0.01 is left.
        world.getSolverInfo().m_erp2 = 0.8f;
        // Contacts that meet more slowly than this do not bounce, which lets things settle.
        world.getSolverInfo().m_restitutionVelocityThreshold = 1;
    }

    btDefaultCollisionConfiguration configuration{SmallReserves()};
    btDbvtBroadphase broadphase;
    FilteringDispatcher dispatcher;
    btSequentialImpulseConstraintSolver constraints;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &constraints, &configuration};
    // Comes after `world` so that it is destroyed first: each proxy takes its body out of the
    // world as it goes.
    std::unordered_map<const Collider*, std::unique_ptr<Proxy>> proxies;
    std::vector<Touch> touches;
};

Solver::Solver(Filter mayMeet) : state_(std::make_unique<State>(std::move(mayMeet))) {}

Solver::~Solver() = default;

void Solver::Put(Collider& key, const Solid& solid) {
    auto& proxy = state_->proxies[&key];
    if (!proxy || !proxy->Fits(solid)) {
        // The old body leaves the world before its successor joins, and its stored contacts go
        // with it.
        proxy.reset();
        proxy = std::make_unique<Proxy>(state_->world, key, solid);
    }
    proxy->Update(solid);
}

// Has to happen before the collider dies, since its body holds a bare pointer that is dereferenced
// for the filter. An unknown key is ignored.
void Solver::Remove(const Collider& key) { state_->proxies.erase(&key); }

void Solver::Step(float seconds) {
    if (!state_->proxies.empty()) {
        // With 0 substeps Bullet makes one step of exactly `seconds`; otherwise it would cut the
        // time into fixed steps and carry over the rest.
        state_->world.stepSimulation(seconds, 0);
    }
}

// Throws `std::out_of_range` for a key that has no solid.
Solver::Motion Solver::MotionOf(const Collider& key) const { return state_->proxies.at(&key)->LastMotion(); }

// Makes one touch of a manifold's points: impulses are summed, while place and normal come from
// the deepest. Overlap counts as negative distance, so -0.01 wins over 0.002. The next call
// refills the same list.
const std::vector<Solver::Touch>& Solver::Touches() {
    constexpr float touchingDistance = 0.005f;
    state_->touches.clear();
    for (int index = 0; index < state_->dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *state_->dispatcher.getManifoldByIndexInternal(index);
        Touch touch{KeyOf(manifold.getBody0()), KeyOf(manifold.getBody1())};
        float deepest = infinity;
        for (int pointIndex = 0; pointIndex < manifold.getNumContacts(); ++pointIndex) {
            const btManifoldPoint& point = manifold.getContactPoint(pointIndex);
            touch.impulse += point.getAppliedImpulse();
            if (point.getDistance() < deepest) {
                deepest = point.getDistance();
                touch.point = FromBullet(point.getPositionWorldOnB());
                touch.normal = FromBullet(point.m_normalWorldOnB);
            }
        }
        // The impulse lets in pairs that pushed each other but lie further apart than the touching
        // distance. A manifold without points has impulse 0 and infinite distance, and is left
        // out.
        if (touch.impulse > 0 || deepest <= touchingDistance) {
            state_->touches.push_back(touch);
        }
    }
    return state_->touches;
}

} // namespace scrimo
