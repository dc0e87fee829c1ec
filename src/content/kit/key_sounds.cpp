#include "content/kit/key_sounds.h"

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/ui/ui_events.h"

namespace scrimo::kit {

void KeySounds::OnFrame() {
    const Focus& focus = PerWorld<UiEvents>().focus;
    const Control* previous = std::exchange(selected, focus.Selected());
    if (!focus.IsShown()) {
        return;
    }
    const auto& input = PerWorld<Input>();
    if (input.Navigation() != MenuStep::None && previous != selected.Get()) {
        PlaySound("sfx_select");
    }
    // A button clicks however it is pressed, but a toggle only under the pointer.
    if (input.Pressed("Submit") && selected->Get<Toggle>() != nullptr) {
        PlaySound("sfx_clickBeep");
    }
}

} // namespace scrimo::kit
