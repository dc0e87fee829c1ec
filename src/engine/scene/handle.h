#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace scrimo {

/// Tells whether an entity still exists, at any time after it has gone.
class Lifetime {
public:
    Lifetime() = default;

    bool IsAlive() const { return slot_ != nullptr && *slot_ == generation_; }

private:
    friend class Entity;
    explicit Lifetime(std::uint64_t* slot) : slot_(slot), generation_(*slot) {}

    std::uint64_t* slot_ = nullptr; ///< Outlives every entity, and counts the entities that have used it.
    std::uint64_t generation_ = 0;
};

/// Anything that a handle can point at: scene objects, components, and whatever else listens to events.
class Entity {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    Lifetime Life() const { return life_; }

protected:
    /// Makes every handle read as none, ahead of the destructor.
    void Expire();

private:
    Lifetime life_;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);

/// A pointer to an entity that reads as none once its target has been destroyed. It is the only way to keep a
/// reference beyond a call. It converts from and to plain pointers, so it compares as they do. `T` may be a base
/// or an interface of the entity.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <std::derived_from<T> Target> Handle(Target& target) : target_(&target), life_(target.Life()) {}

    template <std::derived_from<T> Target>
    Handle(Target* target) : target_(target), life_(target != nullptr ? target->Life() : Lifetime{}) {}

    template <class Other>
    requires(!std::same_as<Other, T> && std::derived_from<Other, T>) Handle(const Handle<Other>& other)
        : target_(other.Get()), life_(other.life_) {}

    T* Get() const { return life_.IsAlive() ? target_ : nullptr; }
    operator T*() const { return Get(); }

    /// Following an empty handle is a bug, and throws `std::logic_error` rather than corrupt anything.
    T* operator->() const {
        if (!life_.IsAlive()) [[unlikely]] {
            ThrowEmptyHandle(typeid(T*));
        }
        return target_;
    }
    T& operator*() const { return *operator->(); }

private:
    template <class> friend class Handle;

    T* target_ = nullptr;
    Lifetime life_;
};

template <class T> Handle(T&) -> Handle<T>;
template <class T> Handle(T*) -> Handle<T>;

} // namespace scrimo
