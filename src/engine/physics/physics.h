#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

#include <span>

namespace scrimo {

class Meetings;
class Solver;

/// What a ray or a sweep has met.
struct CastHit : Impact {
    Collider* collider = nullptr;
};

/// A world's physics, `PerWorld<Physics>()`: the step, the rules of who meets whom, and the queries.
///
/// After each step a trigger reports enter, stay (in the first step too) and exit to the running components of both
/// colliders' objects, in the order in which the colliders were enabled; then solid contacts are reported likewise.
/// Colliders of one body never meet, nor do a static trigger and a static solid.
class Physics {
public:
    explicit Physics(World& world);
    ~Physics();

    /// Whether colliders on these layers block and trigger each other. At first all do.
    void SetLayersMeet(Layer layer, LayerMask others, bool doMeet);
    /// Holds for as long as both exist, across deactivation too.
    static void IgnoreCollision(Collider& a, Collider& b, bool isIgnored = true);
    static bool IsIgnored(const Collider& a, const Collider& b);

    // Queries see every placement written so far, and know nothing of the two rules above.

    /// The nearest solid collider along the ray.
    std::optional<CastHit> Raycast(const Ray& ray, float maxDistance = infinity, LayerMask layers = LayerMask::All());

    /// Replaces `hits` with everything that the moving shape touches, triggers included, nearest first.
    void Sweep(const Shape& shape, Vec3 direction, float maxDistance, LayerMask layers, std::vector<CastHit>& hits);

    /// Fills the buffer with the colliders that overlap the shape, and returns the filled part. Static solids come
    /// first, then other solids, then triggers, so a crowd cannot push the floor out of a small buffer.
    std::span<Collider*> Overlapping(const Shape& shape, std::span<Collider*> buffer,
                                     LayerMask layers = LayerMask::All());
    std::vector<Collider*> AllOverlapping(const Shape& shape, LayerMask layers = LayerMask::All());

private:
    friend class Collider;
    friend class RigidBody;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void MarkStale(Collider& collider);
    void Refresh();
    bool MayMeet(const Collider& a, const Collider& b) const;

    void Step();
    void NoticeChangedFields();
    void HandToSolver(Collider& collider);
    void TakeFromSolver(RigidBody& body);
    void FindTriggers();
    void FindContacts();

    std::vector<Collider*> colliders_; ///< The running ones, in order of enabling.
    std::vector<RigidBody*> bodies_;
    std::array<LayerMask, layerCount> layersMet_;
    std::uint64_t lastVisit_ = 0;
    bool hasStale_ = false;
    std::unique_ptr<Solver> solver_;
    std::unique_ptr<Meetings> triggers_;
    std::unique_ptr<Meetings> contacts_;
};

} // namespace scrimo
