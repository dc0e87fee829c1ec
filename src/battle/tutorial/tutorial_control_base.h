#pragma once

#include "engine/scene/component.h"

namespace scrimo {

class Label;

enum class TutorialControlState { InActive, Running, Fail, Success };

/// One lesson. It watches the fight until its goals are met, and then waits for the player to close it.
class TutorialControlBase : public Component {
public:
    bool startWhenAwake = true;
    TutorialControlState state = TutorialControlState::InActive;
    Event<> eventTutorialStart;
    Event<> eventTutorialComplete;

    void StartTutorial();
    /// Skips the rest of it, which counts as a success.
    void StopTutorial();
    /// Clears it away and switches its object off, so that the next lesson may begin.
    void CloseTutorial();
    static void StrikeText(Label& label);

    void OnCreate() override;

protected:
    /// Ends when the goals are met.
    virtual Routine TutorialRunning() = 0;
    virtual void OnTutorialEnd() {}
    virtual void OnTutorialClose() {}

private:
    Routine Process();
    void Complete();

    RoutineHandle ctProcess;
    RoutineHandle ctRunning; ///< The lesson's own routine, for which the process waits.
};

/// Tells when something with a certain tag enters the trigger on its object.
class TriggerEvent final : public Component {
public:
    Event<> eventEnterTrigger;
    std::string enterTag;
    bool isActive = true;

    void Disable() { isActive = false; }

    void OnTriggerEnter(Collider& other) override;
};

} // namespace scrimo
