/*
 * These widgets show how far a card is from its next level, all through ShowCopies.
 * UpgradeCharIcon reads the profile at each redraw, whereas UICardUpgradeShortCut works on its own
 * amount and level, which SetAmount and LevelUp change without touching the profile.
 */
#include "frontend/screens/cards/upgrade_widgets.h"

#include "core/tables/character_lookup.h"
#include "frontend/screens/notices.h"

namespace scrimo {
namespace {

bool HasSkillToUpgrade(const std::string& heroName) {
    const CharacterModel* hero = CharacterLookup::Instance().GetCharacterModel(heroName);
    const auto isReady = [](const std::string& skillId) {
        // A skill that the player does not own is no error here, so ExpectOwnCard, which would log
        // it, is not used.
        const CardModel* card = TheProfile().GetCardById(skillId);
        return card != nullptr && card->IsEnoughCardToUpgrade();
    };
    return hero != nullptr && (isReady(hero->skill1Id) || isReady(hero->skill2Id));
}

} // namespace

void ShowCopies(Slider& bar, Label& label, int copies, int level) {
    const int need = CardModel::NextLevelCardRequire(level);
    // With 3 copies of 10 needed the bar stands at 0.3. Where none are needed it is full, which
    // also avoids a division by zero.
    bar.SetValue(need > 0 ? static_cast<float>(copies) / static_cast<float>(need) : 1);
    label.SetText(fmt::format("{}/{}", copies, need));
}

const CardModel* ExpectOwnCard(const std::string& cardId) {
    const CardModel* card = TheProfile().GetCardById(cardId);
    if (card == nullptr) {
        LogError("no cardId in userData{}", cardId);
    }
    return card;
}

void UpgradeCharIcon::Redraw(UserGameModel& /*profile*/) {
    if (const CardModel* card = ExpectOwnCard(cardId)) {
        RefreshView(*card);
    }
}

void UpgradeCharIcon::RefreshView(const CardModel& cardModel) const {
    Require<Button>().SetInteractable(cardModel.isUnlock);
    textLevel->Object().SetActive(cardModel.isUnlock);
    textLevel->SetText(fmt::format("LV. {}", cardModel.currentLevel));
    ShowCopies(*progressLevel, *textCardAmount, cardModel.collectedAmount, cardModel.currentLevel);
    if (const auto* notice = Object().GetInChildren<NoticeEachChar>(true)) {
        // A locked hero can light the icon through its own copies, but its skills count only once
        // it is unlocked.
        notice->icon->SetActive(cardModel.IsEnoughCardToUpgrade() || (cardModel.isUnlock && HasSkillToUpgrade(cardId)));
        notice->newText->SetActive(std::ranges::count(TheProfile().newCharacterCardsId, cardId) > 0);
    }
}

void UICardUpgradeShortCut::SetCurrentGold(int gold) {
    currentGold = gold;
    buttonLevelup->SetInteractable(CardModel::NextLevelUpgradeGoldRequire(level) < gold);
}

void UICardUpgradeShortCut::SetCard(std::string id) {
    cardId = std::move(id);
    if (const std::optional<CardInfo> card = ExpectCard(cardId)) {
        cardDummy->Show(*card);
    }
}

// Only the labels and the bar change; the level field does not, which is why LevelUp raises it
// itself.
void UICardUpgradeShortCut::SetLevel(int shownLevel) const {
    textLevel->SetText(fmt::format("lv. {}", shownLevel));
    textLevelupCost->SetText(std::to_string(CardModel::NextLevelUpgradeGoldRequire(shownLevel)));
    ShowCopies(*sliderCardAmount, *textCardAmount, amount, shownLevel);
}

void UICardUpgradeShortCut::SetAmount(int curAmount) {
    amount = curAmount;
    ShowCopies(*sliderCardAmount, *textCardAmount, amount, level);
}

void UICardUpgradeShortCut::LevelUp() {
    // The copies are paid at the old level's price, so this has to come before the increment. With
    // 12 copies and a need of 10, 2 remain towards the next level.
    amount -= CardModel::NextLevelCardRequire(level);
    SetLevel(++level);
}

} // namespace scrimo
