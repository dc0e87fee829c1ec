#pragma once

#include "frontend/widgets/animator_events.h"

#include <any>
#include <boost/describe/enum.hpp>

/// Widgets whose life is played by an animator: the widget asks for a state, and hears when the animation gets there.
namespace scrimo::WSM {

enum class WidgetState { INIT, ENTER, UPDATE, EXIT, READY_TO_DIE, IN_ACTIVE };
BOOST_DESCRIBE_ENUM(WidgetState, INIT, ENTER, UPDATE, EXIT, READY_TO_DIE, IN_ACTIVE)

/// Its animator has the integer "targetState" and one state for each value, named "INIT_0" to "IN_ACTIVE_5".
class AbstractWidget : public Component {
public:
    Handle<Animator> widgetAnimator; ///< By default the one on its object.

    WidgetState targetState = WidgetState::INIT;  ///< Asked for last.
    WidgetState currentState = WidgetState::INIT; ///< Entered last.
    std::any model;
    bool isInit = false;

    void ChangeState(WidgetState state);
    void InitModel(std::any inModel);
    /// Only from UPDATE.
    void Close();
    /// These two only from READY_TO_DIE.
    void ReEnter() { Revive(WidgetState::ENTER, "ReEnter"); }
    void ReInit() { Revive(WidgetState::INIT, "ReInit"); }
    /// Moves it out of sight, where its animation goes on.
    void Hide();
    void UnHide() const { Object().SetPosition(currentPos); }

    virtual void InitModelProcess(const std::any& inModel) = 0;
    virtual void ReSyncModel(const std::any& /*inModel*/) {}

    // A widget that overrides an enter hook calls it too.
    virtual void StateInitEnter();
    virtual void StateInitUpdate() {}
    virtual void StateInitExit() {}
    virtual void StateEnterEnter() { currentState = WidgetState::ENTER; }
    virtual void StateEnterUpdate() {}
    virtual void StateEnterExit() {}
    virtual void StateUpdateEnter() { currentState = WidgetState::UPDATE; }
    virtual void StateUpdateUpdate() {}
    virtual void StateUpdateExit() {}
    virtual void StateExitEnter() { currentState = WidgetState::EXIT; }
    virtual void StateExitUpdate() {}
    virtual void StateExitExit() {}
    virtual void StateReady2DieEnter() { currentState = WidgetState::READY_TO_DIE; }
    virtual void StateReady2DieUpdate() {}
    virtual void StateReady2DieExit() {}
    virtual void StateInActiveEnter() { currentState = WidgetState::IN_ACTIVE; }
    virtual void StateInActiveUpdate() {}
    virtual void StateInActiveExit() {}

private:
    void Revive(WidgetState state, std::string_view operation);

    Vec3 currentPos;
};

/// Calls a widget's hooks as its animator moves.
class WidgetStateControl final : public Component {
public:
    Handle<SampleAnimatorEventHandler> mEvent;
    Handle<AbstractWidget> widget;

    void OnStart() override;
    void OnFrame() override;
};

} // namespace scrimo::WSM
