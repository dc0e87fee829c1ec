#pragma once

#include "engine/math/color.h"
#include "engine/ui/ui_rect.h"

namespace scrimo {

class Painter;

/// What an element shows. An object has at most one, and it is drawn before the object's children.
class Graphic : public Component {
public:
    /// A label's colour; an image is multiplied by it.
    Color color;
    /// Fades this graphic alone, whatever its colour.
    float opacity = 1;
    /// Stops the pointer although it is no control, as a dialog's panel does.
    bool catchesPointer = false;

    UiRect& Rect() const { return Require<UiRect>(); }

    virtual void Paint(Painter& painter) = 0;
};

} // namespace scrimo
