/*
 * Answers what a pointer would land on and which object would react, working on a list of shown
 * elements that runs from back to front. `HitAt` finds the frontmost element at a point and
 * `HandlerOf` climbs from an object to its handler. `PointToTap` combines the two to test a few
 * candidate points.
 */
#include "engine/ui/ui_query.h"

#include "engine/ui/label.h"

namespace scrimo {

const ShownElement* HitAt(std::span<const ShownElement> shown, Vec2 point) {
    const auto hit = std::find_if(shown.rbegin(), shown.rend(),
                                  [point](const ShownElement& element) { return element.IsHitAt(point); });
    return hit != shown.rend() ? &*hit : nullptr;
}

SceneObject* HandlerOf(SceneObject* object, std::initializer_list<PointerEventKind> kinds) {
    for (; object; object = object->Parent()) {
        // A handler that is not running is passed over, so the search can go on to one further up.
        for (const PointerHandler* handler : object->GetAll<PointerHandler>()) {
            auto isHandled = [handler](PointerEventKind kind) { return handler->Handles(kind); };
            if (handler->IsRunning() && std::ranges::any_of(kinds, isHandled)) {
                return object;
            }
        }
    }
    return nullptr;
}

std::optional<Vec2> PointToTap(std::span<const ShownElement> shown, const ShownElement& element) {
    // Probes are laid out in the visible part only. If that part starts at x 100 and is 200 wide,
    // the probe at 0.05 lands at x 110.
    const Area area = element.OnScreen().Overlap(element.clip);
    if (area.IsEmpty() || !element.catchesPointer || !element.interactable) {
        return {};
    }
    // A backdrop that closes its dialog is only free near its corners.
    constexpr std::array<Vec2, 5> probes{
        anchor::center, {0.05f, 0.05f}, {0.95f, 0.05f}, {0.05f, 0.95f}, {0.95f, 0.95f}};
    auto pressed = [](SceneObject& object) {
        return HandlerOf(&object, {PointerEventKind::Down, PointerEventKind::Click});
    };
    SceneObject* const control = pressed(element.Object());
    for (const Vec2 probe : probes) {
        const ShownElement* hit = HitAt(shown, area.At(probe));
        // With a control, whatever is hit must lead to that same control. Without one, the
        // addresses decide what is in front, so `element` must be an entry of `shown` itself and
        // not a copy.
        const bool reaches = control ? hit && pressed(hit->Object()) == control
                                     : !hit || hit <= &element || hit->Object().IsWithin(element.Object());
        if (reaches) {
            return area.At(probe);
        }
    }
    return {};
}

std::string VisibleText(const ShownElement& element) {
    const auto* label = element.Object().Get<Label>();
    const bool isSeen = label && label->IsEnabled() && label->color.a * label->opacity > 0 && element.IsInView();
    return isSeen ? label->PlainText() : std::string();
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const ShownElement& element : PerWorld<Canvases>().Shown()) {
        if (std::string text = VisibleText(element); !text.empty()) {
            texts.push_back(std::move(text));
        }
    }
    return texts;
}

} // namespace scrimo
