/*
 * Shows arenas and writes the ticket for the player's current one. `PanelArenaEnter` follows the
 * profile and stores fee, arena and reward when the player enters, then raises its event.
 * `PanelArenaList` builds one `PanelArenaDetail` for each arena of the lookup, and each row builds
 * its own card cells. Rows and cells are copies of a master object that is hidden once the copying
 * is done.
 */
#include "frontend/screens/play/arena_entry.h"

#include "core/records/admissions.h"
#include "core/records/prefs.h"
#include "core/tables/arena_lookup.h"
#include "core/tables/cards.h"
#include "core/tables/tier_terms.h"
#include "frontend/widgets/shop_ui.h"
#include "frontend/widgets/small_widgets.h"

namespace scrimo {

void PanelArenaIcon::SetArenaModel(const ArenaModel& arena) {
    imageArena->sprite = arena.icon;
    textArena->SetText(arena.arenaId);
    if (ratioFitter) {
        // The sprite has to be assigned first, because the natural size is read from the image.
        ratioFitter->SetAspect(imageArena->NaturalSize().x / imageArena->NaturalSize().y);
    }
}

void PanelArenaEnter::EnterArena(bool isAuto) {
    const UserGameModel& profile = TheProfile();
    // The arena has a single fee, that of tier 0.
    const CurrencyModel fee = TierTerms::Of(LeagueName::ARENA, 0)->fee;
    // A currency that the profile has no balance for counts as 0, so any fee above 0 is refused.
    if (profile.Balance(fee.currency).value_or(0) < fee.num) {
        return RaiseNotEnough(fee.currency);
    }
    const ArenaLookup& arenas = ArenaLookup::Instance();
    const std::string& arenaId = profile.GetCurrentArena().arenaId;
    // The chest type follows from the number of chests obtained so far. It is settled here and
    // stored, so the reward in the ticket stays the same if that number changes later.
    const ChestType chestType = arenas.GetChestTypeReward(profile.totalObtainChest);
    prefs::SetRecord(GlobalPrefKey::StrArenaAdmission,
                     ArenaAdmission{.bet = fee,
                                    .arenaId = arenaId,
                                    .isAuto = isAuto,
                                    .reward = arenas.GetChestSlotRewardFromArena(arenaId, chestType)});
    eventConfirmArena.Raise();
}

void PanelArenaEnter::Redraw(UserGameModel& profile) {
    arenaIcon->SetArenaModel(profile.GetCurrentArena());
    textScore->SetText(fmt::format("Score {}", profile.currentArenaScore));
}

void PanelArenaDetail::SetModel(const ArenaModel& arena) {
    // Keeps a pointer, not a copy, so the arena must outlive this row; the list passes entries of
    // the shared lookup.
    arenaModel = &arena;
    if (auto* product = Get<ProductContent>()) {
        product->productName = arena.arenaId;
    }
    arenaIcon->SetArenaModel(arena);
    // A score of 400 reads "score 400+", and one of 0 reads "score 0".
    textArenaScore->SetText(fmt::format("score {}{}", arena.qualifiedScore, arena.qualifiedScore > 0 ? "+" : ""));

    // Empties the member before the old cells are destroyed, so a second call starts with a clean
    // list and does not pile up cards.
    for (SceneObject* card : std::exchange(listDropCard, {})) {
        card->Destroy();
    }
    // The master is switched on while it is copied, since an earlier call has left it hidden.
    rectMasterCard->Object().SetActive(true);
    for (const std::string& id : arena.listDropCardId) {
        const std::optional<CardInfo> card = TheProfile().GetCardById(id) ? FindCard(id) : std::nullopt;
        // Ids that yield no card, and cards of type `Other`, get no cell.
        if (!card || card->type == CardType::Other) {
            continue;
        }
        SceneObject& cell = Copy(rectMasterCard->Object(), &gridDropCard->Object());
        cell.Require<Image>().sprite = card->art;
        RectCloneValue::CloneValue(cell.Require<UiRect>(), *rectMasterCard);
        listDropCard.emplace_back(cell);
    }
    rectMasterCard->Object().SetActive(false);
}

void PanelArenaList::OnStart() {
    for (const ArenaModel& arena : ArenaLookup::Instance().listArena) {
        SceneObject& row = Copy(masterArenaDetail->Object(), &groupArenaDetail->Object());
        // Each new row goes to the front, so the table's last arena ends on top.
        row.SetSiblingIndex(0);
        row.Require<PanelArenaDetail>().SetModel(arena);
    }
    masterArenaDetail->Object().SetActive(false);
}

} // namespace scrimo
