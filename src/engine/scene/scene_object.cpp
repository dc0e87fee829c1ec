/*
 * Keeps the tree of scene objects consistent: who is under whom, what is active, and how objects
 * and components go. Whether an object is active follows from its own switch, its destroyed flag
 * and its parent's state, and is worked out again down the tree when one of these changes.
 * Destroying marks a whole subtree and queues its top with the world; Free later takes it apart,
 * children first. An object's list of siblings is found through its parent or scene, so code that
 * moves an object leaves the old list before it changes either.
 */
#include "engine/scene/component.h"

#include <boost/core/demangle.hpp>
#include <stdexcept>

namespace scrimo {

SceneObject::SceneObject(World& world, std::string objectName) : name(std::move(objectName)), world_(world) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Make(Scene& scene, SceneObject* parent, std::string objectName, Recipe recipe) {
    World& world = parent != nullptr ? parent->world_ : TheWorld();
    SceneObject& object = *world.objects_.emplace_back(new SceneObject(world, std::move(objectName)));
    object.indexInWorld_ = world.objects_.size() - 1;
    object.parent_ = parent;
    object.scene_ = parent != nullptr ? nullptr : &scene;
    object.isActive_ = parent == nullptr || parent->isActive_;
    // Made under a destroyed parent, an object is inactive and destroyed from the start. It needs
    // no place in the queue, as it is freed with that parent.
    object.isDestroyed_ = parent != nullptr && parent->isDestroyed_;
    object.Siblings().push_back(&object);
    object.recipe_ = std::move(recipe);
    ++world.structureVersion_;
    if (object.recipe_) {
        world.Build([&object] { object.recipe_(object); });
    }
    return object;
}

SceneObject& SceneObject::AddChild(std::string childName, Recipe recipe) {
    return Make(GetScene(), this, std::move(childName), std::move(recipe));
}

void SceneObject::Attach(std::unique_ptr<Component> component, const void* type, Overrides overrides) {
    component->object_ = this;
    component->serial_ = ++world_.lastSerial_;
    component->overrides_ = overrides;
    hasMoveWatchers_ |= overrides.moved;
    ++world_.structureVersion_;
    // The component is in its slot before the creation callbacks can run, so they can already find
    // it with Get.
    world_.Build([&] {
        world_.built_.emplace_back(component.get());
        components_.push_back({std::move(component), type});
    });
}

void SceneObject::SetLayer(Layer layer) {
    if (std::exchange(layer_, layer) != layer) {
        // The count is taken once: a component added by a callback is attached when the new layer
        // is already set, and needs no notice.
        for (std::size_t index = 0, count = components_.size(); index < count; ++index) {
            components_[index].component->OnLayerChanged();
        }
    }
}

void SceneObject::Deliver(const Message& message) {
    // Delivery ends as soon as a handler deactivates or destroys the object, and components added
    // on the way do not get this message.
    for (std::size_t index = 0, count = components_.size(); index < count && isActive_; ++index) {
        components_[index].component->OnMessage(message);
    }
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error("'" + Path() + "' has no " + boost::core::demangle(type.name()));
}

// Life

void SceneObject::SetActive(bool isActive) {
    if (std::exchange(isActiveSelf_, isActive) != isActive) {
        ++world_.structureVersion_;
        RefreshActive();
    }
}

void SceneObject::RefreshActive() {
    // All flags are settled before any callback runs, so a callback may switch objects again.
    std::vector<Component*> affected;
    SpreadActive(affected);
    if (!isActive_) {
        std::ranges::for_each(affected, &Component::StopRoutines);
    }
    std::ranges::for_each(affected, &Component::Refresh);
}

void SceneObject::SpreadActive(std::vector<Component*>& affected) {
    const bool isActive = isActiveSelf_ && !isDestroyed_ && (parent_ == nullptr || parent_->isActive_);
    // With this state unchanged, nothing below can have changed either. Switching off a child of
    // an inactive parent, for example, leaves isActive_ false as before, so no component is
    // refreshed.
    if (std::exchange(isActive_, isActive) == isActive) {
        return;
    }
    for (const Slot& slot : components_) {
        affected.push_back(slot.component.get());
    }
    for (SceneObject* child : children_) {
        child->SpreadActive(affected);
    }
}

void SceneObject::Destroy() {
    if (isDestroyed_) {
        return;
    }
    // The visit returns false to reach the whole subtree. Children destroyed earlier are skipped,
    // having been through this already.
    Search(true, [](SceneObject& object) {
        object.isDestroyed_ = true;
        for (const Slot& slot : object.components_) {
            slot.component->CancelCalls();
        }
        return false;
    });
    world_.destroyedObjects_.emplace_back(this);
    ++world_.structureVersion_;
    RefreshActive();
}

void SceneObject::DestroyAfter(float seconds) {
    // The call belongs to a component, so that a return to a pool cancels it like any other.
    struct Fuse final : Component {};
    GetOrAdd<Fuse>().After(seconds, [this] { Destroy(); });
}

void SceneObject::NotifyDestroyed() {
    for (std::size_t index = 0; index < components_.size(); ++index) { // NOLINT(modernize-loop-convert): it may grow
        components_[index].component->NotifyDestroyed();
    }
    for (SceneObject* child : std::vector(children_)) {
        child->NotifyDestroyed();
    }
}

void SceneObject::Free() {
    // Each child takes itself out of children_ through Siblings, which is what ends this loop.
    while (!children_.empty()) {
        children_.back()->Free();
    }
    while (!components_.empty()) {
        Free(*components_.back().component);
    }
    std::erase(Siblings(), this);
    ++world_.structureVersion_;

    auto& objects = world_.objects_;
    // The last object fills the gap, which keeps removal cheap. Freeing index 2 of 5 moves the
    // object at 4 to 2, corrects its index and shortens the list to 4. If this object is itself
    // the last, back is now null and is just popped. The local pointer keeps the object alive
    // until the list is in order again.
    const std::unique_ptr<SceneObject> self = std::exchange(objects[indexInWorld_], nullptr);
    if (objects.back()) {
        objects.back()->indexInWorld_ = indexInWorld_;
        objects[indexInWorld_] = std::move(objects.back());
    }
    objects.pop_back();
}

void SceneObject::Free(Component& component) {
    component.StopRoutines();
    component.CancelCalls();
    component.Expire();
    const auto slot = std::ranges::find(components_, &component, [](const Slot& each) { return each.component.get(); });
    // Moved out first, so the component's destructor runs at the end of this method, when
    // components_ no longer has a slot for it.
    const std::unique_ptr<Component> owned = std::move(slot->component);
    components_.erase(slot);
    ++world_.structureVersion_;
}

void SceneObject::KeepAcrossLoads() {
    SceneObject& root = Root();
    if (Scene* kept = world_.scenes.kept_.get(); root.scene_ != kept) {
        std::erase(root.Siblings(), &root);
        root.scene_ = kept;
        root.Siblings().push_back(&root);
    }
}

// Hierarchy

SceneObject& SceneObject::Root() { return parent_ != nullptr ? parent_->Root() : *this; }

Scene& SceneObject::GetScene() const { return parent_ != nullptr ? parent_->GetScene() : *scene_; }

bool SceneObject::IsHeld() const {
    const SceneObject* object = this;
    // The loop runs out only at an object that runs while held, which exempts everything under it.
    // If the root is reached without one, its scene decides.
    for (; !object->runsWhileHeld; object = object->parent_) {
        if (object->parent_ == nullptr) {
            return object->scene_->IsHeld();
        }
    }
    return false;
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return parent_ != nullptr ? parent_->children_ : scene_->roots_;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ != nullptr && parent_->IsWithin(ancestor));
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == parent_ || isDestroyed_) {
        return;
    }
    // A cycle would leave the walks up to the root, such as Path and GetScene, without an end.
    if (parent != nullptr && parent->IsWithin(*this)) {
        LogError("'{}' cannot be put under itself", Path());
        return;
    }
    // Taken before the links change, as all of it depends on the present parent. The matrix is
    // copied because Matrix returns a reference to a cache that is about to be recalculated.
    const Mat4 matrix = Matrix();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    Scene& scene = GetScene();

    std::erase(Siblings(), this);
    parent_ = parent;
    scene_ = parent != nullptr ? nullptr : &scene;
    Siblings().push_back(this);
    ++world_.structureVersion_;
    MarkMoved();

    if (keep == Keep::WorldPlacement) {
        SetPosition(matrix[3]);
        SetRotation(rotation);
        SetScale(scale);
    }
    if (parent != nullptr && parent->isDestroyed_) {
        Destroy();
    } else {
        RefreshActive();
    }
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    // Removed first, so the index counts among the remaining siblings: in A, B, C, D, moving A to
    // 2 gives B, C, A, D. A negative index becomes 0.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    ++world_.structureVersion_;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (SceneObject* child : children_) {
        // A live object passes over destroyed children, while a destroyed one finds those that
        // went with it. For "Arm/Hand" this compares "Arm" and hands "Hand" on to the first child
        // that matches; later children of that name are not tried.
        if (child->name == path.substr(0, slash) && child->isDestroyed_ == isDestroyed_) {
            return slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1));
        }
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view wanted) {
    return Search(true, [wanted](const SceneObject& object) { return object.name == wanted; });
}

