#pragma once

#include "engine/scene/component.h"

namespace scrimo {

class Image;
class Label;

/// One seat of the selection screen for two gamepads: whoever joins it chooses a hero and then a team. The label
/// that is being chosen blinks, by way of the `TextAnimateColor` beside it.
class CharacterSelectorItem final : public Component {
public:
    enum class State { Init, Standby, SelectChar, SelectTeam, Ready, Leave, Count, Done };

    static constexpr float countTime = 5;

    Handle<Image> potrait;
    Handle<SceneObject> objectJoin;
    Handle<Label> textPlayer;
    Handle<Label> textCharacter;
    Handle<Label> textTeam;
    Handle<Label> textCount;
    Handle<SceneObject> objectCount;

    std::string player;
    bool isAI = false;
    int currentCharIndex = 0;
    int team = -1;
    State state = State::Standby;

    // Each takes effect in the seat's next step.
    void Submit() { isSubmit = true; }
    void Cancel() { isCancel = true; }
    void Next() { isNext = true; }
    void Prev() { isPrev = true; }

    void Join();
    /// The last seconds in which somebody may still join.
    void StartCount();

    void OnFrame() override;

private:
    void EnterState() const;
    void ChooseHero();
    void ChooseTeam();
    void CountDown();
    /// One step round a ring of that many values, as the next and previous flags say.
    int Stepped(int value, int count) const;
    void ShowHero() const;
    void ShowTeam() const;
    void Blink(const Label* label) const;

    State lastState = State::Init;
    float curCount = 0;
    bool isSubmit = false;
    bool isCancel = false;
    bool isNext = false;
    bool isPrev = false;
};

/// Works the seat on its object with one player's controls.
class CharacterSelectorItemControl final : public Component {
public:
    std::string controlId; ///< The ending of that player's control names.

    void OnEarlyFrame() override;

private:
    bool isReleaseAxis = true;
};

} // namespace scrimo
