/*
 * Keeps an object's local placement and the world placement derived from it. World-space setters
 * convert through the parent into local values, and a change marks the object and its descendants
 * stale. UpdatePlacement rebuilds the cached matrix and rotation and clears the mark.
 */
#include "engine/scene/component.h"

namespace scrimo {

void SceneObject::SetLocalPlacement(Vec3 position, Quat rotation) {
    if (position != localPosition_ || rotation != localRotation_) {
        localPosition_ = position;
        localRotation_ = rotation;
        MarkMoved();
    }
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) {
        MarkMoved();
    }
}

Vec3 SceneObject::Scale() const {
    if (parent_ == nullptr) {
        return localScale_;
    }
    const Mat4& matrix = Matrix();
    return {Dot(matrix[0], Right()), Dot(matrix[1], Up()), Dot(matrix[2], Forward())};
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ != nullptr ? parent_->PointFromWorld(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ != nullptr ? glm::normalize(Inverse(parent_->Rotation()) * rotation) : rotation);
}

void SceneObject::SetForward(Vec3 direction) {
    if (!IsZero(direction)) {
        SetRotation(LookRotation(direction));
    }
}

Vec3 SceneObject::PointFromWorld(Vec3 world) const {
    const glm::mat3 basis(Matrix());
    // A basis flattened by a zero scale has no inverse, so the result is then the origin.
    return std::abs(glm::determinant(basis)) > 1e-24f ? glm::inverse(basis) * (world - Position()) : Vec3{};
}

// Measures the inherited scale by setting the local one to 1 first: an inherited 2 and a wanted 6
// give a local 3. An axis inherited as 0 keeps its earlier local value.
void SceneObject::SetScale(Vec3 worldScale) {
    const Vec3 before = localScale_;
    SetLocalScale({1, 1, 1});
    const Vec3 inherited = Scale();
    const auto undo = [&](int side) {
        return inherited[side] != 0 ? worldScale[side] / inherited[side] : before[side];
    };
    SetLocalScale({undo(0), undo(1), undo(2)});
}

void SceneObject::UpdatePlacement() const {
    matrix_ = Compose(localPosition_, localRotation_, localScale_);
    rotation_ = localRotation_;
    if (parent_ != nullptr) {
        matrix_ = parent_->Matrix() * matrix_;
        // The parent's rotation_ is read with no staleness check, so the Matrix() call has to come
        // first.
        rotation_ = parent_->rotation_ * rotation_;
    }
    isPlacementStale_ = false;
}

void SceneObject::MarkMoved() {
    // Relies on a stale object's descendants being stale too. Watchers are told once, until the
    // placement is rebuilt.
    if (std::exchange(isPlacementStale_, true)) {
        return;
    }
    if (hasMoveWatchers_) {
        for (const Slot& slot : components_) {
            if (slot.component->overrides_.moved) {
                slot.component->OnMoved();
            }
        }
    }
    for (SceneObject* child : children_) {
        child->MarkMoved();
    }
}

} // namespace scrimo
