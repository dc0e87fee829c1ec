/*
 * Lays out the dialog for a lost run around PanelContinue, which raises one event for going on and
 * one for the end. The dialog is built switched off, and the scene switches it on when there is
 * something to offer. Either event switches it off again.
 */
#include "content/battle/continue_offer.h"

#include "content/battle/layers.h"
#include "content/kit/kit.h"
#include "content/kit/ticker.h"
#include "engine/scene/hold_scene.h"

namespace scrimo {

PanelContinue& AddContinueOffer(Scene& scene) {
    const auto dialog = kit::Dialog(kit::AddScreen(scene, "Continue Screen", layers::overlay), "Continue Offer",
                                    "Keep fighting?", {640, 450}, kit::Tone::Night);
    // The battle waits for the answer while the offer counts down.
    dialog.object.Add<HoldScene>();
    dialog.object.SetActive(false);
    // Without the cross, the player cannot put the dialog away undecided and leave the run with
    // neither a continue nor an end.
    dialog.close.Object().SetActive(false);
    auto& offer = dialog.object.Add<PanelContinue>();

    kit::Rays(dialog.body, place::At(anchor::top, {0, 44}, {270, 270}));
    SceneObject& heart = kit::Icon(dialog.body, "heart", place::At(anchor::top, {0, -4}, {180, 180})).Object();
    offer.textNum = kit::Text(heart, "", place::Fill({.bottom = 12}), kit::text::title.Sized(88));
    // The ticker sits on the number but bounces the heart, which carries the number along as its
    // child.
    offer.textNum->Object().Add<kit::Ticker>().bouncing = heart;
    kit::Text(dialog.body, "Watch a short video, and your team\nreturns with all its lives.",
              place::Bottom(70, {.bottom = 100}), kit::text::onDark);

    SceneObject& row = kit::Row(dialog.body, "Buttons", place::Bottom(84), 16).Object();
    kit::PushButton(row, "Give up", place::Sized(240, 84), {"Give up", "", kit::Tone::Dusk})
        .button.onClick.Bind(offer, &PanelContinue::End);
    const auto goOn = kit::PushButton(row, "Continue", place::Sized(310, 84), {"Continue", "video", kit::Tone::Gold});
    goOn.button.onClick.Bind(offer, &PanelContinue::ContinueWithAds);
    offer.continueButton = goOn.object;

    for (Event<>* decision : {&offer.eventContinue, &offer.eventEnd}) {
        // HoldScene is on this same object, so hiding it also lets the battle move again.
        decision->Bind(offer, [&offer] { offer.Object().SetActive(false); });
    }
    return offer;
}

} // namespace scrimo
