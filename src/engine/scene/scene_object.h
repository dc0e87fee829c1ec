#pragma once

#include "engine/math/rotation.h"
#include "engine/scene/layer.h"
#include "engine/scene/message.h"
#include "engine/scene/world.h"

#include <string>
#include <vector>

namespace scrimo {

/// Which of the frequent callbacks a type of component wants.
struct Overrides {
    bool physicsStep = false;
    bool earlyFrame = false;
    bool frame = false;
    bool lateFrame = false;
    bool moved = false;
};

/// A named place in a scene, with children, that carries components. Nothing is freed before the end of the frame,
/// so a reference is good for the whole call; to keep one longer, use a `Handle`. To add components, include
/// component.h.
class SceneObject final : public Entity {
public:
    ~SceneObject() override;

    std::string name;
    std::string tag;
    /// It and everything under it go on while their scene is held.
    bool runsWhileHeld = false;

    Layer GetLayer() const { return layer_; }
    void SetLayer(Layer layer);

    // Life

    /// The object's own switch.
    bool IsActiveSelf() const { return isActiveSelf_; }
    /// Switched on, as is everything above it, and not destroyed.
    bool IsActive() const { return isActive_; }
    void SetActive(bool isActive);

    /// Deactivates it and its children at once, and hides them from searches. At the end of the frame they are freed,
    /// and handles to them read as none.
    void Destroy();
    void DestroyAfter(float seconds);
    bool IsDestroyed() const { return isDestroyed_; }
    /// Lets the whole tree that it belongs to survive scene loads.
    void KeepAcrossLoads();

    // Hierarchy

    SceneObject& AddChild(std::string childName, Recipe recipe = {});
    SceneObject& AddChild(const Template& source) { return AddChild(source.Name(), source); }

    SceneObject* Parent() const { return parent_; }
    SceneObject& Root();
    Scene& GetScene() const;
    /// Whether its scene is held, and nothing from here up `runsWhileHeld`.
    bool IsHeld() const;
    /// Destroyed children are listed until they are freed. Loop over a copy to add or move children on the way.
    const std::vector<SceneObject*>& Children() const { return children_; }
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    enum class Keep { WorldPlacement, LocalPlacement };
    /// Makes it the last child of `parent`, or a top-level object.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPlacement);
    int SiblingIndex() const;
    /// An index beyond the last sibling makes it the last.
    void SetSiblingIndex(int index);

    /// A child by name, or a deeper one by a path such as "Arm/Hand"; active or not.
    SceneObject* FindChild(std::string_view path) const;
    /// The first of that name at any depth, this object included; active or not.
    SceneObject* FindDescendant(std::string_view wanted);
    /// Visits this object and those below it, parents first, until `visit` returns true, and returns that object.
    /// Without `includeInactive` it skips the children that are switched off.
    SceneObject* Search(bool includeInactive, const std::function<bool(SceneObject&)>& visit);
    /// The names from the root down, for messages.
    std::string Path() const;

