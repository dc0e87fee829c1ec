#pragma once

#include "frontend/commands/command.h"

// The commands that move the player between screens and scenes, and that time a chain.
namespace scrimo {

class HilightPlayModeButton;

/// A single load destroys the rest of the chain with its scene.
class LoadSceneCommand final : public InstantCommand {
public:
    std::string sceneName;
    LoadMode mode = LoadMode::Single;

private:
    void Perform() override;
};

/// It does not wait for the transition.
class LoadSceneWithTransitionCommand final : public InstantCommand {
public:
    std::string sceneName;

private:
    void Perform() override;
};

/// Waits for a pointer event on its target. Events from before its turn do not count.
class WaitForEventCommand final : public CommandBase {
public:
    Handle<SceneObject> target;
    PointerEventKind eventID = PointerEventKind::Enter;
    bool trigged = false;

    Routine Action() override;
    void OnTrigged() { trigged = true; }

private:
    Handle<EventTrigger> trigger;
};

class WaitForSecondCommand final : public CommandBase {
public:
    float seconds = 0;

    Routine Action() override;
};

class SetActiveCommand final : public InstantCommand {
public:
    Handle<SceneObject> targetObject;
    bool isActive = true;

private:
    void Perform() override { targetObject->SetActive(isActive); }
};

class UIRouteCommand : public InstantCommand {
public:
    std::string path;

protected:
    void Perform() override;
};

class UIRouteToLastPlayModeCommand final : public UIRouteCommand {
public:
    std::string pathPlayRoot; ///< For when no mode has been played.
    std::string pathStory;
    std::string pathPvPStandard;
    std::string pathPvpBrawl;
    std::string pathArena;

private:
    void Perform() override;
};

class PushRouteHistoryCommand final : public InstantCommand {
    void Perform() override;
};

class BackRouteHistoryCommand final : public InstantCommand {
    void Perform() override;
};

class WaitForMessageBoxCommand final : public CommandBase {
public:
    std::string message = "Text";
    float duration = 1;

    Routine Action() override;
};

/// Shows the interstitial that a result screen has left owing, once.
class CheckPendingAdsCommand final : public CommandBase {
public:
    Routine Action() override;
};

class ClearPrefLastPlayModeCommand final : public InstantCommand {
    void Perform() override;
};

class UIHilightLastPlayButton final : public InstantCommand {
public:
    Handle<HilightPlayModeButton> hilight;

private:
    void Perform() override;
};

class OnEnterDebugCommand final : public InstantCommand {
    void Perform() override { LogInfo("OnEnterDebugCommand {}", Name()); }
};

} // namespace scrimo
