/*
 * Builds the dialog behind the route "/options": two volume sliders, a button for the social page
 * if one is configured, and Done. PanelOption receives the sliders and their changes, and both
 * ways of closing go back along the route.
 */
#include "frontend/screens/profile/options.h"
#include "content/kit/kit.h"
#include "content/menu/menu_screens.h"
#include "services/services.h"

namespace scrimo {
namespace {

using namespace kit;

Slider& AddVolume(SceneObject& column, const std::string& name, std::string_view icon, Tone tone) {
    SceneObject& row = Well(column, name + "Row", place::Sized(0, 88)).Object();
    Icon(row, icon, place::At(anchor::left, {16, 0}, {56, 56}));
    Text(row, name, place::Left(120, {.left = 84}), text::onLight.Sized(29).Left());
    return DragBar(row, name, place::Fill({200, 12, 16, 12}), tone);
}

// The number on the button comes from the same constant as the component's reward, so the two
// cannot drift apart.
void AddSocialButton(SceneObject& column) {
    const ButtonParts visit = PushButton(column, "Social", place::Sized(0, 76), {"Visit our page", "heart"});
    Icon(visit.row, "gem", place::Sized(44, 44));
    Words(visit.row, fmt::format("+{}", PanelFacebookButton::rewardDiamond));
    visit.button.onClick.Bind(visit.object.Add<PanelFacebookButton>(), &PanelFacebookButton::ClickLikeFB);
}

} // namespace

void AddOptions(const MenuFrame& menu) {
    const auto& social = TheServices().settings.social;
    // One of the two links is enough for the button to appear, and the dialog then grows from 384
    // to 470.
    const bool hasPage = !social.appLink.empty() || !social.webLink.empty();
    const DialogParts dialog =
        Dialog(menu.AddDialogRoute("/options").Object(), "Dialog", "Options", {620, hasPage ? 470 : 384});
    Stack& column = Column(dialog.body, "Column", place::Fill(), 14);
    // Rows are given a width of 0 and rely on this to fill the column.
    column.stretchesChildren = true;

    auto& options = dialog.object.Add<PanelOption>();
    options.musicSlider = AddVolume(column.Object(), "Music", "music", Tone::Coral);
    options.sfxSlider = AddVolume(column.Object(), "Sound", "sound", Tone::Sky);
    options.musicSlider->onValueChanged.Bind(options, &PanelOption::SetVolumeMusic);
    options.sfxSlider->onValueChanged.Bind(options, &PanelOption::SetVolumeSfx);
    if (hasPage) {
        AddSocialButton(column.Object());
    }

    // A wrapper takes the stretching, so that Done keeps its width of 240.
    SceneObject& last = AddElement(column.Object(), "Last", place::Sized(0, 80));
    Button& done = PushButton(last, "Done", place::At(anchor::bottom, {}, {240, 74}), {"Done", "", Tone::Gold}).button;
    Chain(dialog.object).Back().On(dialog.close.onClick).On(done.onClick);
}

} // namespace scrimo
