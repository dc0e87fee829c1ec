#pragma once

namespace scrimo {

class TaskTypes;

// Each family of tasks has a source file of its own, and is known outside it only by the names that it adds.

void AddSelfConditions(TaskTypes& types);
void AddTargetConditions(TaskTypes& types);
void AddFinders(TaskTypes& types);
void AddCombos(TaskTypes& types);
void AddStrikes(TaskTypes& types);
void AddSkillActions(TaskTypes& types);
void AddCarrying(TaskTypes& types);
void AddApproaches(TaskTypes& types);
void AddEvasions(TaskTypes& types);
void AddRolls(TaskTypes& types);

} // namespace scrimo
