#pragma once

#include "engine/ui/control.h"

namespace scrimo::kit {

/// Makes menus heard by those who work them with keys or a gamepad. One serves all screens.
class KeySounds final : public Component {
public:
    void OnFrame() override;

private:
    Handle<Control> selected;
};

} // namespace scrimo::kit
