#include "content/startup/save_notice.h"

#include "content/kit/kit.h"
#include "frontend/screens/notices.h"

namespace scrimo {
namespace {

/// Over the transitions, so that it is never out of sight for long, and under the house ad, which has a close button.
constexpr int sortOrder = 950;

} // namespace

void AddSaveNotice() {
    CreateObject("SaveNotice", [](SceneObject& object) {
        AddCanvas(object, sortOrder).keepsWholeScreen = true;
        auto& notice = object.Add<NoticeSaveFailure>();
        const Place strip = place::At(anchor::top, {0, -notice.margin}, {476, 46});
        SceneObject& panel = kit::Shape(object, "Panel", strip, kit::BadgeLook(kit::Tone::Coral)).Object();
        kit::Icon(panel, "warning", place::At(anchor::left, {9, 1}, {34, 34}));
        notice.message = kit::Text(panel, "", place::Fill({50, 6, 16, 6}), kit::text::small);
        panel.SetActive(false);
        notice.panel = panel;
    }).KeepAcrossLoads();
}

} // namespace scrimo
