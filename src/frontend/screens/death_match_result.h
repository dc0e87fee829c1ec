#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace scrimo {

class DeathMatchGameLogic;
class Image;
class Label;
class PlayerControl;

/// One fighter's row of the result panel.
class DeathMatchResultItem final : public Component {
public:
    Handle<Image> potrait;
    Handle<Label> textPlayerName;
    Handle<Label> textKill;
    Handle<Label> textDead;
    Handle<Label> textDamage;
    Handle<Label> textStatus;

    /// With whether the fighter has won, for the row's own dressing.
    Event<bool> eventItemSet;

    void SetItem(const Sprite& spritePot, const std::string& player, int kill, int dead, float damage,
                 bool isWin) const;
};

/// The table at the end of a death match: winners first, then by kills. After a moment any key dismisses it.
class DeathMatchResultUI final : public Component {
public:
    Handle<DeathMatchResultItem> masterItem; ///< Each row is a copy of it, beside it.
    Handle<Label> textTime;
    Handle<DeathMatchGameLogic> deathmatchLogic; ///< Found in the scene when it is not set.

    Event<> eventResultDone;

    void ShowResult();

    void OnEnable() override;
    void OnFrame() override;

private:
    DeathMatchResultItem& RowOf(PlayerControl& fighter);

    std::vector<std::pair<Handle<PlayerControl>, Handle<DeathMatchResultItem>>> listResultItem;
    float showTime = 0;
};

} // namespace scrimo
