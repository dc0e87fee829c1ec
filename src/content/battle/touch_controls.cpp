#include "content/battle/touch_controls.h"

#include "battle/hud/touch_widgets.h"
#include "battle/logic/base_game_logic.h"
#include "content/battle/key_names.h"
#include "content/kit/kit.h"
#include "core/tables/character_lookup.h"
#include "core/tables/skill_lookup.h"
#include "engine/ui/touch_controls.h"
#include "fighters/names.h"
#include "fighters/player_control.h"

namespace scrimo {
namespace {

constexpr float restingOpacity = 0.5f;

struct ButtonSite {
    const char* name;
    const char* control;
    const char* icon;
    Vec2 middle; ///< From the bottom right corner.
    float size;
};

constexpr ButtonSite moves[] = {
    {"Light", "AttackL", "glove", {-176, 72}, 104}, {"Heavy", "AttackH", "smash", {-72, 168}, 92},
    {"Jump", "Jump", "up", {-66, 64}, 88},          {"Guard", "RB", "shield", {-280, 52}, 72},
    {"Roll", "RT", "roll", {-362, 48}, 66},         {"Grab", "LT", "hand", {-50, 264}, 66},
};
constexpr ButtonSite skills[] = {{"Skill1", "Shoot", "", {-266, 144}, 78},
                                 {"Skill2", "Special2nd", "", {-176, 190}, 78}};

PanelStyle DiscLook() {
    return {.top = kit::dusk.WithAlpha(0.7f),
            .bottom = kit::night.WithAlpha(0.8f),
            .radius = infinity,
            .edge = 4,
            .edgeColor = kit::cream};
}

void LightUpWhileHeld(TouchControl& control, float opacityAtRest) {
    auto& group = control.Object().Add<CanvasGroup>();
    group.alpha = opacityAtRest;
    control.onHeldChanged.Bind(group,
                               [&group, opacityAtRest](bool isHeld) { group.alpha = isHeld ? 1 : opacityAtRest; });
}

Image& AddButton(SceneObject& controls, const ButtonSite& site, float opacityAtRest) {
    const Place place{.anchorMin = anchor::bottomRight,
                      .anchorMax = anchor::bottomRight,
                      .offset = site.middle,
                      .size = Vec2(site.size)};
    Image& disc = kit::Shape(controls, site.name, place, DiscLook());
    auto& button = disc.Object().Add<TouchButton>();
    button.control = site.control;
    LightUpWhileHeld(button, opacityAtRest);
    return disc;
}

void AddKeyCaption(SceneObject& button, const ButtonSite& site) {
    kit::Text(button, NamesOfControl(site.control).key, place::At(anchor::bottom, {0, -8}, {site.size, 24}),
              kit::text::small.Sized(19));
}

/// Skills are brighter than the other buttons, since they also tell when they are ready.
SpecialButtonCooldown& AddSkillButton(SceneObject& controls, const ButtonSite& site) {
    SceneObject& button = AddButton(controls, site, 0.92f).Object();
    auto& cooldown = button.Add<SpecialButtonCooldown>();
    cooldown.mask = kit::Shape(button, "Mask", place::Fill(), {.top = kit::ink.WithAlpha(0.78f), .radius = infinity});
    cooldown.mask->fillFrom = Image::FillFrom::Anticlockwise;
    AddKeyCaption(button, site);
    return cooldown;
}

void ShowSkillArt(const BaseGameLogic& logic, const CharacterModel& hero) {
    for (const auto& [button, id] :
         {std::pair{logic.player1SpecialButton1, hero.skill1Id}, {logic.player1SpecialButton2, hero.skill2Id}}) {
        button->Require<Image>().sprite = SkillLookup::Instance().GetSkillModel(id)->skillCardObject;
    }
}

void AddMovePad(SceneObject& controls) {
    SceneObject& pad =
        kit::Shape(controls, "Pad", place::At(anchor::bottomLeft, {36, 28}, {184, 184}), DiscLook()).Object();
    LightUpWhileHeld(pad.Add<TouchPad>(), restingOpacity * 0.8f);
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
    AddMovePad(controls);
    for (const ButtonSite& site : moves) {
        SceneObject& button = AddButton(controls, site, restingOpacity).Object();
        kit::Icon(button, site.icon, place::Fill(site.size * 0.2f));
        AddKeyCaption(button, site);
    }
    logic.player1SpecialButton1 = AddSkillButton(controls, skills[0]);
    logic.player1SpecialButton2 = AddSkillButton(controls, skills[1]);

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
