#include "shell/LoadingScreen.h"

#include <utility>

#include "core/Engine.h"
#include "core/LogValue.h"
#include "shell/LoadingSellect.h"
#include "shell/SceneTable.h"
#include "ui/Image.h"
#include "ui/Label.h"

void LoadingScreen::Start() {
    loadFromName = LoadingSellect::loadFromName;
    if (loadFromName) {
        sceneName = LoadingSellect::sceneName;
        engine().log().Info("name: " + engine::LogValue(sceneName) +
                            " delay: " + std::to_string(LoadingSellect::delay));
    } else {
        sceneIndex = LoadingSellect::sceneIndex;
        engine().log().Info("index: " + std::to_string(sceneIndex) +
                            " delay: " + std::to_string(LoadingSellect::delay));
    }
    delay = LoadingSellect::delay;
    StartCoroutine(_LoadingScreen());
}

engine::Routine LoadingScreen::_LoadingScreen() {
    // Even a wait of 0 yields, so the load never starts in the frame the scene starts.
    co_await engine::WaitForSeconds{static_cast<float>(delay)};
    if (loadFromName) {
        StartCoroutine(LoadFromName(sceneName));
    } else {
        StartCoroutine(Load(sceneIndex));
    }
}

engine::Routine LoadingScreen::Load(int _index) {
    auto& scenes = engine().scenes();
    // Held in a local: GCC 12 destroys a ?: temporary inside a co_await expression twice.
    const auto operation = scenes.CanLoad(_index) ? scenes.LoadSceneAsync(_index) : LoadMenuInstead();
    while (operation && ShowProgress(*operation)) {
        co_await engine::WaitForEndOfFrame{};
    }
}

engine::Routine LoadingScreen::LoadFromName(std::string _name) {
    auto& scenes = engine().scenes();
    const auto operation = scenes.CanLoad(_name) ? scenes.LoadSceneAsync(_name) : LoadMenuInstead();
    while (operation && ShowProgress(*operation)) {
        co_await engine::WaitForEndOfFrame{};
    }
}

std::shared_ptr<engine::AsyncOperation> LoadingScreen::LoadMenuInstead() {
    engine().log().Error(kMissingScene);
    if (engine::Label* text = _errorText.get()) text->text = kMissingScene;
    return engine().scenes().LoadSceneAsync(SceneTable::Index(SceneId::Menu));
}

bool LoadingScreen::ShowProgress(const engine::AsyncOperation& operation) {
    // The switch to the target removes this scene and ends the routine with it; a screen kept
    // across loads stops once the load is done instead of filling forever.
    if (operation.progress() > 1.f || operation.isDone()) return false;
    if (engine::Image* bar = _progress.get()) bar->fillAmount = operation.progress();
    return true;
}
