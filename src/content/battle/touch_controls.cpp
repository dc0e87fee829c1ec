#include "content/battle/touch_controls.h"

#include "battle/hud/touch_widgets.h"
#include "battle/logic/base_game_logic.h"
#include "content/battle/key_names.h"
#include "content/kit/kit.h"
#include "core/tables/character_lookup.h"
#include "core/tables/skill_lookup.h"
#include "engine/input/input.h"
#include "engine/time/ease.h"
#include "engine/ui/touch_controls.h"
#include "fighters/names.h"
#include "fighters/player_control.h"

namespace scrimo {
namespace {

constexpr float restingOpacity = 0.55f;
constexpr float rearrangingTime = 0.25f;

/// A button's middle, from the bottom right corner, and its width.
struct Disc {
    Vec2 middle;
    float size;
};

struct ButtonSite {
    const char* name;
    const char* control;
    const char* icon;
    Disc underThumb;
    Disc inStrip;
};

constexpr ButtonSite moves[] = {
    {"Light", "AttackL", "glove", {{-176, 72}, 104}, {{-312, 40}, 48}},
    {"Heavy", "AttackH", "smash", {{-72, 168}, 92}, {{-256, 40}, 48}},
    {"Jump", "Jump", "up", {{-66, 64}, 88}, {{-376, 40}, 48}},
    {"Guard", "RB", "shield", {{-280, 52}, 72}, {{-200, 40}, 48}},
    {"Roll", "RT", "roll", {{-362, 50}, 66}, {{-444, 40}, 48}},
    {"Grab", "LT", "hand", {{-50, 264}, 66}, {{-504, 40}, 48}},
};
constexpr ButtonSite skills[] = {{"Skill1", "Shoot", "", {{-266, 144}, 78}, {{-126, 50}, 68}},
                                 {"Skill2", "Special2nd", "", {{-176, 190}, 78}, {{-50, 50}, 68}}};

Place PlaceOf(const Disc& disc) {
    return {.anchorMin = anchor::bottomRight,
            .anchorMax = anchor::bottomRight,
            .offset = disc.middle,
            .size = Vec2(disc.size)};
}

/// Whoever plays by keys or gamepad needs the buttons only as reminders: they shrink into a strip below the fight and
/// the pad fades away, until the screen is touched again. Without a touch screen they begin in the strip. Their names
/// are those of the keys, or of the gamepad's buttons after a gamepad was used.
class ControlsLayout final : public Component {
public:
    struct Button {
        Handle<UiRect> rect;
        Handle<Label> keyName;
        const ButtonSite* site;
    };

    Handle<CanvasGroup> pad;
    std::vector<Button> buttons;

    void OnCreate() override {
        usesKeys = !PerWorld<Input>().HasTouchScreen();
        progress = usesKeys ? 1.0f : 0.0f;
        Arrange();
    }

    void OnFrame() override {
        if (const auto device = PerWorld<Input>().UsedNow()) {
            usesKeys = *device != InputDevice::Pointer;
        }
        const float next = MoveTowards(progress, usesKeys ? 1.0f : 0.0f, frameTime / rearrangingTime);
        if (std::exchange(progress, next) != next) {
            Arrange();
        }
    }

private:
    /// The buttons cross each other's way, so the names of their keys are seen only near either end of it.
    static constexpr float namedShare = 0.2f;

    void Arrange() const {
        const float towardStrip = Eased(Ease::InOutQuad, progress);
        const float nameOpacity = Clamp01(1 - std::min(progress, 1 - progress) / namedShare);
        pad->alpha = 1 - towardStrip;
        for (const auto& [rect, keyName, site] : buttons) {
            rect->SetPlace(PlaceOf({.middle = glm::mix(site->underThumb.middle, site->inStrip.middle, towardStrip),
                                    .size = Lerp(site->underThumb.size, site->inStrip.size, towardStrip)}));
            keyName->opacity = nameOpacity;
        }
    }

