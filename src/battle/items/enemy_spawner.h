#pragma once

#include "engine/scene/component.h"

namespace scrimo {

class PlayerControl;

/// Spawns fighters just as their templates make them, without a battle logic, and tells once when all are dead.
class EnemySpawner final : public Component {
public:
    std::vector<Template> listEnemyTemplate;
    std::vector<Vec3> listSpawnPos;
    float SpawnDelay = 0.2f;
    bool spawnOnStart = false;
    Event<> eventAllEnemyDie;

    bool isAllEnemyDie = false;
    std::vector<Handle<PlayerControl>> listSpawnEnemy; ///< Of the current run.

    void StartSpawn() { Start(SpawnAll()); }

    void OnStart() override;
    void OnFrame() override;

private:
    Routine SpawnAll();
};

} // namespace scrimo
