/*
 * Plays an effect by recording births alone and working out each particle afresh whenever it is
 * drawn. Each frame the clock moves on, every emitter's new births are recorded with a time, a
 * seed, a place and a turn, and births past the longest life are dropped. Drawing rebuilds the
 * random values from the seed and the motion from the age. A restart moves the start and not the
 * clock, which keeps the births sorted by time, and the dropping relies on that order.
 */
#include "engine/render/effects/particle_system.h"

#include "engine/math/random.h"
#include "engine/render/draw_queue.h"
#include "engine/render/model_renderer.h"
#include "engine/render/palette.h"

namespace scrimo {
namespace {

/// How many particles an emitter has borne before that time of its effect.
std::int64_t BornBefore(const Emitter& emitter, double time) {
    const double running = time - emitter.delay;
    if (running <= 0) {
        return 0;
    }
    // Rounding up counts the particle born right at the start. With a burst of 5 and a rate of 10,
    // 0.25 seconds give 5 + ceil(2.5) = 8: the burst and those at 0, 0.1 and 0.2.
    return emitter.burst + std::llround(std::ceil(std::min<double>(running, emitter.duration) * emitter.rate));
}

// Without a rate there is only the burst, which `BornBefore` counts as soon as the delay has
// passed.
bool HasRunOut(const Emitter& emitter, double time) {
    return time > emitter.delay + (emitter.rate > 0 ? emitter.duration : 0);
}

float Within(Vec2 range, Random& random) { return random.Range(range.x, range.y); }

/// A direction at most that many degrees from +z.
Vec3 InCone(float spread, Random& random) {
    // Bands of equal height on a sphere have equal areas, so an even height spreads the directions
    // evenly. At 180 degrees the cone is the whole sphere.
    const float height = random.Range(std::cos(Radians(spread)), 1);
    const float angle = random.Unit() * 2 * pi;
    return {Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(std::max(0.0f, 1 - height * height)), height};
}

Ray Launch(const Emitter& emitter, float radius, std::uint32_t seed, Random& random) {
    // Successive seeds step round by the golden angle, so that even a few particles fill a circle evenly.
    const float angle = static_cast<float>(seed % 4181) * 2.39996f;
    const Vec3 level{std::cos(angle), 0, std::sin(angle)};
    const Vec3 anywhere = InCone(180, random);
    const Vec3 ahead = InCone(emitter.spread, random);
    const Vec3 upward{ahead.x, ahead.z, ahead.y};
    const Vec3 shares{random.Unit(), random.Unit(), random.Unit()};
    using enum Emitter::Source;
    switch (emitter.source) {
    case Ball:
        // The cube root fills the volume evenly: an eighth of the particles lie within half the
        // radius. The square root does so for the area of `Floor`; the plain share of `Jet` crowds
        // them toward the middle.
        return {anywhere * radius * std::cbrt(shares.x), anywhere};
    case Shell:
        return {anywhere * radius, anywhere};
    case Fan:
        return {Vec3(level.x, level.z, 0) * radius, {level.x, level.z, 0}};
    case Ring:
        return {level * radius, level};
    case Floor:
        return {level * radius * std::sqrt(shares.x), upward};
    case Jet:
        return {anywhere * radius * shares.x, ahead};
    case Box:
        return {(shares - 0.5f) * emitter.box, upward};
    case Spoke:
        return {Vec3(ahead.z, ahead.y, ahead.x) * radius, {ahead.z, ahead.y, ahead.x}};
    }
    return {};
}

/// The roll that points a billboard's top along a direction of the world.
float RollAlong(Vec3 direction, const View& view) {
    const Vec3 seen = Inverse(view.rotation) * direction;
    return Degrees(std::atan2(-seen.x, seen.y));
}

} // namespace

ParticleSystem::ParticleSystem(std::string_view effectName)
    : effect_(&ParticleEffect::Load(effectName)), births_(effect_->emitters.size()) {}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>(true)) {
        system->Restart();
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>(true)) {
        system->isPlaying_ = false;
    }
}

void ParticleSystem::Restart() {
    isPlaying_ = true;
    isFinished_ = false;
    startTime_ = time_;
    lastOrigin_.reset();
}

std::size_t ParticleSystem::ParticleCount() const {
    std::size_t count = 0;
    for (const auto& births : births_) {
        count += births.size();
    }
    return count;
}

void ParticleSystem::OnEnable() {
    if (playsOnEnable) {
        Restart();
    }
}

void ParticleSystem::OnDisable() {
    isPlaying_ = false;
    isFinished_ = true;
    for (auto& births : births_) {
        births.clear();
    }
}

void ParticleSystem::OnLateFrame() {
    if (isFinished_) {
        return;
    }
    // The clock stands at the start only before the first step, so the head start counts once.
    Advance(frameTime + (time_ == startTime_ ? headStart : 0));
    if (!isPlaying_ && ParticleCount() == 0) {
        // This comes before the event, so that a listener can play the effect again without having
        // it undone.
        isFinished_ = true;
        eventFinished.Raise();
    }
}

void ParticleSystem::Advance(float seconds) {
    const double played = time_ - startTime_;
    time_ += seconds;
    bool hasRunOut = true;
    for (std::size_t index = 0; index < births_.size(); ++index) {
        const Emitter& emitter = effect_->emitters[index];
        std::vector<Birth>& births = births_[index];
        if (isPlaying_ && isEmitting) {
            Emit(emitter, births, played, time_ - startTime_);
        }
        // With lives of 1 to 2 seconds and the clock at 10, births at 8 or earlier go. As this
        // follows `Emit`, those that a long head start has outlived go at once.
        births.erase(births.begin(), std::ranges::upper_bound(births, time_ - emitter.life.y, {}, &Birth::time));
        hasRunOut &= HasRunOut(emitter, time_ - startTime_);
    }
    isPlaying_ &= !hasRunOut;
    lastOrigin_ = Position();
}

