#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"

#include <span>

namespace scrimo {

/// Leads the steps that would take the selection out of its element, in a direction, into another element: to the
/// control there that such a step reaches first. As between a list and the panel of the entry chosen in it.
class StepLeads final : public Component {
public:
    struct Lead {
        Vec2 direction;
        std::vector<Handle<SceneObject>> to; ///< The first of these that is shown.
    };

    std::vector<Lead> leads;
};

/// The selected control, and its journey across the screen by keys and gamepad. The selection only goes to controls
/// that a pointer could reach too, so a dialog's backdrop keeps it in the dialog.
class Focus {
public:
    Control* Selected() const { return selected_; }
    void Select(Control* control);

    /// Whether the player is using keys or a gamepad, and so needs to see the selection.
    bool IsShown() const { return isShown_ && selected_ && selected_->IsRunning(); }
    /// For a control that the very next confirming key should operate.
    void Show() { isShown_ = true; }
    void Hide() { isShown_ = false; }

    /// These two only show the selection when it was hidden. A step tells whether it moved the selection, or the
    /// selected control took it.
    bool Step(Vec2 direction);
    /// The control that a confirming key operates, or null.
    Control* Confirm();

    /// Moves a shown selection on when its control has gone or been covered.
    void KeepAlive();

private:
    /// True when the player can already see a good selection.
    bool Settle(std::span<const ShownElement> shown);
    Control* FirstChoice(std::span<const ShownElement> shown);
    void MoveTo(Control& control);

    Handle<Control> selected_;
    std::vector<Handle<Control>> covered_; ///< Selections that a dialog has covered, to come back to.
    bool isShown_ = false;
    std::int64_t lastSettled_ = 0; ///< The last frame with anything to select.
};

} // namespace scrimo
