#include "engine/ui/focus.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_query.h"

namespace scrimo {
namespace {

constexpr int framesBetweenChecks = 4;
/// After this long with nothing to select, as in a battle, a key no longer counts as meant for a menu.
constexpr int framesToForget = 3 * framesPerSecond;
/// How much worse a control is for lying to the side of the direction pressed than for being far away.
constexpr float sidewaysPenalty = 4;

Control* ControlOf(const ShownElement& element) {
    auto* control = element.Object().Get<Control>();
    const bool isLive = control && control->IsRunning() && control->IsInteractable() && control->takesFocus;
    return isLive && element.takesFocus && element.catchesPointer && element.interactable ? control : nullptr;
}

const ShownElement* Find(std::span<const ShownElement> shown, const Component* component) {
    if (!component) {
        return nullptr;
    }
    const auto found = std::ranges::find(shown, component->Get<UiRect>(), &ShownElement::rect);
    return found != shown.end() ? &*found : nullptr;
}

/// What is scrolled out of view is within reach as long as its list is.
bool IsInReach(std::span<const ShownElement> shown, const ShownElement* element) {
    if (!element || !ControlOf(*element)) {
        return false;
    }
    if (!element->clipper && !element->Object().Get<ScrollView>()) {
        return PointToTap(shown, *element).has_value();
    }
    const ShownElement* list = element->clipper ? Find(shown, element->clipper) : element;
    const ShownElement* hit = HitAt(shown, list->OnScreen().Center());
    return !hit || hit <= list || hit->Object().IsWithin(list->Object());
}

/// Where a control lies from the selection, along a step and across it.
struct Bearing {
    float nearGap = 0; ///< Along the step, to its near edge; below 0 when they overlap a little.
    float farGap = 0;  ///< Along the step, to its far edge.
    float sideGap = 0; ///< Across the step; below 0 when the two are level.
    float sideOffset = 0;