SceneObject* SceneObject::Search(bool includeInactive, const std::function<bool(SceneObject&)>& visit) {
    // An object that is going can still search the children that go with it.
    const bool wasDestroyed = isDestroyed_;
    // The flag is read before the visit because the visit may set it, as the one in Destroy does.
    // Read afterwards, it would let in children that were destroyed earlier.
    if (visit(*this)) {
        return this;
    }
    for (std::size_t index = 0; index < children_.size(); ++index) { // NOLINT(modernize-loop-convert): it may grow
        SceneObject& child = *children_[index];
        // Looking at the child's own switch is enough, since a child that is off cuts off its
        // whole branch. The object where the search starts is visited whatever its switch.
        if ((includeInactive || child.isActiveSelf_) && (wasDestroyed || !child.isDestroyed_)) {
            if (SceneObject* found = child.Search(includeInactive, visit)) {
                return found;
            }
        }
    }
    return nullptr;
}

std::string SceneObject::Path() const { return parent_ != nullptr ? parent_->Path() + "/" + name : name; }

SceneObject* FindObject(std::string_view name) {
    return TheWorld().scenes.Search(false, [name](const SceneObject& object) { return object.name == name; });
}

SceneObject* FindTagged(std::string_view tag) {
    return TheWorld().scenes.Search(false, [tag](const SceneObject& object) { return object.tag == tag; });
}

std::vector<SceneObject*> FindAllTagged(std::string_view tag) {
    std::vector<SceneObject*> found;
    TheWorld().scenes.Search(false, [&](SceneObject& object) {
        if (object.tag == tag) {
            found.push_back(&object);
        }
        return false;
    });
    return found;
}

} // namespace scrimo
