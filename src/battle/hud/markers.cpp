/*
 * Moves HUD elements to where things in the arena are. The snapping element, the outside icon and
 * the grab hint project a world position through a camera to a pixel, while the guard bar takes
 * the fighter's world position as it is. They follow their target anew each frame, and an empty
 * handle makes them skip the frame or, for the grab hint, switch off.
 */
#include "battle/hud/markers.h"

#include "engine/render/camera/camera.h"
#include "engine/render/screen.h"
#include "engine/render/world_bend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "fighters/pickups/pickup_controller.h"
#include "fighters/player_control.h"

namespace scrimo {
namespace {

Area ScreenArea() { return {{}, PerWorld<Screen>().Size()}; }

Vec2 Within(const Area& area, Vec2 point) { return glm::min(glm::max(point, area.min), area.max); }

// Only x and y change, and the element keeps its own z.
void PlaceOnScreen(SceneObject& element, Vec2 pixel) { element.SetPosition({pixel, element.Position().z}); }

} // namespace

void PlayerHUD::OnCreate() { textName = Object().GetInChildren<Label>(); }

void PlayerHUD::SetPlayerNameAndTeam(const std::string& n, int /*team*/) const { textName->SetText(n); }

void SnapUItoWorldObject::OnStart() {
    const SceneObject* tagged = FindTagged(cameraTag);
    // Without a tagged object the camera stays null, and OnLateFrame then leaves the element
    // alone.
    gameCamera = tagged != nullptr ? tagged->Get<Camera>() : nullptr;
}

void SnapUItoWorldObject::OnLateFrame() {
    if (!target || !gameCamera) {
        return;
    }
    const Vec3 point = gameCamera->WorldToScreen(BendPoint(target->Position() + offset));
    // What is behind the camera, such as the rest zone, would otherwise be mirrored into the picture.
    const Vec2 pixel = point.z > 0 && target->IsActive() ? Vec2(point) : -ScreenArea().max;
    // On a 1920 by 1080 screen a hidden target gives the pixel (-1920, -1080). With
    // isAllowOutScreen off, the clamp turns that into the corner (0, 0).
    PlaceOnScreen(Object(), isAllowOutScreen ? pixel : Within(ScreenArea(), pixel));
}

void GuardUI::SetPlayer(PlayerControl& inPlayer) { playerControl = inPlayer; }

void GuardUI::OnStart() {
    for (Graphic* graphic : Object().GetAllInChildren<Graphic>(true)) {
        listCanvas.emplace_back(graphic);
    }
    Show(false);
}

void GuardUI::OnFrame() {
    if (!playerControl) {
        return;
    }
    // Show also stores the new state, so this runs once for each change of the guard, and the
    // block below already works on the first guarding frame.
    if (playerControl->isGuardDown != lastIsGuard) {
        Show(playerControl->isGuardDown);
    }
    if (lastIsGuard) {
        slider->SetValue(playerControl->curGuard / PlayerControl::maxGuard * 100);
        Object().SetPosition(playerControl->Position());
    }
}

// Hides by opacity and does not deactivate the object, so OnFrame can go on watching for the next
// guard.
void GuardUI::Show(bool isGuarding) {
    lastIsGuard = isGuarding;
    for (Graphic* graphic : listCanvas) {
        graphic->opacity = isGuarding ? 1 : 0;
    }
}

void OutscreenIcon::OnFrame() {
    if (!playerControl || !gameCamera) {
        return;
    }
    const Area screen = ScreenArea();
    const Vec2 point = gameCamera->WorldToScreen(playerControl->hitObject->GetCenter());
    const bool isOutside = !screen.Contains(point);
    Require<Canvas>().SetEnabled(isOutside);
    if (isOutside) {
        // Half the scaled size is taken off each edge, so the icon is not cut by the border. One
        // 80 wide at scale 0.5 stays 20 pixels from the sides.
        const Vec2 half = Require<UiRect>().Size() * Vec2(Object().Scale()) / 2.0f;
        PlaceOnScreen(Object(), Within(screen.Inset({half.x, half.y, half.x, half.y}), point));
        // The direction is measured from the middle of the view, which is 0.5 on both axes. atan2
        // gives 0 degrees for right, but the unturned arrow points up, hence the 90: a fighter
        // straight to the right gives -90.
        const Vec2 away = Vec2(gameCamera->WorldToViewport(playerControl->Position())) - 0.5f;
        arrowPivot->SetRotation(Euler(0, 0, Degrees(std::atan2(away.y, away.x)) - 90));
    }
}

void GrabHintOverlay::OnFrame() {
    // An empty handle counts as nothing chosen, so the canvas goes off and does not linger at its
    // last place.
    const PickupAbleObject* wanted =
        pickupController && gameCamera ? pickupController->targetPickObject.Get() : nullptr;
    Require<Canvas>().SetEnabled(wanted != nullptr);
    if (wanted != nullptr) {
        PlaceOnScreen(Object(), gameCamera->WorldToScreen(wanted->Position()));
    }
}

} // namespace scrimo
