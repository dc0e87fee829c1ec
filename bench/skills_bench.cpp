// Six fighters who cast without pause may cost 0.3 ms a frame, and once the pools are warm no new objects.

#include "content/fighters/fighter.h"
#include "content/game.h"
#include "content/stages/stages.h"
#include "core/tables/character_lookup.h"
#include "engine/physics/physics.h"
#include "fighters/mana_controller.h"
#include "fighters/player_control.h"

#include <benchmark/benchmark.h>

namespace scrimo {
namespace {

constexpr int fighterCount = 6;

/// Casts its two skills in turn at the middle of the stage, and never runs out of mana or health.
class TirelessCaster final : public Component {
public:
    void OnEarlyFrame() override {
        auto& fighter = Require<PlayerControl>();
        fighter.hitObject->ResetHealth();
        fighter.manaController->curMp = fighter.manaController->maxMp;
        if (!fighter.IsUsingSkill() && !fighter.isSick()) {
            fighter.DoSetFacingDirection(-Position());
            fighter.DoSpecial(casts_++ % 2);
        }
    }

private:
    int casts_ = 0;
};

/// The argument is the first of six heroes in a row of the hero table.
void SixFightersCasting(benchmark::State& state) {
    World world;
    world.log.printFrom = LogLevel::Error;
    DefineContent(world);
    AddStage(world.scenes.Active(), Stage::MoonlitTemple);
    const auto& heroes = CharacterLookup::Instance().listCharacterTemplate;
    for (int index = 0; index < fighterCount; ++index) {
        const auto& hero = heroes[static_cast<std::size_t>(state.range(0) + index) % heroes.size()];
        SceneObject& object =
            Instantiate(FighterTemplate(hero.templateName), {static_cast<float>(index) * 1.5f - 4, 0, 0});
        object.Require<HitAbleObject>().m_team = index % 2;
        object.Add<TirelessCaster>();
        for (const PlayerControl* other : PlayerControl::listAllPlayer()) {
            Physics::IgnoreCollision(object.Require<Collider>(), *other->capsuleCollider);
        }
    }
    world.RunFor(240);
    const std::size_t warm = world.ObjectCount();
    for ([[maybe_unused]] auto frame : state) {
        world.Step();
    }
    state.counters["objects"] = static_cast<double>(warm);
    state.counters["new objects"] = static_cast<double>(world.ObjectCount() - warm);
}
BENCHMARK(SixFightersCasting)->DenseRange(0, 12, 6)->Iterations(60 * framesPerSecond)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace scrimo
