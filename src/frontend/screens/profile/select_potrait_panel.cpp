/*
 * Runs the editor for a player's name, flag and portrait. ClickPotrait is the hub: a cell's click,
 * a redraw and a finished unlock end there, and it chooses between Done and an offer for the
 * portrait selected. An unlock goes through UnlockPortrait and reaches the profile at once by way
 * of Wear, either after payment or from the video's callback. Name and country gather in
 * newUserName and newCountryId, and EditUserInfoDone writes them. Redraw follows the profile, so
 * it also puts the selection back on the portrait that is worn.
 */
#include "frontend/screens/profile/select_potrait_panel.h"

#include "core/tables/potrait_lookup.h"
#include "core/util/lookup.h"
#include "services/services.h"

namespace scrimo {
namespace {

// Both amounts go into the price before IsEnough is asked, as its answer decides whether the
// button can be pressed.
void ShowOffer(TextPriceColor& price, Button& button, int cost, int balance) {
    price.SetTargetPrice(cost);
    price.SetCurrentPrice(balance);
    button.SetInteractable(price.IsEnough());
}

} // namespace

void SelectPotraitPanel::ClickPotrait(std::string id) {
    selectPortriatId = std::move(id);
    currentPortraitImage->sprite = PotraitLookup::Instance().SpriteOf(selectPortriatId);

    const UserGameModel& profile = TheProfile();
    const PotraitModel* portrait = PotraitLookup::Instance().GetPotraitModel(selectPortriatId);
    // An id that the table does not know counts as unlocked, so Done is shown and costToUnlock is
    // not read through a null pointer.
    const bool isLocked = portrait && !Contains(profile.listUnlockPotrait, selectPortriatId);
    const CurrencyModel cost = isLocked ? portrait->costToUnlock : CurrencyModel{};
    const bool hasVideo = TheServices().videos.IsReady();
    buttonDone->SetActive(!isLocked);
    panelUnlockByGold->SetActive(isLocked && cost.currency == KVCurrency::GOLD);
    panelUnlockByDiamond->SetActive(isLocked && cost.currency == KVCurrency::DIAMOND);
    panelUnlockByAds->SetActive(isLocked && cost.currency == KVCurrency::ADS && hasVideo);
    // The gold and the diamond offer get the same number, whatever the currency is. Only the panel
    // that matches the currency is active, so the other one is filled but not seen.
    ShowOffer(*textUnlockGold, *buttonUnlockGold, cost.num, profile.goldAmount);
    ShowOffer(*textUnlockDiamond, *buttonUnlockDiamond, cost.num, profile.diamondAmount);
    buttonUnlockAds->SetInteractable(hasVideo);
}

void SelectPotraitPanel::UnlockPortrait() {
    const PotraitModel* portrait = PotraitLookup::Instance().GetPotraitModel(selectPortriatId);
    if (!portrait) {
        return;
    }
    const CurrencyModel& cost = portrait->costToUnlock;
    if (cost.currency == KVCurrency::ADS) {
        ShowRewardedAd();
    } else if (cost.currency == KVCurrency::GOLD || cost.currency == KVCurrency::DIAMOND) {
        TheProfile().Pay(cost);
        // The id comes from the table's model and not from selectPortriatId, because a redraw sets
        // the selection back to the worn portrait.
        Wear(portrait->potraitId);
    }
}

void SelectPotraitPanel::ShowRewardedAd() {
    if (TheServices().videos.Show(*this, "UnlockPortrait", [this](ShowResult result) { HandleShowResult(result); })) {
        portraitOfVideo = selectPortriatId;
    }
}

void SelectPotraitPanel::HandleShowResult(ShowResult result) {
    if (LogShowResult(result)) {
        Wear(portraitOfVideo);
    }
}

void SelectPotraitPanel::SetFlag(const FlagModel& flagModel) {
    imageFlag->sprite = flagModel.flagSprite;
    newCountryId = flagModel.flagId;
}

void SelectPotraitPanel::EditUserInfoDone() {
    UserGameModel& profile = TheProfile();
    // An empty string stands for no change, so closing the editor untouched keeps the old name and
    // country.
    if (!newUserName.empty()) {
        profile.SetUserName(newUserName);
    }
    if (PotraitLookup::Instance().GetPotraitModel(selectPortriatId)) {
        profile.SetPortrait(selectPortriatId);
    }
    if (!newCountryId.empty()) {
        profile.SetCountry(newCountryId);
    }
    profile.isEverViewName = true;
}

char32_t SelectPotraitPanel::OnValidateInput(const std::string& text, int charIndex, char32_t addedChar) {
    return FitsInName(text, static_cast<std::size_t>(charIndex), addedChar) ? addedChar : U'\0';
}

void SelectPotraitPanel::OnCreate() {
    inputUserName->filter = OnValidateInput;
    selectFlagPanel->Init();
    // The cells are made before the base class runs, so that a redraw that follows finds
    // dictSelectItem filled.
    CreateCells();
    AccountObserver::OnCreate();
}

void SelectPotraitPanel::OnEnable() {
    // Edits left from an earlier visit are dropped before the base class runs. Redraw refills the
    // name field only while newUserName is empty.
    newUserName.clear();
    newCountryId.clear();
    imageFlag->sprite = FlagLookup::Instance().SpriteOf(TheProfile().countryId);
    AccountObserver::OnEnable();
}

void SelectPotraitPanel::Redraw(UserGameModel& profile) {
    // The profile also changes by itself, as stamina comes in; that must not wipe what the player has typed.
    if (!inputUserName->IsEditing() && newUserName.empty()) {
        inputUserName->SetText(ShownName(profile.userName));
    }
    for (const auto& [id, cell] : dictSelectItem) {
        cell->SetIsLock(!Contains(profile.listUnlockPotrait, id));
    }
    ClickPotrait(profile.currentPortraitId);
}

void SelectPotraitPanel::CreateCells() {
    for (SceneObject* old : scrollviewContent->Children()) {
        old->Destroy();
    }
    // This is a copy, so sorting it leaves the table's own order alone. Portraits with
    // isDefaultLock false come first, and the stable sort keeps the table's order within both
    // groups.
    std::vector<PotraitModel> portraits = PotraitLookup::Instance().listPotrait;
    std::ranges::stable_sort(portraits, {}, &PotraitModel::isDefaultLock);
    for (const PotraitModel& portrait : portraits) {
        SceneObject& cell = scrollviewContent->AddChild(portrait.potraitId, portraitCell);
        cell.Require<Image>().sprite = portrait.cardObject;
        // The click handler holds its own copy of the id, since the sorted list ends with this
        // method.
        cell.Require<Button>().onClick.Bind(*this, [this, id = portrait.potraitId] { ClickPotrait(id); });
        dictSelectItem[portrait.potraitId] = cell.Require<PortraitSelectItem>();
    }
}

void SelectPotraitPanel::Wear(const std::string& id) {
    TheProfile().UnlockPortrait(id);
    TheProfile().SetPortrait(id);
    // Comes last because it reads the list of unlocked portraits and the profile that the two
    // calls above work on.
    ClickPotrait(id);
}

} // namespace scrimo
