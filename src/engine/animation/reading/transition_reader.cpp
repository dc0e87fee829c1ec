/*
 * Turns the nested notation for transitions into a flat list, in the order written, which matters
 * because the first transition that applies is taken. ReadTransitions starts ReadList with a blank
 * group. ReadList sends names to ReadNamedList and maps to ReadEntry, and both come back to
 * ReadList for what they contain, handing down the settings gathered so far. State and parameter
 * names become indices into the machine, so its states and parameters must already be in their
 * final order.
 */
#include "engine/animation/reading/transition_reader.h"

#include "engine/asset/parse_number.h"

#include <fmt/core.h>
#include <map>

namespace scrimo {
namespace {

using Condition = StateMachine::Condition;
using Test = Condition::Test;
using Transition = StateMachine::Transition;

// Removes the prefix from the front of the text if it is there, and tells whether it was.
// Otherwise the text stays as it is.
bool Consume(std::string& text, std::string_view prefix) {
    const bool isThere = text.starts_with(prefix);
    text.erase(0, isThere ? prefix.size() : 0);
    return isThere;
}

class TransitionReader {
public:
    TransitionReader(const MachineSource& source, const StateMachine& machine) : source_(source), machine_(machine) {}

    void ReadList(std::span<const AssetNode> items, const Transition& group, int depth) {
        for (const AssetNode& item : items) {
            if (item.IsScalar()) {
                ReadNamedList(item, group, depth);
            } else {
                ReadEntry(item, group, depth);
            }
        }
    }

    std::vector<Transition> transitions;

private:
    void ReadNamedList(const AssetNode& name, const Transition& group, int depth) {
        // Lists may name one another, so the depth grows by one for each name followed; this check
        // ends a loop.
        CheckNesting(name, depth);
        const std::vector<AssetNode> definitions = source_.Definitions("exits", name.Text());
        if (definitions.empty()) {
            name.Fail(fmt::format("there are no exits called '{}'", name.Text()));
        }
        // Definitions come in file order, so the last is that of the including file. It replaces
        // the earlier ones instead of adding to them.
        ReadList(definitions.back().Items(), group, depth + 1);
    }

    // `transition` is a copy of the group's settings, so changes made here reach this entry and
    // its members but not its siblings. Conditions add up, while `after`, `fade` and `again`
    // replace what the group gave. A group with "when: armed" and a member with "when: speed > 1"
    // give one transition with both conditions.
    void ReadEntry(const AssetNode& entry, Transition transition, int depth) {
        entry.AllowKeys({"to", "then", "when", "after", "fade", "again"});
        if (const AssetNode when = entry["when"]) {
            for (const std::string& clause : SplitAt(when.Text(), " and ")) {
                transition.conditions.push_back(ReadCondition(clause, when));
            }
        }
        if (const AssetNode after = entry["after"]) {
            transition.after = after.Text() == "end" ? Transition::atEnd : after.As<float>();
        }
        if (const AssetNode fade = entry["fade"]) {
            transition.fade = fade.As<float>();
        }
        transition.mayRestart = entry["again"].Or(transition.mayRestart);

        if (const AssetNode members = entry["then"]) {
            // The depth stays the same, because members are written out in place and cannot lead
            // back to themselves; only names can.
            ReadList(members.Items(), transition, depth);
        } else {
            // Without `to`, the absent node makes ReadStateName fail with a message that the key
            // is missing.
            transition.target = ReadStateName(entry["to"], machine_);
            transitions.push_back(std::move(transition));
        }
    }

    /// "NAME", "not NAME", "NAME > 1" and the like, "in TAG" or "not in TAG".
    Condition ReadCondition(std::string clause, const AssetNode& where) const {
        // The spaces are part of each sign, so " > " is not found inside " >= " and the order in
        // which the signs are tried does not matter. "speed >= 2" splits into "speed" and "2" and
        // becomes AtLeast with the value 2.
        static const std::map<std::string_view, Test> comparisons{{" == ", Test::Equal}, {" != ", Test::NotEqual},
                                                                  {" < ", Test::Below},  {" <= ", Test::AtMost},
                                                                  {" > ", Test::Above},  {" >= ", Test::AtLeast}};
        for (const auto& [sign, test] : comparisons) {
            if (const auto sides = SplitAt(clause, sign); sides.size() == 2) {
                return {.test = test,
                        .parameter = ReadParameterName(sides[0], where, machine_),
                        .value = ReadNumber(sides[1], where)};
            }
        }
        // "not " has to go first, so that "not in air" leaves "in air" and then "air", giving
        // NotTagged.
        const bool isDenied = Consume(clause, "not ");
        if (Consume(clause, "in ")) {
            return {.test = isDenied ? Test::NotTagged : Test::Tagged, .tag = ReadTag(clause, where)};
        }
        // The value stays 0, so a bare name holds while the parameter is not 0, and "not NAME"
        // while it is 0.
        return {.test = isDenied ? Test::Equal : Test::NotEqual,
                .parameter = ReadParameterName(clause, where, machine_)};
    }

    static float ReadNumber(const std::string& text, const AssetNode& where) {
        const auto number = ParseNumber<float>(text);
        if (!number) {
            where.Fail(fmt::format("'{}' is not a number", text));
        }
        return *number;
    }

    // Rejects a tag that nothing carries, since a misspelt one would otherwise just never match.
    // States hold their tags as hashes, whereas patterns are still asset nodes whose tags are
    // compared as text.
    NameHash ReadTag(const std::string& name, const AssetNode& where) const {
        const auto carries = [&](const AssetNode& definition) {
            return std::ranges::count(definition["tags"].As<std::vector<std::string>>(), name) > 0;
        };
        const auto isCarried = [tag = NameHash(name)](const StateMachine::State& state) {
            return std::ranges::count(state.tags, tag) > 0;
        };
        if (std::ranges::none_of(machine_.states, isCarried) &&
            std::ranges::none_of(source_.Names("patterns"), carries)) {
            where.Fail(fmt::format("nothing is tagged '{}'", name));
        }
        return name;
    }

    const MachineSource& source_;
    const StateMachine& machine_;
};

} // namespace

std::vector<Transition> ReadTransitions(std::span<const AssetNode> items, const MachineSource& source,
                                        const StateMachine& machine) {
    TransitionReader reader(source, machine);
    reader.ReadList(items, {}, 0);
    // A member of a local object is not moved from by itself on return, so without the move the
    // list would be copied.
    return std::move(reader.transitions);
}

std::size_t ReadStateName(const AssetNode& node, const StateMachine& machine) {
    const auto state = machine.FindState(node.Text());
    if (!state) {
        node.Fail(fmt::format("there is no state '{}'", node.Text()));
    }
    return *state;
}

std::size_t ReadParameterName(const std::string& name, const AssetNode& node, const StateMachine& machine) {
    const auto parameter = machine.FindParameter(name);
    if (!parameter) {
        node.Fail(fmt::format("there is no parameter '{}'", name));
    }
    return *parameter;
}

} // namespace scrimo
