/*
 * Decides when notices are due and slides the save-failure panel in and out. The chest, free-chest
 * and hero notices are plain tests on the profile or account. NoticeSaveFailure polls the failure
 * each frame and moves taken between 0, hidden, and 1, fully open; that value drives both the
 * panel's offset and the strip kept free at the top.
 */
#include "frontend/screens/notices.h"

#include "core/tables/character_lookup.h"
#include "engine/ui/canvas.h"
#include "services/services.h"

namespace scrimo {
namespace {

bool IsSkillOfOwnedHero(const UserGameModel& profile, const std::string& skillId) {
    const auto& heroes = CharacterLookup::Instance().listCharacterTemplate;
    const auto hero = std::ranges::find_if(
        heroes, [&](const CharacterModel& model) { return model.skill1Id == skillId || model.skill2Id == skillId; });
    // A hero's card is looked up by the hero's name. A skill that belongs to no hero leaves the
    // card null, and the answer is false.
    const CardModel* card = hero != heroes.end() ? profile.GetCardById(hero->name) : nullptr;
    return card != nullptr && card->isUnlock;
}

} // namespace

bool NoticeChest::ChestSlotCanOpen() {
    const auto any = [](ChestSlotState state) {
        return std::ranges::count(TheProfile().listChestSlot, state, &ChestSlot::state) > 0;
    };
    // A locked slot counts only while no other is unlocking: Locked beside Unlocking gives false,
    // but an Unlocked slot gives true in any case.
    return any(ChestSlotState::Unlocked) || (any(ChestSlotState::Locked) && !any(ChestSlotState::Unlocking));
}

bool NoticeChest::IsWaiting(const UserGameModel& profile) const {
    const bool ownsChest = profile.rareChestCount > 0 || profile.epicChestCount > 0 || profile.legendChestCount > 0;
    return (watchesCounters && ownsChest) || (watchesSlots && ChestSlotCanOpen());
}

bool NoticeFreeChest::FreeChestAvailable() const {
    return userAccount && std::ranges::any_of(userAccount->dictFreeChest, [](const auto& entry) {
               return entry.second->state == ChestSlotState::Unlocked;
           });
}

bool NoticeHeroes::IsWaiting(const UserGameModel& profile) const {
    const auto isReadyHero = [](const CardModel& card) {
        return card.cardType == CardType::Character && card.IsEnoughCardToUpgrade();
    };
    if (std::ranges::any_of(profile.cards, isReadyHero) || !profile.newCharacterCardsId.empty()) {
        return true;
    }
    const auto firstReadySkill = std::ranges::find_if(profile.cards, [](const CardModel& card) {
        return card.isUnlock && card.cardType == CardType::Skill && card.IsEnoughCardToUpgrade();
    });
    return firstReadySkill != profile.cards.end() && IsSkillOfOwnedHero(profile, firstReadySkill->cardId);
}

std::string NoticeSaveFailure::Message(WriteFailure failure) {
    return failure == WriteFailure::DiskFull ? "Your progress can't be saved: the disk is full."
                                             : "Your progress can't be saved right now.";
}

void NoticeSaveFailure::OnFrame() {
    const WriteFailure failure = TheServices().SaveFailure();
    // The text is left alone when the failure ends, so the panel slides out with its last message.
    if (std::exchange(shown, failure) != failure && failure != WriteFailure::None) {
        message->SetText(Message(failure));
    }
    const float step = frameTime / slideSeconds;
    const float before =
        std::exchange(taken, std::clamp(taken + (failure != WriteFailure::None ? step : -step), 0.0f, 1.0f));
    UiRect& rect = panel->Require<UiRect>();
    // Nothing moves at either end of the slide, yet the first frame has to go on to record the
    // resting place and set the panel's visibility.
    if (restingOffset && taken == before) {
        return;
    }
    if (!restingOffset) {
        restingOffset = rect.Offset();
    }
    panel->SetActive(taken > 0);
    // With a height of 80 and a margin of 10 the strip is 100. When open is 0.25, the panel is 75
    // away from its resting place and 25, times the scale, is kept at the top.
    const float strip = rect.Size().y + 2 * margin;
    const float open = SmoothStep(taken);
    // It comes down from above the screen as fast as its strip opens, so it never stands over anything else.
    rect.SetOffset(*restingOffset + Vec2(0, (1 - open) * strip));
    PerWorld<Canvases>().KeepTop(open * strip * Object().Scale().y);
}

void NoticeSaveFailure::OnDisable() {
    // OnFrame returns early while taken stays 0, so the panel has to be hidden and the strip given
    // back here.
    taken = 0;
    if (panel) {
        panel->SetActive(false);
    }
    if (auto* canvases = TheWorld().Find<Canvases>()) {
        canvases->KeepTop(0);
    }
}

} // namespace scrimo
