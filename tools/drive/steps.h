/*
 * Gives all steps one signature, so that a caller can find one by name, test it for null and call
 * it with the driver and its arguments.
 */
#pragma once

#include "drive/driver.h"

namespace scrimo::drive {

using Step = void (*)(Driver&, Arguments&);

/// Null when there is none of that name.
Step FindStep(std::string_view name);

// key_steps.cpp
void PressKey(Driver& driver, Arguments& arguments);
void HoldKey(Driver& driver, Arguments& arguments);
void ReleaseKey(Driver& driver, Arguments& arguments);
void TypeText(Driver& driver, Arguments& arguments);

// pad_steps.cpp
void WorkPad(Driver& driver, Arguments& arguments);

// pointer_steps.cpp
void Tap(Driver& driver, Arguments& arguments);
void RunMonkey(Driver& driver, Arguments& arguments);
// Not a step but the condition behind `until text`, which may be called many times in one wait.
bool IsTextVisible(const std::string& text);

// picture_steps.cpp
void SaveShot(Driver& driver, Arguments& arguments);

// state_steps.cpp
void PrintState(Driver& driver, Arguments& arguments);
void Expect(Driver& driver, Arguments& arguments);

} // namespace scrimo::drive
