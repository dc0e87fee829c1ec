#pragma once

#include "engine/scene/component.h"

namespace scrimo {

class ManaController;
class PlayerControl;

/// Carries one letter per action: '>' and '^' for a turn of the stick sideways or in depth, 'L' and 'H' for the
/// blows, 'J' for a jump and 'G' for raising the guard.
using LastInputEvent = Event<char>;

/// Turns one human's controls into the requests of a fighter. A double tap sideways starts a run; a blow shortly
/// after the guard becomes an uppercut or a counter.
class SimpleInput final : public Component {
public:
    static constexpr float guardSpecialDuration = 0.4f;

    Handle<PlayerControl> playerControl;
    std::string joynum; ///< Appended to the name of every control: "" for the first player, "2" for the second.
    Handle<ManaController> manaController;
    LastInputEvent lastInputevent;

    void OnDoubleTap() const;

    void OnStart() override;
    void OnEarlyFrame() override;

private:
    static constexpr char stickAtRest = '-';

    float Axis(const char* control) const;
    bool Held(const char* control) const;
    bool Pressed(const char* control) const;

    void ReadMovement(PlayerControl& fighter);
    void SpellDirection(float h, float v);
    void PressLight(PlayerControl& fighter);
    void PressHeavy(PlayerControl& fighter);
    void ReadJumpAndSkills(PlayerControl& fighter);
    void ReadGuard(PlayerControl& fighter);
    bool IsNewPull(const char* trigger, bool& isDown);

    float curGuardSpecialDuration = 0; ///< What is left of the time for an uppercut or a counter.
    bool isGuardPress = false;
    bool isRTDown = false;
    bool isLTDown = false;
    char lastDirChar = stickAtRest;
};

/// Notices two pushes of an axis to the same side in quick succession.
class DoubleTapAxisReconition final : public Component {
public:
    std::string axisName;
    float doubleTapInterval = 0.5f;
    Event<> eventDoubleTap;

    void OnEarlyFrame() override;

private:
    void Push(float direction);

    bool m_isAxisInUse = false;
    float ButtonCooler = 0; ///< What is left of the time for the second tap.
    float axisDir = 0;
};

/// Casts a skill when the letters since the last 'G' spell its pattern.
class SpecialInputChecker final : public Component {
public:
    Handle<PlayerControl> playerControl;
    float inputTime = 1;
    std::string pattern1 = "G>L";
    std::string pattern2 = "G>H";

    /// For `SimpleInput::lastInputevent`.
    void RecvInputChar(char letter);

    void OnStart() override { listPattern = {pattern1, pattern2}; }
    void OnFrame() override;

private:
    std::vector<std::string> listPattern; ///< By skill slot.
    float curInputTime = 0;               ///< What is left of the time to finish a pattern.
    std::string inputBuffer;
};

} // namespace scrimo
