/*
 * Turns posted events into the state of the controls for one frame. Once a frame, Sample applies
 * queued events to the sources, which are keys, pointers, parts of gamepads and on-screen
 * directions, and then works out the menu step. Controls hold pointers to sources, so several can
 * share one key, and a source's owner decides which of them may read it. An event that would undo
 * a press or release made in the same sample stops the queue until the next frame.
 */
#include "engine/input/input.h"

#include "engine/asset/assets.h"
#include "engine/input/input_names.h"
#include "engine/scene/world.h"

namespace scrimo {
namespace {

// A stick or trigger must travel further to go down than to stay down, so that it cannot flutter at the edge.
constexpr float pushThreshold = 0.35f;
// Between the two thresholds the state stays as it was: a trigger at 0.3 counts as up on its way
// in and as down on its way out.
constexpr float releaseThreshold = 0.25f;

// Counted in samples: a held direction steps at once, again 24 frames later, and then every 7.
constexpr int framesBeforeRepeat = 24;
constexpr int framesBetweenRepeats = 7;
constexpr float menuThreshold = 0.5f;

// Players count from 0 inside and from 1 in names. The closing space keeps "Pad1 " from also
// matching the parts of "Pad10 ".
std::string GamepadPrefix(std::ptrdiff_t player) { return fmt::format("Pad{} ", player + 1); }
std::string VirtualName(char side, std::string_view control) { return fmt::format("Virtual {}{}", side, control); }

std::optional<TextEdit::Kind> EditOf(std::string_view key) {
    using enum TextEdit::Kind;
    static constexpr std::pair<std::string_view, TextEdit::Kind> edits[] = {
        {"Backspace", Backspace}, {"Delete", Delete}, {"Left", Left},    {"Right", Right},
        {"Home", Home},           {"End", End},       {"Return", Enter}, {"Keypad Enter", Enter},
        {"Escape", Escape},       {"AC Back", Escape}};
    for (const auto& [name, kind] : edits) {
        if (name == key) {
            return kind;
        }
    }
    return std::nullopt;
}

std::string SourceName(const AssetNode& node) {
    const std::string& name = node.Text();
    // Settings can name parts of the first two gamepads only.
    for (const int player : {0, 1}) {
        const std::string prefix = GamepadPrefix(player);
        if (name.starts_with(prefix) && IsGamepadPart(name.substr(prefix.size()))) {
            return name;
        }
    }
    if (const auto key = KeyName(name)) {
        return *key;
    }
    node.Fail(fmt::format("'{}' is neither a key nor a part of a gamepad", name));
}

} // namespace

Input::Input(World& world) {
    Define(ReadAssetFile("settings.yaml")["controls"], true);
    // The scheduled call keeps the address of this object, which must not change while the world
    // runs it.
    world.Schedule(Phase::Input, [this] { Sample(); });
}

void Input::Bind(const AssetNode& controls) { Define(controls, false); }

void Input::Define(const AssetNode& controls, bool addsControls) {
    for (const AssetNode& entry : controls.Entries()) {
        if (!addsControls && !controls_.contains(entry.Key())) {
            entry.Fail(fmt::format("there is no control named '{}'", entry.Key()));
        }
        // Starting from an emptied control makes a new binding replace the old one instead of
        // adding to it.
        Control& control = ResetControl(entry.Key());
        if (entry.IsMap()) {
            entry.AllowKeys({"positive", "negative"});
            AddSources(entry["positive"], control.positive);
            AddSources(entry["negative"], control.negative);
        } else {
            // A plain key or list fills the positive side alone, which is the side that Pressed
            // looks at.
            AddSources(entry, control.positive);
        }
    }
}

// Each control starts with its two on-screen sources, so widgets work whatever the settings bind.
// Assigning in place keeps the control's address, which a source's owner may point to.
Input::Control& Input::ResetControl(const std::string& name) {
    return controls_[name] = {.positive = {&sources_[VirtualName('+', name)]},
                              .negative = {&sources_[VirtualName('-', name)]}};
}

void Input::AddSources(const AssetNode& names, std::vector<Source*>& sources) {
    for (const AssetNode& name : names.IsScalar() ? std::span(&names, 1) : names.Items()) {
        // Creates the source if it is new. Elements of a std::map do not move when others are
        // added, so these pointers stay valid.
        sources.push_back(&sources_[SourceName(name)]);
    }
}

float Input::Axis(std::string_view control) const {
    const auto found = controls_.find(control);
    if (found == controls_.end()) {
        return 0;
    }
    const Control& bound = found->second;
    // Sources on one side do not add up; the furthest pushed one counts. With 1 on the positive
    // side and 0.4 on the negative, the axis reads 0.6, and opposite keys held together cancel
    // out.
    const auto strongest = [&bound](const std::vector<Source*>& sources) {
        float value = 0;
        for (const Source* source : sources) {
            value = source->IsReadBy(bound) ? std::max(value, source->value) : value;
        }
        return value;
    };
    return strongest(bound.positive) - strongest(bound.negative);
}

bool Input::Pressed(std::string_view control) const {
    const auto found = controls_.find(control);
    return found != controls_.end() && std::ranges::any_of(found->second.positive, [&](const Source* source) {
               return WentDown(*source) && source->IsReadBy(found->second);
           });
}

void Input::Claim(std::string_view control) {
    const auto found = controls_.find(control);
    if (found == controls_.end()) {
        return;
    }
    for (const auto* sources : {&found->second.positive, &found->second.negative}) {
        for (Source* source : *sources) {
            // Keys held from earlier frames are left alone, and so are those another control has
            // claimed. Set ends the claim on release.
            if (WentDown(*source) && source->IsReadBy(found->second)) {
                source->owner = &found->second;
            }
        }
    }
}

void Input::ClaimStep() {
    // Unlike Claim, this does not ask for a fresh press, since a step may come from the repeat of
    // a held direction.
    if (navigation_ != MenuStep::None && stepSource_) {
        stepSource_->owner = stepControl_;
    }
}

void Input::Swallow() {
    for (auto& [name, source] : sources_) {
        if (WentDown(source)) {
            // swallowed_ is not in controls_, so no control that is looked up there matches this
            // owner. An earlier claim is overridden.
            source.owner = &swallowed_;
        }
    }
    isAnyPressed_ = false;
    navigation_ = MenuStep::None;
}

Input::Source* Input::Strongest(const Control& control, const std::vector<Source*>& side) const {
    Source* strongest = nullptr;
    for (Source* source : side) {
        // Between equals the one that changed last wins. If two arrow keys are both at 1, the step
        // goes to the one pressed later.
        const bool isStronger = !strongest || source->value > strongest->value ||
                                (source->value == strongest->value && source->changedIn > strongest->changedIn);
        if (source->IsReadBy(control) && source->value > 0 && isStronger) {
            strongest = source;
        }
    }
    return strongest;
}

// Looks at the source and not at its owner, so a claimed key still counts here.
bool Input::KeyPressed(std::string_view key) const {
    const auto found = sources_.find(key);
    return found != sources_.end() && WentDown(found->second);
}

bool Input::PointerPressed() const {
    return std::ranges::count(pointerEvents_, PointerPhase::Down, &PointerEvent::phase) > 0;
}

void Input::Sample() {
    // Must come first: it makes all earlier presses old, so WentDown holds only for what is
    // applied below.
    ++sample_;
    pointerEvents_.clear();
    typed_.clear();
    wheel_ = {0, 0};
    isAnyPressed_ = false;
    usedNow_.reset();
    // An event that returns false stays at the front and is applied again in the next frame, and
    // everything behind it waits too, which keeps the order. If a key goes down and up before
    // sample 5, the down is applied in 5 and the up in 6.
    while (!queue_.empty() && std::visit([this](const auto& event) { return Apply(event); }, queue_.front())) {
        queue_.pop_front();
    }
    Navigate();
}

void Input::Navigate() {
    const float x = Axis("MenuHorizontal");
    const float y = Axis("MenuVertical");
    MenuStep step = MenuStep::None;
    if (std::max(std::abs(x), std::abs(y)) >= menuThreshold) {
        // The stronger axis decides, and a tie goes to the vertical one.
        step = std::abs(x) > std::abs(y) ? (x > 0 ? MenuStep::Right : MenuStep::Left)
                                         : (y > 0 ? MenuStep::Up : MenuStep::Down);
    }

    navigation_ = MenuStep::None;
    const bool isNew = std::exchange(heldStep_, step) != step;
    // A change of direction steps at once and starts the long delay; the countdown runs only while
    // the direction stays the same. Letting go also counts as a change, but to None, so it makes
    // no step.
    if (isNew || --framesToRepeat_ <= 0) {
        navigation_ = step;
        framesToRepeat_ = isNew ? framesBeforeRepeat : framesBetweenRepeats;
    }
    stepControl_ = nullptr;
    stepSource_ = nullptr;
    const auto found =
        controls_.find(step == MenuStep::Left || step == MenuStep::Right ? "MenuHorizontal" : "MenuVertical");
    if (navigation_ != MenuStep::None && found != controls_.end()) {
        const Control& control = found->second;
        stepControl_ = &control;
        // May be null, which ClaimStep checks for.
        stepSource_ =
            Strongest(control, step == MenuStep::Right || step == MenuStep::Up ? control.positive : control.negative);
    }
}

bool Input::MustWait(const Source& source, float value) const {
    // Only crossing zero has to wait. A stick moving from 0.5 to 0.8 in one frame is applied at
    // once.
    return source.changedIn == sample_ && (value > 0) != (source.value > 0);
}

bool Input::Set(Source& source, float value) {
    if (MustWait(source, value)) {
        return false;
    }
    if ((value > 0) != (source.value > 0)) {
        // Stamped only when the source goes down or up, so a changing stick does not count as a
        // new press in each frame.
        source.changedIn = sample_;
    }
    source.value = value;
    if (value <= 0) {
        // Letting go ends a claim, and the next press is open to all controls bound to it.
        source.owner = nullptr;
    }
    return true;
}

bool Input::ReleaseAll(std::string_view prefix) {
    bool isDone = true;
    for (auto& [name, source] : sources_) {
        if (name.starts_with(prefix)) {
            // Goes on after a source that must wait. The event is then repeated in the next frame,
            // where those already at rest pass without a change.
            isDone &= Set(source, 0);
        }
    }
    return isDone;
}

bool Input::Apply(const KeyEvent& event) {
    const InputDevice device = event.key == secondaryButtonKey ? InputDevice::Pointer : InputDevice::Keyboard;
    // Releases still go on to Set while typing; otherwise a key held when typing began would stay
    // down.
    if (isTyping_ && event.down) {
        Use(device);
        if (const auto edit = EditOf(event.key)) {
            typed_.push_back({.kind = *edit});
        }
        return true;
    }
    Source& key = sources_[event.key];
    const bool isApplied = Set(key, event.down ? 1 : 0);
    if (WentDown(key)) {
        isAnyPressed_ = true;
        Use(device);
    }
    return isApplied;
}

bool Input::Apply(const TextEvent& event) {
    if (isTyping_) {
        typed_.push_back({.kind = TextEdit::Kind::Insert, .text = event.text});
    }
    return true;
}

bool Input::Apply(const PointerEvent& event) {
    if (event.phase != PointerPhase::Move) {
        const bool isDown = event.phase == PointerPhase::Down;
        // Comes before any other change, so that an event that has to wait leaves nothing half
        // done.
        if (!Set(sources_[fmt::format("Pointer {}", event.id)], isDown ? 1 : 0)) {
            return false;
        }
        isAnyPressed_ |= isDown;
        if (isDown) {
            Use(InputDevice::Pointer);
            pointersDown_[event.id] = event.position;
        } else {
            pointersDown_.erase(event.id);
        }
    } else if (const auto down = pointersDown_.find(event.id); down != pointersDown_.end()) {
        down->second = event.position;
    }
    pointerPosition_ = event.position;
    pointerEvents_.push_back(event);
    return true;
}

bool Input::Apply(const WheelEvent& event) {
    wheel_ += event.notches;
    return true;
}

bool Input::Apply(const GamepadEvent& event) {
    const auto player = std::ranges::find(gamepads_, event.device);
    if (player == gamepads_.end()) {
        // Events from a device without a place are dropped; returning false would block the queue.
        return true;
    }
    Source& part = sources_[GamepadPrefix(player - gamepads_.begin()) + event.part];
    // The threshold depends on whether the part is already down. Below it, the value becomes
    // exactly 0, which also ends any claim.
    const float threshold = part.value > 0 ? releaseThreshold : pushThreshold;
    const bool isApplied = Set(part, event.value >= threshold ? std::min(event.value, 1.0f) : 0);
    const bool isStick = event.part.starts_with('+') || event.part.starts_with('-');
    if (WentDown(part)) {
        // A stick counts as the device in use but not as a button press.
        isAnyPressed_ |= !isStick;
        Use(InputDevice::Gamepad);
    }
    return isApplied;
}

bool Input::Apply(const GamepadPlugEvent& event) {
    const auto player = std::ranges::find(gamepads_, event.device);
    if (event.connected && player == gamepads_.end()) {
        // The first free place is taken before a new one is added. If player 1's gamepad leaves
        // and another is plugged in, it becomes player 1's, and player 2 keeps their number.
        const auto vacancy = std::ranges::find(gamepads_, std::optional<int>());
        (vacancy != gamepads_.end() ? *vacancy : gamepads_.emplace_back()) = event.device;
    } else if (!event.connected && player != gamepads_.end()) {
        // The place is freed only after all its parts are released, because a repeated event must
        // still find the device there.
        if (!ReleaseAll(GamepadPrefix(player - gamepads_.begin()))) {
            return false;
        }
        player->reset();
    }
    return true;
}

bool Input::Apply(const VirtualEvent& event) {
    // A widget may drive a control that no settings name; it then has its on-screen sources only.
    if (!controls_.contains(event.control)) {
        ResetControl(event.control);
    }
    Source& positive = sources_[VirtualName('+', event.control)];
    Source& negative = sources_[VirtualName('-', event.control)];
    // The negative side is checked before the positive one is set, so either both change or
    // neither does. A value of -0.6 gives 0 and 0.6.
    return !MustWait(negative, -event.value) && Set(positive, Clamp01(event.value)) &&
           Set(negative, Clamp01(-event.value));
}

bool Input::Apply(const FocusLostEvent& /*event*/) {
    if (!ReleaseAll("")) {
        return false;
    }
    // Reached only once everything is released, so each pointer still down is cancelled once.
    // Emptying the map stops later moves from being tracked as drags.
    for (const auto& [id, position] : std::exchange(pointersDown_, {})) {
        pointerEvents_.push_back({.id = id, .phase = PointerPhase::Cancel, .position = position});
    }
    return true;
}

} // namespace scrimo
