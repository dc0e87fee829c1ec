#pragma once

#include "core/tables/character_lookup.h"
#include "core/tables/hero_art.h"
#include "frontend/screens/cards/upgrade_widgets.h"
#include "frontend/widgets/prices.h"

namespace scrimo {

/// The upgrade screen of one hero and its two skills. It shows the card curve, and leaves the rule to the profile.
class CharacterUpgrade final : public AccountObserver {
public:
    /// What the hero and each skill have alike.
    struct UpgradeView {
        Handle<Slider> progressLevel;
        Handle<Label> textCardAmount;
        Handle<Button> buttonUpgrade; ///< Live with enough copies; the gold only colours the price.
        Handle<TextPriceColor> textUpgradeCost;

        void Show(const CardModel& card) const;
    };

    struct SkillView {
        Handle<CardArt> card;
        Handle<Label> textName;
        Handle<Label> textValueCaption;
        Handle<Label> textValue;
        Handle<Label> textDetail;
        UpgradeView upgrade;

        void Show(const std::string& skillId) const;
    };

    Handle<CharacterNameToBigImage> charNameToBigImage;
    Handle<Image> bigImageContainer;
    Handle<Label> bigTextName;
    Handle<Label> textStatVal;
    UpgradeView heroUpgrade;
    SkillView skill1;
    SkillView skill2;
    Event<> eventUpgraded;
    Event<> eventNotEnoughGold;

    void SelectCharacter(std::string id);
    void UpgradeCharacter() const { Upgrade(&CharacterModel::name); }
    void UpgradeSkill1() const { Upgrade(&CharacterModel::skill1Id); }
    void UpgradeSkill2() const { Upgrade(&CharacterModel::skill2Id); }
    /// Forgets the hero.
    void OnClose() { cardId.clear(); }
    void RefreshView(const CardModel& cardModel) const;

protected:
    void Redraw(UserGameModel& profile) override;

private:
    void Upgrade(std::string CharacterModel::*cardOfHero) const;

    std::string cardId;
};

} // namespace scrimo
