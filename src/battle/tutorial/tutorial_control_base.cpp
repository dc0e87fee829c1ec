/*
 * Takes a lesson from its start through its running routine to completion and closing, with hooks
 * for the derived lessons. Finishing and being stopped both end in Complete, so listeners get the
 * same event either way.
 */
#include "battle/tutorial/tutorial_control_base.h"

#include "engine/physics/collider.h"
#include "engine/ui/label.h"

namespace scrimo {

void TutorialControlBase::OnCreate() {
    if (startWhenAwake) {
        StartTutorial();
    }
}

void TutorialControlBase::StartTutorial() {
    eventTutorialStart.Raise();
    state = TutorialControlState::Running;
    ctProcess = Start(Process());
}

Routine TutorialControlBase::Process() {
    // Kept in a handle of its own, because StopTutorial has to stop the inner routine as well as
    // the outer one.
    ctRunning = Start(TutorialRunning());
    co_await ctRunning;
    Complete();
}

void TutorialControlBase::StopTutorial() {
    LogInfo("stop tutorial call");
    // The outer routine goes first, so nothing is left waiting that could call Complete a second
    // time.
    ctProcess.Stop();
    ctRunning.Stop();
    Complete();
}

void TutorialControlBase::Complete() {
    // Set before the hook and the event, whose handlers may ask whether the lesson is still
    // running.
    state = TutorialControlState::Success;
    OnTutorialEnd();
    eventTutorialComplete.Raise();
}

void TutorialControlBase::CloseTutorial() {
    OnTutorialClose();
    Object().SetActive(false);
}

void TutorialControlBase::StrikeText(Label& label) { label.SetText("<s>" + label.Text() + "</s>"); }

void TriggerEvent::OnTriggerEnter(Collider& other) {
    if (isActive && other.Object().tag == enterTag) {
        eventEnterTrigger.Raise();
    }
}

} // namespace scrimo
