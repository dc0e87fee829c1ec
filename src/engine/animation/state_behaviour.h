#pragma once

#include "engine/animation/name_hash.h"
#include "engine/asset/asset_node.h"

#include <functional>
#include <map>

namespace scrimo {

class Animator;

/// A state as an animator is playing it, or none.
struct StateInfo {
    NameHash name; ///< Of the full path, such as "Base Layer.Idle".
    /// 1 after one play of the clip; it grows on while the state loops or holds.
    float normalizedTime = 0;
    std::span<const NameHash> tags;

    explicit operator bool() const { return bool(name); }
    bool IsName(NameHash fullName) const { return name == fullName; }
    bool IsTag(NameHash tag) const { return std::ranges::find(tags, tag) != tags.end(); }
};

/// Code that a state carries. Each animator has its own instance for each state.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    /// Comes before the exit from the state that was playing.
    virtual void OnEnter(Animator& /*animator*/, const StateInfo& /*state*/) {}
    /// On each later pass.
    virtual void OnUpdate(Animator& /*animator*/, const StateInfo& /*state*/) {}
    virtual void OnExit(Animator& /*animator*/, const StateInfo& /*state*/) {}
};

/// The behaviours that state machines may name. There is one per world.
class StateBehaviours {
public:
    /// `T` is made from its settings when it has such a constructor; otherwise it may be given none.
    template <class T> void Register(std::string name) {
        makers_[std::move(name)] = [](const AssetNode& settings) -> std::unique_ptr<StateBehaviour> {
            if constexpr (std::is_constructible_v<T, const AssetNode&>) {
                return std::make_unique<T>(settings);
            } else {
                settings.AllowKeys({});
                return std::make_unique<T>();
            }
        };
    }

    /// Makes the behaviour under whose name the settings stand.
    std::unique_ptr<StateBehaviour> Make(const AssetNode& settings) const {
        const auto maker = makers_.find(settings.Key());
        if (maker == makers_.end()) {
            settings.Fail("there is no behaviour '" + settings.Key() + "'");
        }
        return maker->second(settings);
    }

private:
    std::map<std::string, std::function<std::unique_ptr<StateBehaviour>(const AssetNode&)>> makers_;
};

} // namespace scrimo
