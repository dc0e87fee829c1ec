#pragma once

#include "engine/ui/label.h"

namespace scrimo {

/// The offer to go on with a lost arcade run for a video. It counts down from the moment it is shown.
class PanelContinue final : public Component {
public:
    int start = 9;
    int end = 0;
    int cur = start;
    Handle<Label> textNum;
    Handle<SceneObject> continueButton; ///< Shown only when a video is ready.

    Event<> eventStart;
    Event<> eventContinue; ///< After the video, however that ended.
    Event<> eventEnd;      ///< The time has run out, or the player has given up.

    void ContinueWithAds();
    void End();
    void Stop();

    void OnEnable() override;

private:
    Routine CountDown();

    RoutineHandle countdown;
};

} // namespace scrimo
