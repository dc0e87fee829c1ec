#pragma once

#include "engine/scene/component.h"

namespace scrimo {

class ArcadeGameLogic;
class DeathMatchGameLogic;
class Label;

/// The banner at the end of a battle. When it is enabled it tells whether team 0 has won, and after a while it lets
/// the scene move on.
class ArcadeMatchResult final : public Component {
public:
    Handle<DeathMatchGameLogic> deathmatchLogic;
    Handle<Label> winText;
    Handle<Label> loseText;
    float showTime = 4.5f;      ///< Below 0, only `ManualDone` moves on.
    bool isWaitForInput = true; ///< After that time it also takes a key.

    Event<> eventResultDone;

    void Win() const { Show(true, false); }
    void Lose() const { Show(false, true); }
    void ManualDone();

    void OnCreate() override { Show(false, false); }
    void OnEnable() override;
    void OnFrame() override;

private:
    void Show(bool win, bool lose) const;

    float curShowTime = 0;
    bool isDone = false;
};

/// Announces each wave. An animator on its object gets the trigger "isShow".
class ArcadeWaveText final : public Component {
public:
    Handle<ArcadeGameLogic> arcadeLogic;
    Handle<Label> text;
    int maxWave = 1;

    void SetMaxWave();
    void ShowWave() const;
};

} // namespace scrimo