    bool IsLevel() const { return sideGap < 0; }
    float Cost() const {
        return std::max(nearGap, 0.0f) + sidewaysPenalty * std::max(sideGap, 0.0f) + std::abs(sideOffset) / 10;
    }
};

/// None when `to` does not lie in that direction.
std::optional<Bearing> BearingOf(const Area& from, const Area& to, Vec2 direction) {
    const int along = direction.x != 0 ? 0 : 1;
    const int across = 1 - along;
    const Vec2 gap = glm::max(to.min - from.max, from.min - to.max);
    const Vec2 offset = to.Center() - from.Center();
    const float smaller = std::min(from.Size()[along], to.Size()[along]);
    if (glm::dot(offset, direction) <= 0 || gap[along] < -smaller / 2) {
        return {};
    }
    return Bearing{.nearGap = gap[along],
                   .farGap = gap[along] + to.Size()[along],
                   .sideGap = gap[across],
                   .sideOffset = offset[across]};
}

/// The first control within reach, in order of price.
template <class Price>
Control* FirstInReach(std::span<const ShownElement> shown,
                      std::vector<std::pair<Price, const ShownElement*>> candidates) {
    std::ranges::sort(candidates);
    for (const auto& [price, element] : candidates) {
        if (IsInReach(shown, element)) {
            return ControlOf(*element);
        }
    }
    return nullptr;
}

/// The control within reach that costs least; `cost` gives none for those that are out of the question.
template <class Cost> Control* Cheapest(std::span<const ShownElement> shown, Cost cost) {
    std::vector<std::pair<float, const ShownElement*>> candidates;
    for (const ShownElement& element : shown) {
        if (!ControlOf(element)) {
            continue;
        }
        if (const std::optional<float> price = cost(element)) {
            candidates.emplace_back(*price, &element);
        }
    }
    return FirstInReach(shown, std::move(candidates));
}

/// Where a lead takes a step from `from` that would otherwise go to `next`, or none.
const SceneObject* LeadOut(const SceneObject& from, const Control* next, Vec2 direction) {
    for (const SceneObject* area = &from; area; area = area->Parent()) {
        const auto* leads = area->Get<StepLeads>();
        if (!leads || (next && next->Object().IsWithin(*area))) {
            continue;
        }
        for (const StepLeads::Lead& lead : leads->leads) {
            if (lead.direction != direction) {
                continue;
            }
            for (const SceneObject* to : lead.to) {
                if (to && to->IsActive()) {
                    return to;
                }
            }
        }
    }
    return nullptr;
}

} // namespace

void Focus::Select(Control* control) {
    Control* const previous = std::exchange(selected_, control);
    if (previous && previous != control) {
        previous->OnDeselect();
    }
}

bool Focus::Step(Vec2 direction) {
    const auto shown = PerWorld<Canvases>().Shown();
    if (!Settle(shown)) {
        return false;
    }
    if (selected_->OnStep(direction)) {
        return true;
    }
    const ShownElement& from = *Find(shown, selected_);
    const Area start = from.OnScreen();
    std::vector<std::pair<Bearing, const ShownElement*>> ahead;
    for (const ShownElement& to : shown) {
        if (!ControlOf(to) || (to.clipper != from.clipper && to.OnScreen().Overlap(to.clip).IsEmpty())) {
            continue;
        }
        if (const std::optional<Bearing> bearing = BearingOf(start, to.OnScreen(), direction)) {
            ahead.emplace_back(*bearing, &to);
        }
    }
    // A step keeps to the row or column of the selection while that goes on. Up and down, a row that lies wholly
    // nearer comes first, though nothing in it is level with the selection.
    std::vector<std::pair<float, const ShownElement*>> level;
    for (const auto& [bearing, to] : ahead) {
        if (bearing.IsLevel()) {
            level.emplace_back(bearing.nearGap, to);
        }
    }
    std::ranges::sort(level);
    const auto nearest = std::ranges::find_if(level, [&](const auto& entry) { return IsInReach(shown, entry.second); });
    const float levelAhead = nearest != level.end() ? nearest->first : infinity;
    std::vector<std::pair<std::pair<bool, float>, const ShownElement*>> candidates;
    for (const auto& [bearing, to] : ahead) {
        const bool isNearer = direction.y != 0 && bearing.farGap < levelAhead;
        // A list is walked to its end before it is left.
        const float leaving = from.clipper && to->clipper != from.clipper ? from.clip.Size().x + from.clip.Size().y : 0;
        candidates.emplace_back(std::pair{!bearing.IsLevel() && !isNearer, bearing.Cost() + leaving}, to);
    }
    Control* next = FirstInReach(shown, candidates);
    if (const SceneObject* into = LeadOut(selected_->Object(), next, direction)) {
        std::erase_if(candidates, [into](const auto& entry) { return !entry.second->Object().IsWithin(*into); });
        if (Control* led = FirstInReach(shown, std::move(candidates))) {
            next = led;
        }
    }
    if (next) {
        MoveTo(*next);
    }
    return next != nullptr;
}

Control* Focus::Confirm() { return Settle(PerWorld<Canvases>().Shown()) ? Selected() : nullptr; }

void Focus::KeepAlive() {
    const std::int64_t frame = TheWorld().Frame();
    if (!isShown_ || frame % framesBetweenChecks != 0) {
        return;
    }
    Settle(PerWorld<Canvases>().Shown());
}

bool Focus::Settle(std::span<const ShownElement> shown) {
    const std::int64_t frame = TheWorld().Frame();
    const bool isGood = IsInReach(shown, Find(shown, selected_));
    if (!isGood) {
        if (selected_) {
            covered_.push_back(selected_);
        }
        Select(nullptr);
        if (Control* first = FirstChoice(shown)) {
            MoveTo(*first);
        }
    }
    if (!selected_) {
        isShown_ = isShown_ && frame - lastSettled_ < framesToForget;
        return false;
    }
    lastSettled_ = frame;
    return std::exchange(isShown_, true) && isGood;
}

Control* Focus::FirstChoice(std::span<const ShownElement> shown) {
    std::erase_if(covered_, [](const Handle<Control>& control) { return !control || !control->IsRunning(); });
    for (auto earlier = covered_.rbegin(); earlier != covered_.rend(); ++earlier) {
        if (Control* control = *earlier; IsInReach(shown, Find(shown, control))) {
            covered_.erase(std::prev(earlier.base()), covered_.end());
            return control;
        }
    }
    return Cheapest(shown, [](const ShownElement& element) {
        return std::optional(-static_cast<float>(ControlOf(element)->focusPriority));
    });
}

void Focus::MoveTo(Control& control) {
    Select(&control);
    if (SceneObject* parent = control.Object().Parent()) {
        if (auto* list = parent->GetInParents<ScrollView>()) {
            list->Reveal(control.Require<UiRect>());
        }
    }
}

} // namespace scrimo
