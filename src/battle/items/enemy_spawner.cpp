/*
 * Spawns one fighter per template with a pause after each, and collects handles that the frame
 * check watches. The check waits until as many are listed as there are templates, so early deaths
 * do not end the run.
 */
#include "battle/items/enemy_spawner.h"

#include "core/util/kv_util_rand.h"
#include "engine/scene/pool.h"
#include "fighters/names.h"
#include "fighters/player_control.h"

namespace scrimo {

void EnemySpawner::OnStart() {
    if (spawnOnStart) {
        StartSpawn();
    }
}

Routine EnemySpawner::SpawnAll() {
    listSpawnEnemy.clear();
    for (std::size_t index = 0; index < listEnemyTemplate.size(); ++index) {
        const Vec3 position = listSpawnPos.empty() ? Position() : KvUtilRand::TakeRandom1(listSpawnPos);
        const SceneObject& enemy = PoolNamed(pools::battleObjects).Spawn(listEnemyTemplate[index], position);
        listSpawnEnemy.emplace_back(enemy.Require<PlayerControl>());
        co_await Seconds(SpawnDelay);
    }
}

void EnemySpawner::OnFrame() {
    // A fighter that no longer exists counts as dead. With no templates the check holds at once.
    const auto isDead = [](const PlayerControl* enemy) { return enemy == nullptr || enemy->IsDie(); };
    if (!isAllEnemyDie && listSpawnEnemy.size() == listEnemyTemplate.size() &&
        std::ranges::all_of(listSpawnEnemy, isDead)) {
        isAllEnemyDie = true;
        eventAllEnemyDie.Raise();
    }
}

} // namespace scrimo
