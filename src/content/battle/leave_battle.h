#pragma once

#include "engine/scene/component.h"

namespace scrimo {

class Button;
class Label;

/// The way out of a battle: a small button, or the back key, and then a question.
class LeaveBattle final : public Component {
public:
    Handle<SceneObject> question;
    Handle<Button> stay;   ///< Selected when keys or a gamepad ask the question, so that their first step moves.
    Handle<Label> heading; ///< These three are for a scene that has other words for it.
    Handle<Label> warning;
    Handle<Label> stayCaption;
    Event<> eventLeave;

    void OnFrame() override;
};

/// The button goes on `hud`, where keys do not select it; the question gets a screen of its own.
LeaveBattle& AddLeaveBattle(Scene& scene, SceneObject& hud);

} // namespace scrimo