    // Placement. World rotation ignores scale.

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position) { SetLocalPlacement(position, localRotation_); }
    void SetLocalRotation(Quat rotation) { SetLocalPlacement(localPosition_, rotation); }
    void SetLocalPlacement(Vec3 position, Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Matrix()[3]; }
    Quat Rotation() const { return Placed().rotation_; }
    /// The scale along its own axes; any skew from above is lost.
    Vec3 Scale() const;
    /// From its own space to the world.
    const Mat4& Matrix() const { return Placed().matrix_; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetScale(Vec3 worldScale);
    void Move(Vec3 offset) { SetPosition(Position() + offset); }

    Vec3 Forward() const { return Rotation() * axis::forward; }
    Vec3 Right() const { return Rotation() * axis::right; }
    Vec3 Up() const { return Rotation() * axis::up; }
    /// A zero direction changes nothing.
    void SetForward(Vec3 direction);
    void LookAt(Vec3 point) { SetForward(point - Position()); }

    Vec3 PointToWorld(Vec3 local) const { return Matrix() * Vec4(local, 1); }
    /// Zero when the object is scaled to nothing.
    Vec3 PointFromWorld(Vec3 world) const;

    // Components. `T` may be a base class or an interface; lookups go in the order added.

    /// Outside a recipe, the creation callbacks run before this returns; `World::Build` holds them back.
    template <class T, class... Args> T& Add(Args&&... args);
    template <class T> T* Get() const;
    /// For a component that must be there; its absence is a mistake in a recipe, and throws `std::logic_error`.
    template <class T> T& Require() const;
    template <class T> T& GetOrAdd();
    template <class T> std::vector<T*> GetAll() const;
    /// These three look at the object itself first.
    template <class T> T* GetInParents() const;
    template <class T> T* GetInChildren(bool includeInactive = false);
    template <class T> std::vector<T*> GetAllInChildren(bool includeInactive = false);

    /// For systems: visits the running components, starting any that has not started yet.
    template <class Visit> void ForEachRunning(Visit visit);

    /// Hands a message to every component of this object, enabled or not, if the object is active.
    template <class... Argument> void Send(std::string_view message, Argument&&... argument) {
        Deliver(Message(message, argument...));
    }

    const Recipe& GetRecipe() const { return recipe_; }

private:
    friend class Component;
    friend class Scene;
    friend class World;

    /// Its address stands for the type.
    template <class T> static constexpr char typeTag = 0;

    struct Slot {
        std::unique_ptr<Component> component;
        const void* type = nullptr;

        template <class T> T* As() const;
    };

    SceneObject(World& world, std::string objectName);
    static SceneObject& Make(Scene& scene, SceneObject* parent, std::string objectName, Recipe recipe);

    void Attach(std::unique_ptr<Component> component, const void* type, Overrides overrides);
    void Deliver(const Message& message);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::vector<SceneObject*>& Siblings() const;
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void NotifyDestroyed();
    void Free();
    void Free(Component& component);

    const SceneObject& Placed() const {
        if (isPlacementStale_) {
            UpdatePlacement();
        }
        return *this;
    }
    void UpdatePlacement() const;
    void MarkMoved();

    World& world_;
    std::size_t indexInWorld_ = 0;
    Scene* scene_ = nullptr; ///< Only of a top-level object.
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<Slot> components_;
    Recipe recipe_;

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1, 1, 1};
    mutable Mat4 matrix_;
    mutable Quat rotation_;
    mutable bool isPlacementStale_ = true; ///< When it is set, it is set on everything below too.
    bool hasMoveWatchers_ = false;

    Layer layer_ = Layer::Default;
    bool isActiveSelf_ = true;
    bool isActive_ = true;
    bool isDestroyed_ = false;
};

// Searches of all loaded scenes, which walk every object: keep the result. They find active objects only, unless
// told otherwise.

SceneObject* FindObject(std::string_view name);
SceneObject* FindTagged(std::string_view tag);
std::vector<SceneObject*> FindAllTagged(std::string_view tag);

template <class T> T* FindFirst(bool includeInactive = false) {
    SceneObject* holder =
        TheWorld().scenes.Search(includeInactive, [](SceneObject& object) { return object.Get<T>() != nullptr; });
    return holder != nullptr ? holder->Get<T>() : nullptr;
}

template <class T> std::vector<T*> FindAll(bool includeInactive = false) {
    std::vector<T*> found;
    TheWorld().scenes.Search(includeInactive, [&found](SceneObject& object) {
        std::ranges::copy(object.GetAll<T>(), std::back_inserter(found));
        return false;
    });
    return found;
}

template <class T> T* SceneObject::Slot::As() const {
    if constexpr (std::is_final_v<T>) {
        return type == &typeTag<std::remove_const_t<T>> ? static_cast<T*>(component.get()) : nullptr;
    } else {
        return dynamic_cast<T*>(component.get());
    }
}

template <class T> T* SceneObject::Get() const {
    for (const Slot& slot : components_) {
        if (T* component = slot.As<T>()) {
            return component;
        }
    }
    return nullptr;
}

template <class T> T& SceneObject::Require() const {
    T* component = Get<T>();
    if (component == nullptr) {
        ThrowMissing(typeid(T));
    }
    return *component;
}

template <class T> T& SceneObject::GetOrAdd() {
    T* component = Get<T>();
    return component != nullptr ? *component : Add<T>();
}

template <class T> std::vector<T*> SceneObject::GetAll() const {
    std::vector<T*> found;
    for (const Slot& slot : components_) {
        if (T* component = slot.As<T>()) {
            found.push_back(component);
        }
    }
    return found;
}

template <class T> T* SceneObject::GetInParents() const {
    T* component = Get<T>();
    return component != nullptr || parent_ == nullptr ? component : parent_->GetInParents<T>();
}

template <class T> T* SceneObject::GetInChildren(bool includeInactive) {
    SceneObject* holder = Search(includeInactive, [](SceneObject& object) { return object.Get<T>() != nullptr; });
    return holder != nullptr ? holder->Get<T>() : nullptr;
}

template <class T> std::vector<T*> SceneObject::GetAllInChildren(bool includeInactive) {
    std::vector<T*> found;
    Search(includeInactive, [&found](SceneObject& object) {
        std::ranges::copy(object.GetAll<T>(), std::back_inserter(found));
        return false;
    });
    return found;
}

} // namespace scrimo
