/*
 * Builds the table of fighter task types on first use, by passing it through each family's Add
 * function, and then shares that one table.
 */
#include "ai/fighter_tasks.h"

#include "ai/tasks/families.h"

namespace scrimo {

const TaskTypes& FighterTasks() {
    static const TaskTypes all = [] {
        TaskTypes types;
        for (const auto add : {AddSelfConditions, AddTargetConditions, AddFinders, AddCombos, AddStrikes,
                               AddSkillActions, AddCarrying, AddApproaches, AddEvasions, AddRolls}) {
            add(types);
        }
        return types;
    }();
    return all;
}

} // namespace scrimo
