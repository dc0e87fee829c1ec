/*
 * Builds the opening of a chest: a stage with the 3D chests, the cards shown over a screen, and
 * two routes that play both in turn. AddChestOpenings makes one stage, which both routes share.
 * Enabling a route shows the stage with its chests hidden; the route's payload then starts the
 * chain that plays the chest, shows the cards and steps back. Each chest model carries a
 * ChestShow, which turns named messages into sounds, a burst of particles and eventOpened.
 */
#include "content/menu/collection/chest_opening.h"

#include "content/effects/effect_kit.h"
#include "content/menu/collection/pieces.h"
#include "core/util/scene_helpers.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/camera/virtual_camera.h"
#include "engine/render/effects/blob_shadow.h"
#include "engine/render/model_renderer.h"
#include "frontend/router/ui_game_manager.h"

namespace scrimo {
namespace {

using namespace kit;

/// The list shows it half as large again.
void RevealedCard(SceneObject& object) {
    PlaceAt(object, place::Sized(108, 144));
    auto& card = object.Add<ChestCard>();
    // The negative inset makes the glow reach 44 past each edge, so it measures 196 by 232 behind
    // a card of 108 by 144. It is added before the art to lie under it.
    kit::Picture(object, "Glow", place::Fill(-44), {"decor/glow"}).color = gold.WithAlpha(0.55f);
    card.art = AddCardArt(object, place::Fill());
    card.textCardDetail = Text(object, "", place::Top(40, {-9, -42, -9, 0}), text::small.Sized(18));
    card.textQuantity = Text(object, "", place::Bottom(32, {6, 0, 8, 3}), text::label.Right());
    card.textRarity = Text(object, "", place::Bottom(22, {.bottom = -25}), text::small.Sized(16));
}

/// The island with one chest on it, and the camera close by.
struct OpeningStage {
    SceneObject& object;
    SceneObject& twinkles;
    std::vector<Handle<ChestTag>> chests;
};

// The stage starts inactive, so its camera, with priority 20, takes no part until a route enables
// the stage. The three chests use the default position and so stand in the same spot; just one of
// them should be active at a time.
OpeningStage AddOpeningStage(Scene& scene) {
    SceneObject& stage = scene.Add("OpeningStage");
    stage.SetActive(false);
    SceneObject& viewpoint = stage.AddChild("Viewpoint");
    viewpoint.SetPosition({0, 2.7f, -7});
    // The viewpoint needs its position first, since the direction to the target is worked out from
    // there.
    viewpoint.LookAt({0, 0.95f, 0});
    auto& camera = viewpoint.Add<VirtualCamera>();
    camera.priority = 20;
    camera.blendSeconds = 0.35f;
    return {stage,
            AddEffect(stage, "chest/twinkle", {0, 0.8f, 0}).Object(),
            {AddChestModel(stage, ChestType::Rare), AddChestModel(stage, ChestType::Epic),
             AddChestModel(stage, ChestType::Legend)}};
}

// ShowCommand is the step that shows the cards once the chest animation is over. The fields both
// routes need are set here, and setUp runs last to add what is particular to one route.
template <class ShowCommand>
void AddOpeningRoute(const MenuFrame& menu, const OpeningStage& stage, std::string path, OpenChestMode mode,
                     const std::function<void(ShowCommand&, const RevealParts&)>& setUp) {
    UIRoute& route = menu.AddDialogRoute(std::move(path));
    SceneObject& screen = route.Object();
    // Without a fade the back key hides it at once, and with it a chain that is about to be sent.
    screen.Require<UIFader>().Remove();
    menu.HideBarsDuring(route);
    const RevealParts reveal = AddReveal(screen);

    auto& presence = screen.Add<OnEnableEvent>();
    // The handler keeps its own copy of the stage, because the caller's is a local variable that
    // is gone by the time the route opens.
    presence.eventOnEnable.Bind(stage.object, [stage, &veil = reveal.veil, &places = menu.places] {
        places.ToCardsMenu();
        // The first card of the last opening switched the veil on, and it would otherwise still
        // cover the stage.
        veil.SetActive(false);
        // The chest of the last opening may still be active, and would stand inside the next one
        // if that is of another type.
        for (ChestTag* chest : stage.chests) {
            chest->Object().SetActive(false);
        }
        stage.object.SetActive(true);
    });
    presence.eventOnDisable.Bind(stage.object, [&object = stage.object] { object.SetActive(false); });
    // A doubled tap may have queued the chain that led here a second time.
    route.onPayload.Bind([] { CommandManagerSingleton::Instance().Clear(); });

    // The callbacks run while the chain is being built, so they may capture locals by reference.
    Chain(screen)
        .Add<PlayOpenChestAnimationCommand>([&](auto& command) {
            command.animationRoot = stage.twinkles;
            command.listChest = stage.chests;
            command.delayOpen = 0.3f;
            command.openMode = mode;
        })
        .template Add<ShowCommand>([&](ShowCommand& command) {
            command.ItemListContainer = reveal.cards;
            command.buttonDone = reveal.done.Object();
            reveal.done.onClick.Bind(command, &ShowCommand::OnClickDone);
            setUp(command, reveal);
        })
        .Back()
        .On(route.onPayload);
}

} // namespace

void ChestShow::OnMessage(const Message& message) {
    // The strings must match the names of the messages sent to the chest, or the handler is not
    // reached.
    message.Route("Rattle", *this, &ChestShow::Rattle);
    message.Route("Burst", *this, &ChestShow::Burst);
    message.Route("Opened", *this, &ChestShow::Opened);
}

void ChestShow::Rattle() { PlaySound("sfx_chestShake"); }

void ChestShow::Burst() {
    PlaySound("sfx_chestOpen");
    burst->Play();
}

// The type's name gives both the object's name and the path of the model, so a new ChestType needs
// a model of the same name. The figure is a child, while the animator, the ChestShow and the tag
// share the root.
ChestTag& AddChestModel(SceneObject& parent, ChestType type, Vec3 position, float yaw) {
    SceneObject& chest = parent.AddChild(EnumName(type) + "Model");
    chest.SetLocalPlacement(position, Yaw(yaw));
    AddModel(chest.AddChild("Figure"), "chests/" + EnumName(type)).detail = Detail::Fine;
    chest.Add<Animator>().Load("chest");
    chest.Add<BlobShadow>().radius = 1.1f;
    auto& show = chest.Add<ChestShow>();
    show.burst = AddEffect(chest, "chest/burst", {0, 1.1f, 0});
    // Otherwise the burst would go off as soon as the chest appears, and not when Burst plays it.
    show.burst->playsOnEnable = false;
    auto& tag = chest.Add<ChestTag>();
    tag.chestType = type;
    return tag;
}

// The veil is made first, so that the cards and buttons lie above it. Its rays and reward sound
// are part of it and stay off with it until a card is shown.
RevealParts AddReveal(SceneObject& parent) {
    SceneObject& veil = Veil(parent, 0.72f).Object();
    Rays(veil, {.offset = {0, 30}, .size = {900, 900}}, gold.WithAlpha(0.45f)).Object().Add<PopIn>().from = 0.2f;
    veil.Add<SoundEmitter>("sfx_reward");

    auto& cards = Row(parent, "Cards", {.offset = {0, 36}, .size = {1280, 144}}, 88).Object().Add<ChestCardList>();
    cards.cardTemplate = {"Card", RevealedCard};
    // This runs for each card: the sound is repeated, while the veil is already there from the
    // second card on.
    cards.eventCardShown.Bind(veil, [&veil] {
        veil.SetActive(true);
        PlaySound("sfx_card");
    });

    SceneObject& buttons = Row(parent, "Buttons", {.offset = {0, -196}, .size = {700, 84}}, 24).Object();
    Button& reroll = PushButton(buttons, "ReRoll", place::Sized(280, 84), {"Re-roll", "video"}).button;
    Button& done = PushButton(buttons, "Collect", place::Sized(280, 84), {"Collect", "check", Tone::Gold}).button;
    for (SceneObject* hidden : {&veil, &reroll.Object(), &done.Object()}) {
        hidden->SetActive(false);
    }
    return {cards, veil, done, reroll};
}

void AddChestOpenings(const MenuFrame& menu) {
    const OpeningStage stage = AddOpeningStage(menu.scene);
    // This route leaves the re-roll button out of its set-up, so the button stays hidden as
    // AddReveal made it.
    AddOpeningRoute<ShowItemInChestSlotCommand>(menu, stage, claimedChestPath, OpenChestMode::Slot,
                                                [](auto& command, const RevealParts&) {
                                                    command.goldCardTemplate = {"items/gold_sack"};
                                                    command.diamondCardTemplate = {"items/gem_few"};
                                                });
    AddOpeningRoute<ShowItemInChestOldCommand>(
        menu, stage, counterChestPath, OpenChestMode::Old, [](auto& command, const RevealParts& reveal) {
            command.buttonReRoll = reveal.reroll.Object();
            reveal.reroll.onClick.Bind(command, &ShowItemInChestOldCommand::ShowRewardedAdAndReRoll);
        });
}

NewChestAlertCommand& AddNewChestAlert(const MenuFrame& menu, Chain& chain) {
    SceneObject& panel = AddElement(menu.dialogs, "NewChestAlert");
    panel.SetActive(false);
    panel.Add<SoundEmitter>("sfx_reward");
    SceneObject& caption = AddElement(panel, "Caption", place::Sized(520, 520));
    kit::Picture(caption, "Shade", place::Fill(-260), {"decor/glow"}).color = ink;
    Rays(caption, place::Fill(-40));
    Ribbon(caption, "New chest!", {.offset = {0, 170}, .size = {360, 76}});
    // The picture hangs on the panel and not on the caption, so that it can fly off without the
    // shade, the rays and the ribbon.
    Image& chest = AddChestPicture(panel, place::Sized(260, 260));

    NewChestAlertCommand* alert = nullptr;
    // Add calls the callback at once, so the pointer is set before the lines below use it.
    chain.Add<NewChestAlertCommand>([&](NewChestAlertCommand& command) { alert = &command; });
    alert->panelChestAlert = panel;
    alert->chest = chest;
    alert->chestTarget = menu.chests.button;
    alert->chestRarity = panel.Add<ChestRarityToSprite>();
    alert->textNewChest = caption;
    return *alert;
}

} // namespace scrimo
