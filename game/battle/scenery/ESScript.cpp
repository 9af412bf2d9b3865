/*
 * Two independent coroutines each wait a fresh random delay and then spawn: one places terrain
 * tiles or a random environment object, the other a bush in line with a tank's track. The bush
 * loop ends once no track point is found, while the environment loop keeps going.
 */
#include "battle/scenery/ESScript.h"

#include "battle/director/GameManager.h"
#include "battle/tank/TankScript.h"
#include "core/Engine.h"

void ESScript::Start() {
    StartCoroutine(EnvironmentLoop());
    StartCoroutine(BushLoop());
}

engine::Routine ESScript::EnvironmentLoop() {
    for (;;) {
        co_await engine::WaitForSeconds{engine().random().Range(minimum, maximum)};
        SpawnEnvironment();
    }
}

engine::Routine ESScript::BushLoop() {
    for (;;) {
        co_await engine::WaitForSeconds{engine().random().Range(minimum, maximum)};
        // Start launches this loop only once, so after it ends, tanks that join later get no
        // bushes.
        if (!SpawnBush()) co_return;
    }
}

void ESScript::SpawnEnvironment() {
    if (spawnterrain) {
        if (!terrarin) return;
        for (const auto& point : lista) {
            if (const engine::GameObject* p = point.get()) {
                Instantiate(*terrarin, p->transform().position(), p->transform().rotation());
            }
        }
        return;
    }
    if (EnviromentObcjets.empty()) return;
    // The last entry is never drawn: the draw stops one short of the list's end.
    const int count = static_cast<int>(EnviromentObcjets.size());
    const int index = engine().random().Range(0, count - 1);
    const float d = engine().random().Range(-MaxSpawnDistance, MaxSpawnDistance);
    const engine::Vec3 at = transform().position();
    if (const engine::Template* t = EnviromentObcjets[static_cast<size_t>(index)]) {
        Instantiate(*t, {at.x - d, at.y, at.z}, transform().rotation());
    }
}

bool ESScript::SpawnBush() {
    // Each tank adds up to two points, so a tank with both set is twice as likely to be drawn as a
    // tank with one.
    xlist.clear();
    if (GameManager* director = GameManager::instance) {
        for (const auto& ref : TopOrDown ? director->PlayerTanks : director->AITanks) {
            const TankScript* tank = ref.get();
            if (!tank) continue;
            for (const auto* point : {&tank->TrackSpawn1, &tank->TrackSpawn2}) {
                if (*point) xlist.push_back(*point);
            }
        }
    }
    if (xlist.empty()) return false;
    const engine::GameObject& point =
        *xlist[static_cast<size_t>(engine().random().Range(0, static_cast<int>(xlist.size())))];
    // The integer draw leaves out its upper bound, so 6 to 9 out of 0 to 9 pick TrackSpawn1, four
    // times in ten. The side is drawn afresh: the point drawn above only decides the tank.
    const bool first = engine().random().Range(0, 10) > 5;
    const TankScript* tank = point.GetComponentInParent<TankScript>();
    if (!tank || !bush) return true;
    const engine::GameObject* side = (first ? tank->TrackSpawn1 : tank->TrackSpawn2).get();
    const float offset = side ? side->transform().localPosition.x : 0.f;
    const engine::Vec3 at = transform().position();
    // Only x follows the tank; height and depth are the spawner's. A tank at x 3 with a track
    // point at local x -0.4 gets its bush at 2.6.
    Instantiate(*bush, {tank->transform().position().x + offset, at.y, at.z}, transform().rotation());
    return true;
}
