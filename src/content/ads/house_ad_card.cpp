/*
 * Mirrors the state of the house ad service on a card above the scenes. Each frame HouseAdCard
 * compares whether an ad is showing with whether it holds a card, and builds or destroys one when
 * they differ. While the card is up, its bar, number and buttons follow the seconds left. Buttons
 * and the Back key only ask the service to dismiss the ad; the card goes once the service says
 * that it is over.
 */
#include "content/ads/house_ad_card.h"

#include "content/kit/kit.h"
#include "engine/input/input.h"
#include "services/services.h"

namespace scrimo {
namespace {

constexpr int overEverything = 1000;

struct Advert {
    const char* hero;
    const char* product;
    const char* slogan;
    kit::Tone tone;
};

constexpr Advert adverts[] = {
    {"fighters/Mesko", "Mesko's Hot Buns", "Baked in his own belly.\nStill warm after three rounds!", kit::Tone::Coral},
    {"fighters/Pelorin", "Pelorin Post", "Island to island before\nthe lanterns go out.", kit::Tone::Sky},
    {"fighters/Korvu", "Korvu's Gym", "Big gloves, big hugs.\nYour first bruise is free!", kit::Tone::Mint},
};

/// Keeps a card on the screen while the house ad is showing.
class HouseAdCard final : public Component {
public:
    void OnFrame() override {
        HouseAd& ad = TheServices().houseAd;
        if (ad.IsShowing() && !shownCard) {
            shownCard = Object().AddChild("Card", [this, &ad](SceneObject& card) { Build(card, ad); });
        } else if (!ad.IsShowing() && shownCard) {
            // The handle is emptied here, so the next ad finds none and builds a fresh card.
            std::exchange(shownCard, nullptr)->Destroy();
        }
        // This runs in the frame that builds the card as well, so the empty label is filled and
        // one of the two overlapping buttons is hidden at once.
        if (shownCard) {
            ShowCountdown(ad);
        }
    }

    /// Late, so that the screens below still see the ad and leave this press alone.
    void OnLateFrame() override {
        if (shownCard && PerWorld<Input>().Pressed("Back")) {
            TheServices().houseAd.Dismiss();
        }
    }

private:
    void Build(SceneObject& card, HouseAd& ad) {
        // The adverts take turns: counts 0, 1 and 2 show the three in order, and 3 % 3 = 0 starts
        // again with the first.
        const Advert& advert = adverts[shownCount++ % std::size(adverts)];
        PlaceAt(card, place::Fill());
        kit::Veil(card, 0.9f);
        SceneObject& panel = kit::Panel(card, "Panel", place::Sized(880, 500), kit::Tone::Night).Object();
        panel.Add<kit::PopIn>();
        // The bottom margin of 124 leaves room for the row below, where the text ends at 74 + 34 =
        // 108 and the buttons at 30 + 78 = 108.
        AddPoster(kit::Panel(panel, "Poster", place::Fill({20, 20, 20, 124}), advert.tone).Object(), advert);

        kit::Text(panel, ad.IsRewarded() ? "Watch to the end for your reward" : "A word from the islands",
                  place::At(anchor::bottomLeft, {32, 74}, {560, 34}), kit::text::small.Left());
        progress = kit::Bar(panel, "Countdown", place::At(anchor::bottomLeft, {28, 34}, {570, 36}));
        secondsLabel = kit::Text(progress->Object(), "", place::Fill(), kit::text::small);
        skipButton = AddDismissButton(panel, {"Skip", "next", kit::Tone::Dusk});
        closeButton = AddDismissButton(panel, {"Close", "check", kit::Tone::Gold});
    }

    static void AddPoster(SceneObject& poster, const Advert& advert) {
        SceneObject& window = AddElement(poster, "Window", place::Fill({6, 6, 6, 14}));
        // The rays are 620 high and start 140 left of the window, so without clipping they would
        // spill over the panel.
        window.Require<UiRect>().clipsChildren = true;
        kit::Rays(window, place::At(anchor::left, {-140, 0}, {620, 620}), kit::cream);
        kit::Picture(window, "Hero", place::At(anchor::left, {50, 0}, {240, 320}), ModelSprite(advert.hero, "full"))
            .Object()
            .Add<kit::Bob>();
        kit::Text(window, advert.product, place::At(anchor::right, {-24, 70}, {490, 80}), kit::text::title.Sized(56));
        kit::Text(window, advert.slogan, place::At(anchor::right, {-24, -36}, {490, 110}));
    }

    static SceneObject& AddDismissButton(SceneObject& panel, const kit::ButtonDesign& design) {
        const auto parts =
            kit::PushButton(panel, design.caption, place::At(anchor::bottomRight, {-28, 30}, {230, 78}), design);
        // Skip and Close make the same call. Whether a reward is due is not decided here.
        parts.button.onClick.Bind([] { TheServices().houseAd.Dismiss(); });
        return parts.object;
    }

    void ShowCountdown(const HouseAd& ad) {
        const float left = ad.SecondsLeft();
        progress->SetValue(1 - left / HouseAd::countdownSeconds);
        // Rounding up keeps a 0 from being shown: 2.1 seconds read as 3, and 0.2 as 1, until the
        // thanks take over at zero.
        secondsLabel->SetText(left > 0 ? std::to_string(CeilToInt(left)) : "Thank you!");
        // The two conditions are opposites, so exactly one of the buttons, which share a place, is
        // on.
        skipButton->SetActive(left > 0);
        closeButton->SetActive(left <= 0);
    }

    std::size_t shownCount = 0;
    Handle<SceneObject> shownCard;
    Handle<Slider> progress;
    Handle<Label> secondsLabel;
    Handle<SceneObject> skipButton;
    Handle<SceneObject> closeButton;
};

} // namespace

void AddHouseAdCard() {
    CreateObject("HouseAd", [](SceneObject& object) {
        AddCanvas(object, overEverything).keepsWholeScreen = true;
        object.Add<HouseAdCard>();
    }).KeepAcrossLoads();
}

} // namespace scrimo
