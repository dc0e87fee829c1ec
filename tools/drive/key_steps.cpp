/*
 * Turns script steps into key and text events, posted to the world's input. Pressing and typing
 * also run frames, whereas holding and releasing only post, so several keys can change before the
 * same frame.
 */
#include "drive/steps.h"
#include "engine/input/input.h"
#include "engine/input/input_names.h"

namespace scrimo::drive {
namespace {

std::string ReadKey(Arguments& arguments) {
    // The name of a key may hold blanks, with or without quotes.
    std::string name = arguments.Word("the key");
    // Uses up the rest of the line, so a key must come last. The words Left and Shift become "Left
    // Shift".
    while (!arguments.IsEmpty()) {
        name += ' ' + arguments.Word("the key");
    }
    if (const auto key = KeyName(name)) {
        return *key;
    }
    throw StepError(fmt::format("there is no key '{}'", name));
}

void Post(Driver& driver, InputEvent event) { driver.GetWorld().Get<Input>().Post(std::move(event)); }

} // namespace

void PressKey(Driver& driver, Arguments& arguments) {
    const std::string key = ReadKey(arguments);
    // Down and up get a frame each, so the game can see the key held in between.
    for (const bool down : {true, false}) {
        Post(driver, KeyEvent{key, down});
        driver.GetWorld().Step();
    }
}

void HoldKey(Driver& driver, Arguments& arguments) { Post(driver, KeyEvent{ReadKey(arguments), true}); }

void ReleaseKey(Driver& driver, Arguments& arguments) { Post(driver, KeyEvent{ReadKey(arguments), false}); }

void TypeText(Driver& driver, Arguments& arguments) {
    Post(driver, TextEvent{arguments.Word("the text")});
    driver.GetWorld().Step();
}

} // namespace scrimo::drive
