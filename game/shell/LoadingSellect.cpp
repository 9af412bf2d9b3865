#include "shell/LoadingSellect.h"

#include <utility>

#include "core/Engine.h"
#include "shell/GameClock.h"

void LoadingSellect::Go(engine::Engine& engine, SceneId target, std::optional<int32_t> _delay) {
    Go(engine, SceneTable::Index(target), _delay);
}

void LoadingSellect::Go(engine::Engine& engine, int32_t index, std::optional<int32_t> _delay) {
    WriteIndex(index);
    WriteDelay(_delay);
    // The target's art is made from the tap on, while the loading scene shows.
    engine.scenes().Prepare(index);
    LoadLoadingScene(engine);
}

void LoadingSellect::GoByName(engine::Engine& engine, std::string name, std::optional<int32_t> _delay) {
    engine.scenes().Prepare(engine.scenes().IndexOf(name));
    WriteName(std::move(name));
    WriteDelay(_delay);
    LoadLoadingScene(engine);
}

namespace {

// The menu's next landing, asked for by the scene left behind.
struct MenuLanding {
    bool garage = false;
};

}  // namespace

void LoadingSellect::OpenGarageNext(engine::Engine& engine) {
    engine.service<MenuLanding>().garage = true;
}

bool LoadingSellect::TakeGarageNext(engine::Engine& engine) {
    MenuLanding& landing = engine.service<MenuLanding>();
    const bool garage = landing.garage;
    landing.garage = false;
    return garage;
}

void LoadingSellect::F_SetIndex(int index) {
    WriteIndex(index);
}

void LoadingSellect::F_SetIndexFromString(std::string name) {
    WriteName(std::move(name));
}

void LoadingSellect::F_SetDelay(int _delay) {
    WriteDelay(_delay);
}

void LoadingSellect::F_LoadScene() {
    LoadLoadingScene(engine());
}

void LoadingSellect::WriteIndex(int32_t index) {
    loadFromName = false;
    sceneIndex = index;
}

void LoadingSellect::WriteName(std::string name) {
    loadFromName = true;
    sceneName = std::move(name);
}

void LoadingSellect::WriteDelay(std::optional<int32_t> _delay) {
    if (_delay) delay = *_delay;
}

void LoadingSellect::LoadLoadingScene(engine::Engine& engine) {
    // A scene left while its game time stood still (a tutorial phase, the notice view) or ran fast
    // must not freeze the loading scene's wait or the next scene.
    GameClock::SetSpeed(engine, 1);
    GameClock::Resume(engine);
    engine.scenes().LoadScene(kLoadingScene);
}
