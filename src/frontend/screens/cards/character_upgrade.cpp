/*
 * The screen is drawn afresh from the profile and the tables at each Redraw. The only state it
 * keeps of its own is cardId, which names the hero; both skills follow from the hero's table
 * entry. The three upgrade calls end in Upgrade, which asks the profile and raises one of two
 * events but draws nothing itself.
 */
#include "frontend/screens/cards/character_upgrade.h"

#include "core/tables/chest_item_lookup.h"
#include "core/tables/skill_lookup.h"
#include "core/util/text.h"

namespace scrimo {
namespace {

/// With commas between the thousands.
std::string OneDecimal(float value) {
    // Rounding comes before the split, so 9.96 becomes 100 tenths and prints as 10.0. The sign is
    // handled apart because the whole part of -0.5 is 0, which would lose it.
    const double tenths = std::round(std::abs(static_cast<double>(value)) * 10);
    return fmt::format("{}{}.{}", value < 0 ? "-" : "", FormatAmount(std::floor(tenths / 10)),
                       ToInt(std::fmod(tenths, 10)));
}

std::string ValueAndGain(float value, float gainPerLevel) {
    return fmt::format("{} <color=#2BB827>+{}</color>", OneDecimal(value), OneDecimal(gainPerLevel));
}

std::string RarityText(Rarity rarity) { return ChestItemLookup::Instance().RarityColorForText(rarity); }

} // namespace

void CharacterUpgrade::UpgradeView::Show(const CardModel& card) const {
    ShowCopies(*progressLevel, *textCardAmount, card.collectedAmount, card.currentLevel);
    buttonUpgrade->SetInteractable(card.IsEnoughCardToUpgrade());
    textUpgradeCost->SetTargetPrice(CardModel::NextLevelUpgradeGoldRequire(card.currentLevel));
    textUpgradeCost->SetCurrentPrice(TheProfile().goldAmount);
}

void CharacterUpgrade::SkillView::Show(const std::string& skillId) const {
    const CardModel* owned = ExpectOwnCard(skillId);
    const SkillModel* skill = SkillLookup::Instance().GetSkillModel(skillId);
    // When the player's card or the table entry is lacking, the view keeps what it showed before.
    if (owned == nullptr || skill == nullptr) {
        return;
    }
    card->Show(*FindCard(skillId));
    textName->SetText(fmt::format("Level {} {}", owned->currentLevel, skill->skillName));
    textValueCaption->SetText("Rarity\r\n" + skill->skillValueName);
    textValue->SetText(RarityText(skill->rarity) + "\r\n" + ValueAndGain(skill->skillValueBase, skill->skillValueInc));
    textDetail->SetText(skill->skillDetail);
    upgrade.Show(*owned);
}

void CharacterUpgrade::SelectCharacter(std::string id) {
    cardId = std::move(id);
    Redraw(TheProfile());
}

void CharacterUpgrade::Redraw(UserGameModel& /*profile*/) {
    // After OnClose the id is empty; testing that first keeps ExpectOwnCard from logging an error.
    if (const CardModel* card = cardId.empty() ? nullptr : ExpectOwnCard(cardId)) {
        RefreshView(*card);
    }
}

void CharacterUpgrade::RefreshView(const CardModel& cardModel) const {
    const CharacterModel* hero = CharacterLookup::Instance().GetCharacterModel(cardModel.cardId);
    if (hero == nullptr) {
        return;
    }
    // The stats are those at the card's level, the gains those of a single level.
    const CharacterAttributeModel stat = hero->GetCloneStatAtLevel(cardModel.currentLevel);
    const CharacterAttributeModel& gain = hero->perLvStat;
    bigImageContainer->sprite = charNameToBigImage->SpriteOf(hero->name);
    bigTextName->SetText(fmt::format("Level {} {}", cardModel.currentLevel, hero->displayName));
    textStatVal->SetText(fmt::format("{}\n{}\n{}\n{}", RarityText(hero->rarity),
                                     ValueAndGain(stat.InGameHp(), gain.InGameHp()),
                                     ValueAndGain(stat.attack, gain.attack), ValueAndGain(stat.mpRegen, gain.mpRegen)));
    heroUpgrade.Show(cardModel);
    skill1.Show(hero->skill1Id);
    skill2.Show(hero->skill2Id);
}

void CharacterUpgrade::Upgrade(std::string CharacterModel::*cardOfHero) const {
    // cardOfHero picks the field that holds the card id: the name for the hero itself, skill1Id or
    // skill2Id for a skill.
    if (const CharacterModel* hero = CharacterLookup::Instance().GetCharacterModel(cardId)) {
        (TheProfile().UpgradeCard(hero->*cardOfHero) ? eventUpgraded : eventNotEnoughGold).Raise();
    }
}

} // namespace scrimo
