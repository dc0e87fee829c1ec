/*
 * Brings the player news on entering the collection: chests that have just arrived and a move to a
 * new arena. The arena check is an object that stays off until a step of the welcome chain
 * switches it on. If it then reports a change, the arenas page opens with the payload "Change",
 * and the focus mode of that page picks the chain that travels instead of the one that jumps.
 */
#include "content/kit/kit.h"
#include "content/menu/collection/chest_opening.h"
#include "content/menu/collection/collection.h"
#include "core/util/scene_helpers.h"
#include "engine/audio/audio.h"
#include "frontend/commands/profile_commands.h"
#include "frontend/screens/chests/chest_slot_ui.h"

namespace scrimo {
namespace {

using namespace kit;

Chain& Focus(Chain& chain, ShopUI& list, ArenaAutoValue arena, float seconds) {
    // Add runs the setup before it returns, so the captured references need not outlive this call.
    return chain.Add<FocusCurrentArenaCommand>([&](auto& command) {
        command.shopUI = list;
        command.arenaValue = arena;
        command.duration = seconds;
    });
}

SceneObject& AddArrivalBanner(SceneObject& page) {
    SceneObject& banner =
        *Ribbon(page, "You are in a new arena!", place::At(anchor::bottom, {0, 24}, {560, 84})).Object().Parent();
    banner.SetActive(false);
    banner.Add<PopIn>().from = 0.2f;
    banner.Add<SoundEmitter>("sfx_levelUp");
    // Leaving the page hides the banner again; otherwise it would already be standing there on the
    // next visit.
    page.Add<OnEnableEvent>().eventOnDisable.Bind(banner, [&banner] { banner.SetActive(false); });
    return banner;
}

/// The list opens at the player's arena; after a move it travels there from the one before. The journey ends on the
/// plain path, so that the back key does not repeat it.
void AddArenaFocus(const MenuFrame& menu, ShopUI& list) {
    SceneObject& page = menu.arenas.Page();
    auto& mode = page.Add<ArenaListFocusMode>();
    // The plain path "/arenas" brings an empty payload, which stands for the current arena.
    menu.arenas.route.onPayload.Bind(
        mode, [&mode](const std::string& payload) { mode.SetFocusMode(payload.empty() ? "Current" : payload); });

    Chain current(page);
    Focus(current, list, ArenaAutoValue::Current, 0).On(mode.eventFocusCurrent);
    Chain change(page);
    // With a duration of 0 the list is put on the earlier arena, ahead of the step that saves.
    // After 0.4 seconds it travels on for 0.8.
    Focus(change, list, ArenaAutoValue::LastBeforeUpdate, 0).Add<SaveLastUpdateArenaCommand>().Wait(0.4f);
    Focus(change, list, ArenaAutoValue::Current, 0.8f)
        .SetActive(AddArrivalBanner(page), true)
        .Route("/arenas")
        .On(mode.eventFocusChange);
}

} // namespace

void AddNews(const MenuFrame& menu, Chain& welcome, const std::vector<ChestSlotUI*>& slots, ShopUI& arenaList) {
    NewChestAlertCommand& alert = AddNewChestAlert(menu, welcome);
    for (ChestSlotUI* slot : slots) {
        // The slot is captured by value because the loop variable moves on. The alert points at
        // whichever slot raised the event last.
        slot->eventNewEntrySlot.Bind(alert, [&alert, slot] { alert.chestTarget = slot->Object(); });
    }

    AddArenaFocus(menu, arenaList);
    SceneObject& check = menu.screen.AddChild("ArenaCheck");
    check.SetActive(false);
    Chain(menu.screen).Open("/arenas?Change").On(check.Add<CheckArenaChange>().eventArenaChange);
    welcome.SetActive(check, true);
}

} // namespace scrimo
