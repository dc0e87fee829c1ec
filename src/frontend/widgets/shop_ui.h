#pragma once

#include "engine/time/tween.h"
#include "engine/ui/scroll_view.h"

namespace scrimo {

/// Names an entry of a `ShopUI`. The entry's pivot is the point that is brought to the top.
class ProductContent final : public Component {
public:
    std::string productName;

    Vec2 Pos() const { return Vec2(Object().LocalPosition()); }
};

/// Beside a scroll view, it brings a named entry to the top.
class ShopUI final : public Component {
public:
    static constexpr float usualDuration = 0.75f;

    Handle<ProductContent> productFocus;

    /// The empty name stands for the top, and one that no entry has moves nothing.
    void FocusContent(std::string_view name);
    /// As above, but the empty name jumps to the top at once.
    void FocusContent(std::string_view name, float duration);
    void MoveTo(float y, float duration);

private:
    Tween move;
};

} // namespace scrimo
