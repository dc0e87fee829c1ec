#pragma once

#include "engine/animation/clip.h"
#include "engine/animation/name_hash.h"
#include "engine/asset/asset_node.h"

#include <optional>

namespace scrimo {

/// What a file of assets/animation/ describes (docs/animation.md), shared by all animators that play it.
/// Its times are in frames.
struct StateMachine {
    struct Parameter {
        enum class Type { Float, Int, Bool, Trigger, Curve };

        std::string name;
        Type type = Type::Float;
        float start = 0;
        float buffer = 0; ///< For how long conditions still see a value that has gone back to 0.
    };

    struct Condition {
        enum class Test { Equal, NotEqual, Below, AtMost, Above, AtLeast, Tagged, NotTagged };

        Test test = Test::NotEqual;
        std::size_t parameter = 0;
        float value = 0;
        NameHash tag;
    };

    struct Transition {
        static constexpr float atEnd = -1;

        std::size_t target = 0;
        std::vector<Condition> conditions;
        float after = 0;           ///< The least time in the state, or `atEnd`.
        std::optional<float> fade; ///< The target's own unless given.
        bool mayRestart = false;   ///< Whether it applies while its target is already playing.
    };

    struct State {
        std::string fullName;
        NameHash name;
        NameHash shortName; ///< Without the layer.
        std::vector<NameHash> tags;
        Clip clip;
        float fade = 0;
        std::vector<Transition> transitions; ///< The first that applies is taken.
        std::vector<AssetNode> behaviours;   ///< The settings of each, under its name.
    };

    /// Reads assets/animation/NAME.yaml on first use. A mistake in it is an `AssetError`.
    static const StateMachine& Load(std::string_view name);

    /// By full or short name.
    std::optional<std::size_t> FindState(NameHash name) const;
    std::optional<std::size_t> FindParameter(NameHash name) const {
        const std::size_t mask = parameterSlots_.size() - 1;
        for (std::size_t slot = name.Value() & mask; parameterSlots_[slot].name; slot = (slot + 1) & mask) {
            if (parameterSlots_[slot].name == name) {
                return parameterSlots_[slot].parameter;
            }
        }
        return std::nullopt;
    }

    const std::vector<Parameter>& Parameters() const { return parameters_; }
    /// Also sorts them into the lists below.
    void SetParameters(std::vector<Parameter> parameters);

    std::shared_ptr<const Rig> rig;
    std::vector<State> states;
    std::vector<Transition> interruptions; ///< From any state, ahead of the state's own.
    std::size_t start = 0;
    std::optional<std::size_t> mirror; ///< The parameter that mirrors the pose.
    std::vector<std::size_t> curveParameters;
    std::vector<std::size_t> bufferedParameters;

private:
    struct Slot {
        NameHash name;
        std::size_t parameter = 0;
    };

    std::vector<Parameter> parameters_;
    std::vector<Slot> parameterSlots_{1}; ///< A hash table, mostly empty, whose size is a power of two.
};

void ReadAsset(const AssetNode& file, StateMachine& machine);

} // namespace scrimo