void ParticleSystem::Emit(const Emitter& emitter, std::vector<Birth>& births, double from, double to) {
    constexpr float longestSmear = 1.5f; // A longer move within a frame is a jump, and leaves no trail.
    const std::int64_t first = BornBefore(emitter, from);
    const std::int64_t end = BornBefore(emitter, to);
    if (first == end) {
        return;
    }
    const Vec3 origin = DrawnMatrix(Object())[3];
    Vec3 moved = Position() - lastOrigin_.value_or(Position());
    moved = Length(moved) < longestSmear ? moved : Vec3(0);
    for (std::int64_t number = first; number < end; ++number) {
        const bool isOfBurst = number < emitter.burst;
        const double time =
            emitter.delay + (isOfBurst ? 0 : static_cast<double>(number - emitter.burst) / emitter.rate);
        // The share of the step left after the birth sets the particle back along the object's
        // move: in a step from 1.0 to 1.1, a birth at 1.025 goes back 0.75 of it. Equal times
        // would have returned above, so the divisor is not 0.
        const float earlier = isOfBurst ? 0 : Clamp01(static_cast<float>((to - time) / (to - from)));
        births.push_back({startTime_ + time, static_cast<std::uint32_t>(Serial() * 7919) + birthCount_++,
                          origin - moved * earlier, Object().Rotation()});
    }
}

void ParticleSystem::Submit(DrawQueue& queue) const {
    const Color tint = Look().color;
    const Vec3 origin = DrawnMatrix(Object())[3];
    for (std::size_t index = 0; index < births_.size(); ++index) {
        const Emitter& emitter = effect_->emitters[index];
        for (const Birth& birth : births_[index]) {
            Submit(queue, emitter, emitter.isLocal ? Birth{birth.time, birth.seed, origin, Object().Rotation()} : birth,
                   tint);
        }
    }
}

void ParticleSystem::Submit(DrawQueue& queue, const Emitter& emitter, const Birth& birth, Color tint) const {
    // Each frame must draw the same values in the same order, or the particle would jump. So a
    // draw is made even where its value goes unused, as for the speed when `startSpeed` is set.
    Random random(birth.seed);
    const auto age = static_cast<float>(time_ - birth.time);
    const float progress = age / Within(emitter.life, random);
    if (progress >= 1) {
        return;
    }

    // Fans and rings keep their plane, however the object is turned.
    const bool keepsPlane = emitter.source == Emitter::Source::Fan || emitter.source == Emitter::Source::Ring;
    const Quat turn = keepsPlane ? Quat() : birth.rotation;
    const Ray launch = Launch(emitter, shapeRadius.value_or(emitter.radius), birth.seed, random);
    const Vec3 push = turn * launch.direction * startSpeed.value_or(Within(emitter.speed, random));
    const float slowing = std::exp(-emitter.drag * age);
    // This is the integral of a speed that decays by exp(-drag * t). With a drag of 2, one second
    // covers (1 - 0.135) / 2 = 0.43 times the launch speed; a drag of 0 would divide by 0.
    const float coasting = emitter.drag > 0 ? (1 - slowing) / emitter.drag : age;
    // This is the speed gained by falling, not the distance. Halved and multiplied by the age
    // below, it gives half of gravity times the age squared.
    const Vec3 fall = axis::down * (emitter.gravity * age);
    const float phase = random.Unit() * 2 * pi + age * 2;
    const Vec3 offset = birth.rotation * emitter.at + turn * launch.origin + push * coasting +
                        (emitter.wind + fall / 2.0f) * age + Vec3(std::sin(phase), 0, std::cos(phase)) * emitter.sway;
    const Vec3 position = birth.origin + offset * scale;

    const float pick = random.Unit() * static_cast<float>(emitter.colors.size());
    Color color = tint * (emitter.picksColor ? emitter.colors[static_cast<std::size_t>(pick)]
                                             : Gradient(emitter.colors, progress));
    color.a *= emitter.fade.Evaluate(progress);
    const Brush brush{emitter.picture, color, emitter.additive};
    const Vec2 size = Vec2(1, emitter.stretch) * Within(emitter.size, random) * emitter.grow.Evaluate(progress) * scale;
    float roll = Within(emitter.roll, random);
    roll += Within(emitter.spin, random) * age;

    if (emitter.facing == Emitter::Facing::Ground) {
        queue.AddQuad(position, Yaw(roll) * axis::right * (size.x / 2), Yaw(roll) * axis::forward * (size.y / 2),
                      brush);
        return;
    }
    if (emitter.facing == Emitter::Facing::Motion) {
        roll += RollAlong(push * slowing + emitter.wind + fall, queue.view);
    } else if (emitter.facing == Emitter::Facing::Forward) {
        roll += RollAlong(birth.rotation * axis::forward, queue.view);
    }
    // It shrinks as it comes nearer, and so looks no larger.
    const float approach = InverseLerp(0, Distance(position, queue.view.eye), emitter.front);
    // With a `front` of 1 and the eye 4 away, the billboard moves a quarter of the way and keeps
    // 0.75 of its size, which at a distance of 3 looks as large as the full size at 4.
    queue.AddBillboard(Lerp(position, queue.view.eye, approach), size * (1 - approach), roll, brush);
}

} // namespace scrimo
