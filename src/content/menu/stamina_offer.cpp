/*
 * Builds the stamina dialog: a well with the current amount and the time to the next refill, and a
 * button that offers more for watching a video. RefillableItemUI and RefillStaminaWithAds sit on
 * the dialog and work through the widgets handed to them here.
 */
#include "content/kit/kit.h"
#include "content/menu/menu_screens.h"
#include "core/startup/scrimo3_main.h"
#include "frontend/screens/wallet/stamina.h"
#include "frontend/widgets/small_widgets.h"

namespace scrimo {

using namespace kit;

void AddStaminaOffer(const MenuFrame& menu) {
    const DialogParts dialog = Dialog(menu.AddDialogRoute("/stamina").Object(), "Dialog", "Stamina", {580, 440});
    SceneObject& well = Well(dialog.body, "Well", place::Top(170)).Object();
    // The rays are 260 high in a well of 170, so without clipping they would spill over the
    // dialog.
    well.Require<UiRect>().clipsChildren = true;
    well.Add<ModifyMaskMaterial>().image = well.Require<Image>();
    Rays(well, place::At(anchor::left, {-5, 0}, {260, 260}), mint);
    // Centred on the rays: -5 + 130 and 65 + 60 both give 125 from the left edge.
    Icon(well, "stamina", place::At(anchor::left, {65, 0}, {120, 120})).Object().Add<Bob>();

    auto& counter = dialog.object.Add<RefillableItemUI>();
    counter.textQuantity = Text(well, "", place::At(anchor::right, {-40, 28}, {260, 76}), text::title);
    counter.textRefillCountdown =
        Text(well, "", place::At(anchor::right, {-90, -40}, {112, 40}), text::label.Sized(32).Left());
    // A child of the countdown, so it moves and hides with it.
    Icon(counter.textRefillCountdown->Object(), "clock", place::At(anchor::left, {-46, 0}, {40, 40}));
    Text(dialog.body, "Battles cost stamina. It comes back by itself, even while you are away.",
         place::Top(80, {.top = 180}), text::onLight);

    const ButtonParts watch =
        PushButton(dialog.body, "Watch", place::At(anchor::bottom, {}, {340, 80}), {"Watch", "video", Tone::Gold});
    Icon(watch.row, "stamina", place::Sized(44, 44));
    Words(watch.row, fmt::format("+{}", Scrimo3Main::staminaPerVideo), text::label.Sized(36));
    auto& video = dialog.object.Add<RefillStaminaWithAds>();
    video.watchAdButton = watch.button;
    watch.button.onClick.Bind(video, &RefillStaminaWithAds::ShowStaminaRewardVideo);
    // Watching also closes the dialog, just as the close button does.
    Chain(dialog.object).Back().On(dialog.close.onClick).On(watch.button.onClick);
}

} // namespace scrimo
