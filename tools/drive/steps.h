#pragma once

#include "drive/driver.h"

namespace scrimo::drive {

using Step = void (*)(Driver&, Arguments&);

/// Null when there is none of that name.
Step FindStep(std::string_view name);

// state_steps.cpp
void PrintState(Driver& driver, Arguments& arguments);
void Expect(Driver& driver, Arguments& arguments);

} // namespace scrimo::drive
