#pragma once

#include "core/profile/user_account_model.h"
#include "frontend/screens/profile/select_country_flag.h"
#include "frontend/widgets/prices.h"
#include "services/ads/ad_screen.h"

namespace scrimo {

/// A cell of the portrait grid, beside its image and its button.
class PortraitSelectItem final : public Component {
public:
    Handle<SceneObject> lockIcon;

    bool IsLock() const { return lockIcon->IsActiveSelf(); }
    void SetIsLock(bool isLock) { lockIcon->SetActive(isLock); }
};

/// The profile editor. Name and country wait for `EditUserInfoDone`; a portrait is worn as soon as it is unlocked.
class SelectPotraitPanel final : public AccountObserver {
public:
    Recipe portraitCell;
    Handle<SceneObject> scrollviewContent;
    Handle<Image> currentPortraitImage;
    Handle<TextField> inputUserName;
    Handle<Image> imageFlag;
    Handle<SelectCountryFlag> selectFlagPanel;

    // Of these four, one is shown: the offer for the selected portrait, or Done when it is unlocked.
    Handle<SceneObject> buttonDone;
    Handle<SceneObject> panelUnlockByGold;
    Handle<SceneObject> panelUnlockByDiamond;
    Handle<SceneObject> panelUnlockByAds;

    Handle<TextPriceColor> textUnlockGold;
    Handle<TextPriceColor> textUnlockDiamond;
    Handle<Button> buttonUnlockGold;
    Handle<Button> buttonUnlockDiamond;
    Handle<Button> buttonUnlockAds;

    void ClickPotrait(std::string id);
    /// Pays for the selected portrait, or shows its video.
    void UnlockPortrait();
    void ShowRewardedAd();
    void HandleShowResult(ShowResult result);
    void SubmitNewUserName(const std::string& newName) { newUserName = newName; }
    void SetFlag(const FlagModel& flagModel);
    void EditUserInfoDone();

    /// The name's filter: 0 for a character that a name may not hold, or that would make it too long.
    static char32_t OnValidateInput(const std::string& text, int charIndex, char32_t addedChar);

    void OnCreate() override;
    void OnEnable() override;

private:
    void Redraw(UserGameModel& profile) override;
    void CreateCells();
    void Wear(const std::string& id);

    std::map<std::string, Handle<PortraitSelectItem>> dictSelectItem;
    std::string selectPortriatId;
    std::string portraitOfVideo; ///< The selection may move while a video plays.
    std::string newUserName;
    std::string newCountryId;
};

} // namespace scrimo
