#pragma once

#include "engine/asset/asset_node.h"
#include "engine/behaviour/task.h"

#include <map>
#include <variant>

namespace scrimo {

using TreeVariable = std::variant<SharedObject, Shared<float>, Shared<int>, Shared<std::string>>;
using TreeVariables = std::map<std::string, TreeVariable, std::less<>>;

/// What "$name" means at one place of a tree: a parameter of the subtree around it, or else a variable.
class TreeScope {
public:
    /// A value as written, with the scope that it was written in.
    struct Value {
        AssetNode node;
        const TreeScope* scope = nullptr;
    };

    explicit TreeScope(const TreeVariables& variables) : variables_(variables) {}

    void Define(const std::string& parameter, Value value) { parameters_[parameter] = std::move(value); }
    /// Replaces a parameter by what was passed for it.
    Value Resolve(const AssetNode& node) const;
    /// The variable that a resolved value names; null when it is a constant.
    const TreeVariable* VariableNamedBy(const AssetNode& node) const;
    const TreeVariables& Variables() const { return variables_; }

    template <class T> T Constant(const AssetNode& node) const {
        const AssetNode value = Resolve(node).node;
        if (VariableNamedBy(value) != nullptr) {
            value.Fail("a constant is needed in place of the variable '" + value.Text() + "'");
        }
        return value.As<T>();
    }

    template <class T> void Bind(const AssetNode& node, Shared<T>& field) const {
        const AssetNode value = Resolve(node).node;
        if (const TreeVariable* variable = VariableNamedBy(value)) {
            if (!std::holds_alternative<Shared<T>>(*variable)) {
                value.Fail("the variable '" + value.Text() + "' is of the wrong kind");
            }
            field = std::get<Shared<T>>(*variable);
        } else if constexpr (std::same_as<Shared<T>, SharedObject>) {
            value.Fail("an object can only be given as a variable");
        } else {
            *field = value.As<T>();
        }
    }

private:
    const TreeVariables& variables_;
    std::map<std::string, Value, std::less<>> parameters_;
};

/// Fills the fields of a task from its node in a tree. A field that the node does not mention keeps its default.
class TaskSettings {
public:
    TaskSettings(const AssetNode& map, const TreeScope& scope) : fields_(map), scope_(scope) {}

    template <class T> TaskSettings& Field(std::string_view name, T& field) {
        if (const AssetNode node = fields_.Take(name)) {
            field = scope_.Constant<T>(node);
        }
        return *this;
    }

    /// Unless the node says otherwise, a shared field is bound to the tree's variable of the same name, if any.
    template <class T> TaskSettings& Field(std::string_view name, Shared<T>& field) {
        if (const AssetNode node = fields_.Take(name)) {
            scope_.Bind(node, field);
        } else if (const auto found = scope_.Variables().find(name);
                   found != scope_.Variables().end() && std::holds_alternative<Shared<T>>(found->second)) {
            field = std::get<Shared<T>>(found->second);
        }
        return *this;
    }

    /// Fails at the first setting that the task does not have.
    void Finish() const { fields_.Finish(); }

private:
    AssetFields fields_;
    const TreeScope& scope_;
};

/// The tasks that a tree may name.
class TaskTypes {
public:
    struct Type {
        Task::Kind kind;
        std::unique_ptr<Task> (*make)();
    };

    template <class T> void AddAction(const std::string& name) { types_[name] = {Task::Kind::Action, Make<T>}; }
    template <class T> void AddCondition(const std::string& name) { types_[name] = {Task::Kind::Condition, Make<T>}; }

    const Type* Find(std::string_view name) const {
        const auto found = types_.find(name);
        return found != types_.end() ? &found->second : nullptr;
    }

private:
    template <class T> static std::unique_ptr<Task> Make() { return std::make_unique<T>(); }

    std::map<std::string, Type, std::less<>> types_;
};

} // namespace scrimo
