/*
 * Works the screen with a simulated finger, either by tapping an element found by name or text or
 * by playing at random for a while. Both ways go through Touch, which posts one pointer event and
 * runs one frame, so that down, move and up are seen in separate frames. The random player steps
 * the world itself, and its caller only watches the frame count.
 */
#include "drive/steps.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/control.h"
#include "engine/ui/ui_query.h"

#include <ranges>

namespace scrimo::drive {
namespace {

/// A finger leaves nothing hovered behind it.
constexpr int finger = 1;

void Touch(World& world, PointerPhase phase, Vec2 point) {
    world.Get<Input>().Post(PointerEvent{.id = finger, .phase = phase, .position = point});
    world.Step();
}

void TapAt(World& world, Vec2 point) {
    Touch(world, PointerPhase::Down, point);
    Touch(world, PointerPhase::Up, point);
}

/// Those of that name, or else the labels that contain the text; the frontmost first.
std::vector<const ShownElement*> Matches(std::span<const ShownElement> shown, const std::string& text) {
    std::vector<const ShownElement*> named;
    std::vector<const ShownElement*> labelled;
    for (const ShownElement& element : shown | std::views::reverse) {
        // A name has to match in full, whereas a label need only contain the text. One object
        // named "Play" therefore wins over every label that says "Play again".
        if (element.IsInView() && element.Object().name == text) {
            named.push_back(&element);
        }
        if (VisibleText(element).find(text) != std::string::npos) {
            labelled.push_back(&element);
        }
    }
    return named.empty() ? labelled : named;
}

/// Does what no sensible player would, the same way for the same seed.
class Monkey {
public:
    // Adding the frame makes a second run later in the same script take another course, while the
    // whole script still repeats for the same seed.
    explicit Monkey(World& world) : world_(world), random_(world.Seed() + static_cast<std::uint64_t>(world.Frame())) {}

    void Act() {
        // Out of 100 rolls, about 62 tap a control, 8 tap anywhere, 10 drag, 14 press a key, 2
        // type text and 4 press Escape.
        const float roll = random_.Unit();
        if (roll < 0.62f) {
            Tap(PointOnControl());
        } else if (roll < 0.7f) {
            Tap(AnyPoint());
        } else if (roll < 0.8f) {
            Drag();
        } else if (roll < 0.94f) {
            PressKey(keys[random_.Index(std::size(keys))]);
        } else if (roll < 0.96f) {
            // Mixes a markup sign and letters beyond ASCII with a byte that can never occur in
            // valid UTF-8.
            world_.Get<Input>().Post(TextEvent{"a<\u00E9 \u4E16\u05D0\xFF"});
        } else {
            PressKey("Escape");
        }
        world_.Step(random_.Int(1, longestPause));
    }

private:
    static constexpr int longestPause = 24;
    static constexpr int dragFrames = 8;
    static constexpr const char* keys[] = {"W",  "A",    "S",    "D",     "J",      "K",
                                           "L",  "E",    "U",    "I",     "Space",  "Left Shift",
                                           "Up", "Down", "Left", "Right", "Return", "Backspace"};

    Vec2 AnyPoint() { return Vec2{random_.Unit(), random_.Unit()} * world_.Get<Screen>().Size(); }

    Vec2 PointOnControl() {
        const auto shown = world_.Get<Canvases>().Shown();
        std::vector<Vec2> points;
        for (const ShownElement& element : shown) {
            const auto* handler = element.Object().Get<PointerHandler>();
            const auto* control = element.Object().Get<Control>();
            // An object with a handler but no Control stays eligible; only a control that is not
            // interactable rules it out.
            if (!handler || !handler->IsRunning() || (control && !control->IsInteractable())) {
                continue;
            }
            if (const auto point = PointToTap(shown, element)) {
                points.push_back(*point);
            }
        }
        // With nothing to tap, as during a change of scene, any point will do, and no index is
        // drawn from an empty list.
        return points.empty() ? AnyPoint() : points[random_.Index(points.size())];
    }

    void Tap(Vec2 point) {
        TapAt(world_, point);
        // One tap in four is repeated on the same spot shortly after, which tries double taps and
        // hits whatever has appeared there since.
        if (random_.Chance(0.25f)) {
            world_.Step(random_.Int(0, 8));
            TapAt(world_, point);
        }
    }

    void Drag() {
        const Vec2 from = random_.Chance(0.5f) ? PointOnControl() : AnyPoint();
        const Vec2 to = AnyPoint();
        Touch(world_, PointerPhase::Down, from);
        for (int frame = 1; frame <= dragFrames; ++frame) {
            // The moves go from 1/8 to 8/8 of the way, so the last one is already at the target
            // when the finger lifts. Without the cast, integer division would keep the finger at
            // the start until the final frame.
            Touch(world_, PointerPhase::Move, Lerp(from, to, static_cast<float>(frame) / dragFrames));
        }
        Touch(world_, PointerPhase::Up, to);
    }

    void PressKey(const char* key) {
        world_.Get<Input>().Post(KeyEvent{key, true});
        world_.Step(random_.Int(1, longestPause));
        // No frame runs here; the release is taken up by the pause that ends Act.
        world_.Get<Input>().Post(KeyEvent{key, false});
    }

    World& world_;
    Random random_;
};

} // namespace

void Tap(Driver& driver, Arguments& arguments) {
    const std::string text = arguments.Word("what to tap");
    // The matches point into this list, so it has to live as long as they do.
    const auto shown = driver.GetWorld().Get<Canvases>().Shown();
    const auto matches = Matches(shown, text);
    for (const ShownElement* element : matches) {
        // A covered match is passed over for the next one, so the step fails only if none of them
        // can be reached.
        if (const auto point = PointToTap(shown, *element)) {
            return TapAt(driver.GetWorld(), *point);
        }
    }
    throw StepError(matches.empty() ? fmt::format("nothing on the screen is called or says '{}'", text)
                                    : fmt::format("'{}' is covered", text));
}

void RunMonkey(Driver& driver, Arguments& arguments) {
    World& world = driver.GetWorld();
    const std::int64_t end = world.Frame() + FramesIn(arguments.Duration());
    // An action is never cut short, so the last one may run some frames past the end.
    for (Monkey monkey(world); world.Frame() < end;) {
        monkey.Act();
    }
}

bool IsTextVisible(const std::string& text) {
    // Any part of a visible text is enough, and upper and lower case must agree.
    return std::ranges::any_of(VisibleTexts(),
                               [&](const std::string& seen) { return seen.find(text) != std::string::npos; });
}

} // namespace scrimo::drive
