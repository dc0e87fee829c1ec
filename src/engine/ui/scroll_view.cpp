/*
 * Turns pointer and key input into one number, the scroll distance, and stores it only as the
 * content's local position. A drag moves the content at once, while wheel, keys and Reveal set a
 * goal, and OnLateFrame then moves the content by goal or leftover speed. A goal and a speed
 * exclude each other in GlideBy, which clears the speed. The rates apply per frame, so motion
 * depends on the frame rate.
 */
#include "engine/ui/scroll_view.h"

namespace scrimo {
namespace {

constexpr float notchLength = 90;
constexpr float revealMargin = 16;
constexpr float speedKept = 0.94f;
constexpr float speedKeptBeyondEnd = 0.5f;
constexpr float dragBeyondEnd = 0.35f;
constexpr float glideRate = 0.25f;
constexpr float negligibleDistance = 0.2f;

/// One frame of a glide, which ends exactly on its goal.
float Approach(float from, float to) {
    return std::abs(to - from) < negligibleDistance ? to : Lerp(from, to, glideRate);
}

} // namespace

float ScrollView::Scrolled() const { return Along(Vec2(content->Object().LocalPosition())); }

float ScrollView::Range() const {
    const Vec2 excess = content->Size() - Window().Size();
    return std::max(flow == Flow::Down ? excess.y : excess.x, 0.0f);
}

void ScrollView::ScrollTo(float distance) {
    speed_ = 0;
    goal_.reset();
    Put(WithinRange(distance));
}

void ScrollView::Reveal(const UiRect& element) {
    auto corner = [&](Vec2 local) {
        return Vec2(Window().Object().PointFromWorld(element.Object().PointToWorld({local, 0})));
    };
    const Area wanted = Area{corner(element.Bounds().min), corner(element.Bounds().max)}.Inset(-revealMargin);
    const Area window = Window().Bounds();
    // A side that sticks out gives the movement that brings it in. Window 0 to 100 and wanted -30
    // to 20 give 30 + 0, so the content moves up by 30.
    const float distance = Along(glm::max(window.min - wanted.min, 0.0f) + glm::min(window.max - wanted.max, 0.0f));
    // The distance was measured from where the content is now, but GlideBy adds to a pending goal,
    // so that goal must go first.
    goal_.reset();
    if (distance != 0) {
        GlideBy(distance);
    }
}

bool ScrollView::Handles(PointerEventKind kind) const {
    using enum PointerEventKind;
    return kind == PotentialDrag || kind == BeginDrag || kind == Drag || kind == EndDrag || kind == Scroll;
}

void ScrollView::OnPointer(PointerEventKind kind, const PointerData& pointer) {
    using enum PointerEventKind;
    if (kind == Scroll) {
        return GlideBy((pointer.wheel.x - pointer.wheel.y) * notchLength);
    }
    goal_.reset();
    if (kind == PotentialDrag) {
        speed_ = 0;
    }
    if (kind == BeginDrag || kind == EndDrag) {
        isHeld_ = kind == BeginDrag;
    }
    if (kind != Drag) {
        return;
    }
    const SceneObject& window = Window().Object();
    const float distance = Along(Vec2(window.PointFromWorld({pointer.position, 0}) -
                                      window.PointFromWorld({pointer.position - pointer.delta, 0})));
    const float wanted = Scrolled() + distance;
    // Only the part of the movement inside the range counts in full. With a range of 100, a drag
    // of 30 from 90 has 10 in range, and the other 20 count as 7, which gives 107.
    const float inRange = WithinRange(wanted) - WithinRange(Scrolled());
    dragged_ += distance;
    Put(Scrolled() + inRange + (distance - inRange) * dragBeyondEnd);
}

bool ScrollView::OnStep(Vec2 direction) {
    // Clamped, so that a step at an end, even while sprung beyond it, leaves the goal equal and
    // returns false.
    const float before = goal_.value_or(WithinRange(Scrolled()));
    GlideBy(-Along(direction) * 2 * notchLength);
    return *goal_ != before;
}

void ScrollView::OnDisable() {
    Control::OnDisable();
    // Left true, this would keep OnLateFrame in its held branch after the view is enabled again.
    isHeld_ = false;
    speed_ = 0;
    goal_.reset();
}

void ScrollView::OnLateFrame() {
    const float dragged = std::exchange(dragged_, 0);
    float scrolled = Scrolled();
    if (isHeld_) {
        // OnPointer has already moved the content; this only averages the speed for the release.
        // Holding still halves it each frame, so a pause before letting go ends the flick.
        speed_ = Lerp(speed_, dragged, 0.5f);
    } else if (goal_) {
        scrolled = Approach(scrolled, *goal_);
        if (scrolled == *goal_) {
            goal_.reset();
        }
    } else {
        scrolled += speed_;
        speed_ *= scrolled == WithinRange(scrolled) ? speedKept : speedKeptBeyondEnd;
        if (std::abs(speed_) < negligibleDistance) {
            speed_ = 0;
        }
        // Within the range this changes nothing; beyond an end it takes back a quarter of the
        // overshoot each frame.
        scrolled = Approach(scrolled, WithinRange(scrolled));
    }
    if (scrolled != Scrolled()) {
        Put(scrolled);
    }
    if (thumb) {
        ShowThumb();
    }
}

void ScrollView::Put(float distance) {
    content->Object().SetLocalPosition(flow == Flow::Down ? Vec3(0, distance, 0) : Vec3(-distance, 0, 0));
}

void ScrollView::GlideBy(float distance) {
    speed_ = 0;
    // Counts from the pending goal, so quick notches add up: two of 90 from 0 aim at 180, however
    // far the first has come.
    goal_ = WithinRange(goal_.value_or(Scrolled()) + distance);
}

void ScrollView::ShowThumb() {
    constexpr float shortestShare = 0.1f;
    const int along = flow == Flow::Down ? 1 : 0;
    const float window = std::max(Window().Size()[along], 1.0f);
    const float share = std::max(window / (window + Range()), shortestShare);
    const float progress = InverseLerp(0, Range(), Scrolled());
    Place place = thumb->GetPlace();
    // Anchors rise from the bottom, so a list going down starts at the top. A window of 200 over
    // content of 800, scrolled by 150, has share 0.25 and progress 0.25, and the thumb spans
    // 0.5625 to 0.8125.
    const float start = (1 - share) * (flow == Flow::Down ? 1 - progress : progress);
    thumb->Object().SetActive(Range() > 0);
    if (place.anchorMin[along] == start && place.anchorMax[along] == start + share) {
        return;
    }
    place.anchorMin[along] = start;
    place.anchorMax[along] = start + share;
    thumb->SetPlace(place);
}

ScrollView& MakeScrollView(SceneObject& element, Flow flow) {
    const Vec2 start = flow == Flow::Down ? anchor::top : anchor::left;
    SceneObject& window = AddElement(element, "Window", place::Fill().Pivoted(start));
    window.Require<UiRect>().clipsChildren = true;
    const Place strip = flow == Flow::Down ? place::Top(0) : place::Left(0);

    auto& view = element.Add<ScrollView>();
    view.flow = flow;
    view.takesFocus = false;
    view.content = AddElement(window, "Content", strip.Pivoted(start)).Require<UiRect>();
    return view;
}

} // namespace scrimo
