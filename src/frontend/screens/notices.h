#pragma once

#include "core/profile/user_account_model.h"
#include "engine/ui/label.h"
#include "services/storage/store.h"

namespace scrimo {

/// A badge that shows while something waits for the player.
class Notice : public AccountObserver {
public:
    Handle<SceneObject> icon;

    /// Looks at the profile again now, without waiting to be told of a change.
    void Enable() { ReObserve(); }

protected:
    virtual bool IsWaiting(const UserGameModel& profile) const = 0;

private:
    void Redraw(UserGameModel& profile) final { icon->SetActive(IsWaiting(profile)); }
};

/// A chest can be opened, or its timer started.
class NoticeChest final : public Notice {
public:
    /// For separate badges where the two kinds of chest are on different screens.
    bool watchesSlots = true;
    bool watchesCounters = true;

    static bool ChestSlotCanOpen();

protected:
    bool IsWaiting(const UserGameModel& profile) const override;
};

class NoticeFreeChest final : public Notice {
public:
    bool FreeChestAvailable() const;

protected:
    bool IsWaiting(const UserGameModel& /*profile*/) const override { return FreeChestAvailable(); }
};

/// A hero is new, or it or one of its skills can be upgraded.
class NoticeHeroes final : public Notice {
protected:
    bool IsWaiting(const UserGameModel& profile) const override;
};

/// Stays on the screen while the game cannot save, and says why where it can. The game keeps trying. It takes a strip
/// along the top of the screen, out of which every other screen moves, so that it covers nothing of theirs.
class NoticeSaveFailure final : public Component {
public:
    Handle<SceneObject> panel;
    Handle<Label> message;
    /// Kept free above and below the panel.
    float margin = 5;

    static std::string Message(WriteFailure failure);

    void OnFrame() override;
    void OnDisable() override;

private:
    static constexpr float slideSeconds = 0.2f;

    WriteFailure shown = WriteFailure::None;
    /// How much of its strip is taken, from 0 to 1.
    float taken = 0;
    std::optional<Vec2> restingOffset;
};

/// The two badges of a hero in the grid; `UpgradeCharIcon` switches them.
class NoticeEachChar final : public Component {
public:
    Handle<SceneObject> icon;
    Handle<SceneObject> newText;
};

} // namespace scrimo
