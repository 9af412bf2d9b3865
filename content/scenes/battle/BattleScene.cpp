#include "scenes/battle/BattleScene.h"

#include "battle/AutoPlayButton.h"
#include "battle/BattleBackKey.h"
#include "battle/EndBattlePanelScirpt.h"
#include "battle/GameManager.h"
#include "battle/QuitPanel.h"
#include "core/Engine.h"
#include "render/Camera.h"
#include "scenes/GameContent.h"
#include "scenes/battle/BattleDressing.h"
#include "scenes/battle/BattleLayers.h"
#include "scenes/battle/EndPanelView.h"
#include "scenes/battle/QuitPanelView.h"
#include "scenes/battle/ShotMenuView.h"
#include "scenes/shell/UiBuilder.h"
#include "shell/LoadingSellect.h"
#include "ui/Button.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

// Three slots a side, 1.8 units apart; reinforcements enter from beyond the screen's edge.
constexpr float kSlotX[] = {-1.8f, 0.f, 1.8f};
constexpr float kPlayerY = -3.3f, kComputerY = 2.8f;
constexpr float kEntryDistance = 3.f;

Position Slot(engine::Engine& e, engine::GameObject& parent, int index, float x, float y, float entryY,
              float rotation) {
    const std::string n = std::to_string(index + 1);
    engine::GameObject& stand = e.CreateGameObject("Slot" + n, &parent);
    stand.transform().localPosition = {x, y, 0};
    stand.transform().localRotation = rotation;
    engine::GameObject& entry = e.CreateGameObject("Entry" + n, &parent);
    entry.transform().localPosition = {x, entryY, 0};
    entry.transform().localRotation = rotation;
    Position p;
    p.position = stand;
    p.positionSpawn = entry;
    return p;
}

void BuildScreenUi(engine::Engine& e, GameManager& director) {
    UiBuilder ui(e);
    engine::GameObject& canvas = ui.Canvas("Canvas", 10);
    // The back button asks first: a contract is settled as it stands, a siege ends as lost.
    engine::Ref<QuitPanel> quit(QuitPanelView::Build(e));
    canvas.AddComponent<BattleBackKey>().quitPanel = quit;

    engine::Button& back = ui.Button(
        canvas, "Back", 48, 48, 216, 120, "BACK",
        [quit] {
            if (QuitPanel* q = quit.get()) q->InitalizeQuit();
        },
        false);
    (void)back;

    engine::Button& autoplay = ui.Button(canvas, "AutoPlay", 816, 48, 216, 120, "AUTO", nullptr, false);
    auto& toggle = autoplay.gameObject().AddComponent<AutoPlayButton>();
    autoplay.colors.normal = toggle.off;
    autoplay.AddListener(
        [toggle = engine::Ref<AutoPlayButton>(toggle), button = engine::Ref<engine::Button>(autoplay)] {
            AutoPlayButton* t = toggle.get();
            if (!t) return;
            t->Press();
            if (engine::Button* b = button.get()) b->colors.normal = t->shownColor;
        });
    director.autoplaybutt = autoplay.gameObject();

    director.shootpanel = BuildShotMenuView(e, canvas);
}

}  // namespace

void BuildBattleScene(engine::Engine& engine, const GameContent& content) {
    (void)content;
    engine.Build([&] {
        engine::GameObject& cameraObject = engine.CreateGameObject("Main Camera");
        cameraObject.AddComponent<engine::Camera>().orthographicSize = 5;
        // The scrolling field covers the whole view, so nothing is drawn beneath it.
        BuildBattleDressing(engine);

        engine::GameObject& directorObject = engine.CreateGameObject("GameManager");
        directorObject.AddComponent<LoadingSellect>();
        auto& director = directorObject.AddComponent<GameManager>();
        engine::GameObject& slots = engine.CreateGameObject("Slots", &directorObject);
        for (int i = 0; i < 3; ++i) {
            // Player slots stand turned round: the tanks' idle drift is bounded in that frame.
            director.TransformsUP.push_back(
                Slot(engine, slots, i, kSlotX[i], kPlayerY, kPlayerY - kEntryDistance, 180));
            director.TransformsDOWN.push_back(
                Slot(engine, slots, i + 3, kSlotX[i], kComputerY, kComputerY + kEntryDistance, 0));
        }

        director.endbattlepanel = EndPanelView::Build(engine);
        BuildScreenUi(engine, director);
    });
}

}  // namespace content
