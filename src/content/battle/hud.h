#pragma once

#include "content/kit/theme.h"

namespace scrimo {

class BaseGameLogic;
class LeftRightHud;

/// Blue for the player's team, red for every other.
inline kit::Tone TeamTone(int team) { return team == 0 ? kit::Tone::Sky : kit::Tone::Coral; }

/// Puts the fighters' cards along the top of the screen, and gives the logic its templates for cards, name tags,
/// guard gauges and team markers.
LeftRightHud& AddFighterHud(SceneObject& screen, BaseGameLogic& logic);

/// Big words that spring up in the middle of the screen and fade.
class Announcer final : public Component {
public:
    Handle<Label> label;

    /// Takes the place of what it is saying, and of what it was about to say.
    void Say(std::string words, std::string_view sound);

private:
    Routine Play();
};

Announcer& AddAnnouncer(SceneObject& screen);

} // namespace scrimo
