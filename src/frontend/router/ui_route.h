#pragma once

#include "engine/time/tween.h"
#include "engine/ui/canvas.h"

namespace scrimo {

using StringEvent = Event<const std::string&>;

struct UIFadeModel {
    float from = 0;
    float to = 1;
    float duration = 1;
    float delay = 0;
};

/// Beside a route, it makes the screen fade in and out.
class UIFader final : public Component {
public:
    UIFadeModel fadeOpen{.from = 0, .to = 1};
    UIFadeModel fadeClose{.from = 1, .to = 0};
};

/// A screen that the router shows and hides. Its object is named by its full path, such as "/play/arcade".
class UIRoute final : public Component {
public:
    /// Raised at the end of the frame of every `Open`, when all screens of the path are in place.
    StringEvent onPayload;

    const std::string& Path() const { return Name(); }
    const std::string& Payload() const { return _payload; }

    /// Also calls off a close that is still fading.
    void Open(std::string payload);
    /// The screen takes no more touches from now on, although it may take a while to fade.
    void Close();
    /// Without a fade.
    void Hide();
    /// A screen that is fading out is no longer open.
    bool IsOpen() const { return isOpen && Object().IsActiveSelf(); }

    void OnDisable() override;

private:
    CanvasGroup& Group() const { return Object().GetOrAdd<CanvasGroup>(); }
    void SetTouchable(bool isTouchable) const;
    void Fade(const UIFadeModel& fade);
    Routine ToInvokePlayload();
    Routine ToClose();

    std::string _payload;
    Handle<UIFader> uiFader;
    bool isOpen = false;
    Tween fading;
    RoutineHandle closing;
};

/// Shows a short message over everything else.
class UIMessageBox final : public Component {
public:
    void Open(std::string message);
    /// Plays the tween "Close", if there is one, before it hides.
    void Close();
    void ToClose();

private:
    RoutineHandle closing;
};

} // namespace scrimo