    bool usesKeys = false;
    float progress = 0;
};

PanelStyle DiscLook() {
    return {.top = kit::dusk.WithAlpha(0.7f),
            .bottom = kit::night.WithAlpha(0.8f),
            .radius = infinity,
            .edge = 4,
            .edgeColor = kit::cream};
}

void LightUpWhileHeld(TouchControl& control, SceneObject& face, float opacityAtRest) {
    auto& group = face.Add<CanvasGroup>();
    group.alpha = opacityAtRest;
    control.onHeldChanged.Bind(group,
                               [&group, opacityAtRest](bool isHeld) { group.alpha = isHeld ? 1 : opacityAtRest; });
}

/// Returns the button's face. The name of its key lies over that, and does not dim with it.
SceneObject& AddButton(ControlsLayout& layout, const ButtonSite& site, float opacityAtRest) {
    SceneObject& object = AddElement(layout.Object(), site.name, PlaceOf(site.underThumb));
    auto& button = object.Add<TouchButton>();
    button.control = site.control;
    SceneObject& face = kit::Shape(object, "Face", place::Fill(), DiscLook()).Object();
    LightUpWhileHeld(button, face, opacityAtRest);
    Label& keyName = kit::Text(object, "", place::At(anchor::bottom, {0, -12}, {62, 24}), kit::text::small.Sized(20));
    NameControlByDevice(keyName, site.control, [](const std::string& name) { return name; });
    layout.buttons.push_back({.rect = object.Require<UiRect>(), .keyName = keyName, .site = &site});
    return face;
}

/// Skills are brighter than the other buttons, since they also tell when they are ready.
SpecialButtonCooldown& AddSkillButton(ControlsLayout& layout, const ButtonSite& site) {
    SceneObject& face = AddButton(layout, site, 0.92f);
    auto& cooldown = face.Add<SpecialButtonCooldown>();
    cooldown.mask = kit::Shape(face, "Mask", place::Fill(), {.top = kit::ink.WithAlpha(0.78f), .radius = infinity});
    cooldown.mask->fillFrom = Image::FillFrom::Anticlockwise;
    return cooldown;
}

void ShowSkillArt(const BaseGameLogic& logic, const CharacterModel& hero) {
    for (const auto& [button, id] :
         {std::pair{logic.player1SpecialButton1, hero.skill1Id}, {logic.player1SpecialButton2, hero.skill2Id}}) {
        button->Require<Image>().sprite = SkillLookup::Instance().GetSkillModel(id)->skillCardObject;
    }
}

void AddMovePad(ControlsLayout& layout) {
    SceneObject& corner = AddElement(layout.Object(), "Pad Corner");
    layout.pad = corner.Add<CanvasGroup>();
    SceneObject& pad =
        kit::Shape(corner, "Pad", place::At(anchor::bottomLeft, {36, 28}, {184, 184}), DiscLook()).Object();
    LightUpWhileHeld(pad.Add<TouchPad>(), pad, restingOpacity * 0.75f);
    for (const float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Quat turn = Euler(0, 0, angle);
        const Place place{.offset = Vec2(turn * Vec3(0, -68, 0)), .size = {24, 24}};
        kit::Icon(pad, "pointer_down", place).Object().SetLocalRotation(turn);
    }
    PanelStyle knob = kit::ButtonLook(kit::Tone::Cream);
    knob.radius = infinity;
    kit::Shape(pad, "Knob", place::Sized(80, 80), knob).Object().Add<MiddleMovePadButton>().range = 50;
}

} // namespace

SceneObject& AddTouchControls(SceneObject& screen, BaseGameLogic& logic) {
    SceneObject& controls = AddElement(screen, "Touch Controls");
    auto& layout = controls.Add<ControlsLayout>();
    AddMovePad(layout);
    for (const ButtonSite& site : moves) {
        kit::Icon(AddButton(layout, site, restingOpacity), site.icon, place::Between(Vec2(0.2f), Vec2(0.8f)));
    }
    logic.player1SpecialButton1 = AddSkillButton(layout, skills[0]);
    logic.player1SpecialButton2 = AddSkillButton(layout, skills[1]);

    // They appear with the fighter that they steer.
    controls.SetActive(false);
    logic.eventFighterCreated.Bind(controls, [&logic, &controls](PlayerControl& fighter, const CharacterModel& hero) {
        if (fighter.Name() == slots::player1) {
            ShowSkillArt(logic, hero);
            controls.SetActive(true);
        }
    });
    return controls;
}

} // namespace scrimo
