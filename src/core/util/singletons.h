#pragma once

#include "engine/asset/assets.h"
#include "engine/scene/component.h"

#include <boost/core/type_name.hpp>

namespace scrimo {

/// The name of a type without its namespaces.
template <class T> std::string SimpleTypeName() {
    const std::string name = boost::core::type_name<T>();
    return name.substr(name.rfind(':') + 1);
}

/// A component of which the world has one: the first to be created or found, or else one made on the spot.
template <class T> class SceneSingleton : public Component {
public:
    static T& Instance() {
        Handle<T>& instance = PerWorld<Slot>().m_Instance;
        if (!instance) {
            instance = FindFirst<T>();
            if (!instance) {
                LogWarning("No instance of {}, a temporary one is created.", SimpleTypeName<T>());
                instance = CreateObject("Temp Instance of " + SimpleTypeName<T>()).template Add<T>();
            }
            instance->Init();
        }
        return *instance;
    }

    /// Called when this component becomes the instance.
    virtual void Init() {}

    void OnCreate() override {
        if (Handle<T>& instance = PerWorld<Slot>().m_Instance; !instance) {
            instance = static_cast<T&>(*this);
            Init();
        }
    }

    void OnQuit() override { PerWorld<Slot>().m_Instance = nullptr; }

private:
    struct Slot {
        Handle<T> m_Instance;
    };
};

/// A component of which the world keeps one across scene loads. Any later one destroys its own object.
template <class T> class PersistentSingleton : public Component {
public:
    /// Made on first use when no scene has brought one.
    static T& Instance() {
        Handle<T>& instance = PerWorld<Slot>().instance;
        if (!instance) {
            instance = CreateObject(SimpleTypeName<T>() + " (Auto Created)").template Add<T>();
        }
        return *instance;
    }

    /// Null when there is none yet.
    static T* Existing() { return PerWorld<Slot>().instance; }

    void OnCreate() override {
        Handle<T>& instance = PerWorld<Slot>().instance;
        if (instance && instance != this) {
            Object().Destroy();
            return;
        }
        instance = static_cast<T&>(*this);
        Object().KeepAcrossLoads();
    }

private:
    struct Slot {
        Handle<T> instance;
    };
};

/// A data table, read from the file of its type's name in assets/tables. Each world has a copy of its own.
template <class T> class AssetSingleton {
public:
    static std::string FileName() { return SimpleTypeName<T>(); }
    static std::string ResourcePath() { return "tables/" + FileName() + ".yaml"; }

    static T& Instance() {
        std::optional<T>& table = PerWorld<Slot>().cachedInstance;
        if (!table) [[unlikely]] {
            if (AssetExists(ResourcePath())) {
                table = LoadAsset<T>(ResourcePath());
            } else {
                LogWarning("No instance of {} found, using default values", FileName());
                table.emplace().OnCreate();
            }
        }
        return *table;
    }

    /// A table may hide this with its own, to fill itself when it has no file.
    void OnCreate() {}

private:
    struct Slot {
        std::optional<T> cachedInstance;
    };
};

} // namespace scrimo
