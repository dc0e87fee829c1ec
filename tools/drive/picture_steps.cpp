/*
 * Draws the world as it stands and saves the picture as a PNG.
 */
#include "drive/steps.h"

#include "engine/render/display.h"

namespace scrimo::drive {

void SaveShot(Driver& driver, Arguments& arguments) {
    const std::string file = arguments.Word("the file");
    World& world = driver.GetWorld();
    try {
        Display* display = world.Find<Display>();
        // A world without a display gets an offscreen one, which later shots find and use again.
        // No window is needed.
        if (display == nullptr) {
            display = &world.Provide(std::make_shared<Display>(DisplayOptions{.offscreen = true}));
        }
        display->Draw(world);
        SavePng(display->Capture(), file);
    } catch (const std::runtime_error& error) {
        throw StepError(error.what());
    }
}

} // namespace scrimo::drive
