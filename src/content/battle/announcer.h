#pragma once

#include "engine/scene/component.h"

namespace scrimo {

class Label;

/// Big words that spring up in the middle of the screen and fade.
class Announcer final : public Component {
public:
    Handle<Label> label;

    /// Takes the place of what it is saying, and of what it was about to say.
    void Say(std::string words, std::string_view sound);
    /// Puts away what it is saying, once the moment for it has passed.
    void Hush();

private:
    Routine Play();
};

Announcer& AddAnnouncer(SceneObject& screen);

} // namespace scrimo
