/*
 * A widget's life runs in a loop through its animator. `ChangeState` only writes the wanted state
 * into an animator parameter; when the animator gets there, `WidgetStateControl` calls the enter
 * hook, and that hook sets `currentState`. Until then the widget still counts as being in the old
 * state, and gets that state's update hook.
 */
#include "frontend/widgets/abstract_widget.h"

#include "core/records/enums.h"

namespace scrimo::WSM {
namespace {

using Widget = AbstractWidget;
using Hook = void (Widget::*)();

// The hooks are pointers to virtual methods, so a derived widget's override is the one that runs.
// The table is indexed by the enum's value, so a new state needs its row at the same place.
struct StateHooks {
    NameHash name;
    Hook enter;
    Hook update;
    Hook exit;
};

/// In the order of `WidgetState`.
constexpr StateHooks states[] = {
    {"Base Layer.INIT_0", &Widget::StateInitEnter, &Widget::StateInitUpdate, &Widget::StateInitExit},
    {"Base Layer.ENTER_1", &Widget::StateEnterEnter, &Widget::StateEnterUpdate, &Widget::StateEnterExit},
    {"Base Layer.UPDATE_2", &Widget::StateUpdateEnter, &Widget::StateUpdateUpdate, &Widget::StateUpdateExit},
    {"Base Layer.EXIT_3", &Widget::StateExitEnter, &Widget::StateExitUpdate, &Widget::StateExitExit},
    {"Base Layer.READY_TO_DIE_4", &Widget::StateReady2DieEnter, &Widget::StateReady2DieUpdate,
     &Widget::StateReady2DieExit},
    {"Base Layer.IN_ACTIVE_5", &Widget::StateInActiveEnter, &Widget::StateInActiveUpdate, &Widget::StateInActiveExit},
};

void Call(Widget* widget, Hook hook) {
    if (widget != nullptr) {
        (widget->*hook)();
    }
}

} // namespace

void AbstractWidget::ChangeState(WidgetState state) {
    if (!widgetAnimator) {
        widgetAnimator = Require<Animator>();
    }
    targetState = state;
    widgetAnimator->SetInt("targetState", static_cast<int>(state));
}

void AbstractWidget::InitModel(std::any inModel) {
    // The flag must be set before the animator enters INIT, where `StateInitEnter` looks at it.
    isInit = true;
    model = std::move(inModel);
    InitModelProcess(model);
}

void AbstractWidget::Close() {
    // In any other state the request is dropped without a log, so closing again during EXIT does
    // nothing.
    if (currentState == WidgetState::UPDATE) {
        ChangeState(WidgetState::EXIT);
    }
}

void AbstractWidget::Revive(WidgetState state, std::string_view operation) {
    if (currentState == WidgetState::READY_TO_DIE) {
        ChangeState(state);
    } else {
        LogError("Widget {}call {} in state {}", Name(), operation, EnumName(currentState));
    }
}

void AbstractWidget::Hide() {
    // Each call stores the position of the moment, so hide once and then call `UnHide` before
    // hiding again.
    currentPos = Position();
    Object().SetPosition(Vec3(999));
}

void AbstractWidget::StateInitEnter() {
    if (!isInit) {
        LogError("{}is not set model", Name());
    }
    currentState = WidgetState::INIT;
}

void WidgetStateControl::OnStart() {
    const auto callback = [this](Hook hook) {
        // The widget is captured as it is at the start; one assigned later would get the updates
        // but not these callbacks.
        return SampleAnimatorEventHandler::MakeCallback([target = widget, hook] { Call(target, hook); });
    };
    // Must come before the registrations, since it empties the callback lists.
    mEvent->Init();
    for (const StateHooks& state : states) {
        mEvent->RegisterOnStateBegin(state.name, callback(state.enter));
        mEvent->RegisterOnStateEnd(state.name, callback(state.exit));
    }
}

void WidgetStateControl::OnFrame() { Call(widget, states[static_cast<int>(widget->currentState)].update); }

} // namespace scrimo::WSM
