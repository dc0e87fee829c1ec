#pragma once

// Private to engine/physics: the only header that names Bullet.

#include "engine/physics/shape.h"

#include <btBulletCollisionCommon.h>
#include <variant>

namespace scrimo {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

/// Bullet's shape for a form, held in place so that a query allocates nothing.
class BulletForm {
public:
    explicit BulletForm(const Form& form) { Set(form); }

    void Set(const Form& form) {
        switch (form.kind) {
        case Form::Kind::Box:
            shape_.emplace<btBoxShape>(ToBullet(glm::max(form.halfSize, Vec3(boxRounding)))).setMargin(boxRounding);
            break;
        case Form::Kind::Sphere:
            shape_.emplace<btSphereShape>(form.radius);
            break;
        case Form::Kind::Capsule:
            shape_.emplace<btCapsuleShape>(form.radius, form.halfSize.y * 2);
            break;
        }
    }

    btConvexShape* Get() {
        return std::visit([](btConvexShape& shape) { return &shape; }, shape_);
    }

private:
    /// Bullet needs a box's edges a little rounded; the rounding lies inside the box's size.
    static constexpr float boxRounding = 0.01f;

    std::variant<btSphereShape, btBoxShape, btCapsuleShape> shape_{std::in_place_type<btSphereShape>, 0.0f};
};

} // namespace scrimo
