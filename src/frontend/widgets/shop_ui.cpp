/*
 * A product is found by name among the children, and the scroll view's content is moved until that
 * product is at the top.
 */
#include "frontend/widgets/shop_ui.h"

#include "engine/ui/canvas.h"

namespace scrimo {

void ShopUI::FocusContent(std::string_view name) {
    if (name.empty()) {
        return MoveTo(0, usualDuration);
    }
    FocusContent(name, usualDuration);
}

void ShopUI::FocusContent(std::string_view name, float duration) {
    if (name.empty()) {
        return MoveTo(0, 0);
    }
    // The positions read below are right only after a layout.
    PerWorld<Canvases>().LayOut();
    const auto products = Object().GetAllInChildren<ProductContent>();
    const auto found = std::ranges::find(products, name, &ProductContent::productName);
    if (found == products.end()) {
        return;
    }
    productFocus = *found;
    // Entries lie below the top at negative heights: one at -400 needs the content moved up to
    // 400.
    MoveTo(-productFocus->Pos().y, duration);
}

void ShopUI::MoveTo(float y, float duration) {
    const UiRect& content = *Require<ScrollView>().content;
    const Vec3 target{0, Clamp(y, 0, content.Size().y), 0};
    // Stopped before the early return, or a running move would carry the content away from a
    // target it is just passing.
    move.Stop();
    if (content.Object().LocalPosition().y == target.y) {
        return;
    }
    if (duration <= 0) {
        return content.Object().SetLocalPosition(target);
    }
    move = TweenLocalPosition(content.Object(), target, duration, {.ease = Ease::OutBack});
}

} // namespace scrimo
