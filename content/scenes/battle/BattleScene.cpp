/*
 * Assembles the battlefield's objects and wires them to the director and to each other. The camera
 * and ground come first, then the director with a standing place and an entry point for each slot,
 * then the end panel, and last the screen's canvases, whose panels the keys and the top bar's
 * buttons refer to. The references handed back let another scene add to the field.
 * BuildBattleScene opens Engine::Build itself, while callers of BuildBattleField must already be
 * inside it.
 */
#include "scenes/battle/BattleScene.h"

#include "battle/director/AutoPlayButton.h"
#include "battle/director/GameManager.h"
#include "battle/endpanel/EndBattlePanelScirpt.h"
#include "battle/quit/BattleBackKey.h"
#include "battle/quit/BattlePauseKey.h"
#include "battle/quit/PausePanel.h"
#include "battle/quit/QuitPanel.h"
#include "battle/shotmenu/ShootMenuScript.h"
#include "core/Engine.h"
#include "render/Camera.h"
#include "scenes/GameContent.h"
#include "scenes/battle/BattleButtonsView.h"
#include "scenes/battle/BattleDressing.h"
#include "scenes/battle/BattleFieldLayout.h"
#include "scenes/battle/BattleLayers.h"
#include "scenes/battle/EndPanelView.h"
#include "scenes/battle/PausePanelView.h"
#include "scenes/battle/QuitPanelView.h"
#include "scenes/battle/ShotMenuView.h"
#include "scenes/battle/SiegeTallyView.h"
#include "scenes/shell/UiBuilder.h"
#include "shell/LoadingSellect.h"

namespace content {

namespace {

using F = BattleFieldLayout;

// Makes a pair of objects, the tank's place in its row and the point it enters from, at the same x
// and turned the same way. The index only names them: the player's are Slot1 to Slot3, the
// computer's Slot4 to Slot6.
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

struct ScreenUi {
    ShootMenuScript& menu;
    BattleBackKey& backKey;
    BattlePauseKey& pauseKey;
};

// The screen over the field: the top bar and the shot menu, and the pause and the quit question
// on canvases of their own.
ScreenUi BuildScreenUi(engine::Engine& e, GameManager& director, bool speedSwitch) {
    UiBuilder ui(e);
    engine::GameObject& canvas = ui.Canvas("Canvas", 10);
    // The quit panel has to exist first because the pause panel takes it by reference; the keys
    // and the top bar then need both.
    QuitPanel& quit = QuitPanelView::Build(e);
    const PausePanelView::Built pause = PausePanelView::Build(e, quit, speedSwitch);
    BattleBackKey& backKey = canvas.AddComponent<BattleBackKey>();
    backKey.quitPanel = quit;
    backKey.pausePanel = pause.panel;
    BattlePauseKey& pauseKey = canvas.AddComponent<BattlePauseKey>();
    pauseKey.pausePanel = pause.panel;
    pauseKey.quitPanel = quit;
    // Built after the pause panel, whose speed look it takes; that look is null when the battle
    // has no speed switch.
    director.autoplaybutt =
        BattleButtonsView::Build(e, canvas, quit, pause.panel, pause.speedLook, speedSwitch).gameObject();
    SiegeTallyView::Build(ui, canvas);
    ShootMenuScript& menu = ShotMenuView::Build(e, canvas);
    director.shootpanel = menu.panel;
    return {menu, backKey, pauseKey};
}

}  // namespace

BattleField BuildBattleField(engine::Engine& engine, const GameContent& content, bool speedSwitch) {
    (void)content;
    engine::GameObject& cameraObject = engine.CreateGameObject("Main Camera");
    // Raised a little over the field's middle: the rows fit between the top bar and the foot.
    cameraObject.transform().localPosition = {0, F::kCameraY, 0};
    // Half the view's height, about 5.3 units. kCameraY lies that far above kFieldBottom, so the
    // view's lower edge falls on the lowest point a drifting player tank reaches.
    cameraObject.AddComponent<engine::Camera>().orthographicSize = F::kCameraSize;
    // The scrolling field covers the whole view, so nothing is drawn beneath it.
    BuildBattleDressing(engine);

    engine::GameObject& directorObject = engine.CreateGameObject("GameManager");
    directorObject.AddComponent<LoadingSellect>();
    auto& director = directorObject.AddComponent<GameManager>();
    engine::GameObject& slots = engine.CreateGameObject("Slots", &directorObject);
    for (int i = 0; i < 3; ++i) {
        // Player slots stand turned round: the tanks' idle drift is bounded in that frame.
        const float x = F::kSlotX[static_cast<size_t>(i)];
        // With an entry distance of 3, the player's entry points lie at y -6.3 for a row at -3.3,
        // and the computer's at 5.8 for a row at 2.8.
        director.TransformsUP.push_back(Slot(engine, slots, i, x, F::kPlayerY, F::kPlayerY - F::kEntryDistance, 180));
        director.TransformsDOWN.push_back(
            Slot(engine, slots, i + 3, x, F::kComputerY, F::kComputerY + F::kEntryDistance, 0));
    }

    director.endbattlepanel = EndPanelView::Build(engine);
    const ScreenUi screen = BuildScreenUi(engine, director, speedSwitch);
    return {director, screen.menu, screen.backKey, screen.pauseKey};
}

void BuildBattleScene(engine::Engine& engine, const GameContent& content) {
    engine.Build([&] { BuildBattleField(engine, content); });
}

}  // namespace content
