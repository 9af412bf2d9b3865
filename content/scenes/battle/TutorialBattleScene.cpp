/*
 * Builds the tutorial battle on top of the ordinary battlefield. The field comes first, because
 * everything after it hangs on its director, shot menu and key handlers. The director then
 * receives the two tutorial teams as fresh tank records, and the overlay is laid out round the
 * shot menu and handed to each part that has to reach it.
 */
#include "scenes/battle/TutorialBattleScene.h"

#include <vector>

#include "battle/director/GameManager.h"
#include "battle/quit/BattleBackKey.h"
#include "battle/quit/BattlePauseKey.h"
#include "battle/shotmenu/ShootMenuScript.h"
#include "battle/tutorial/GameManagerTutorial.h"
#include "battle/tutorial/TutorialScript.h"
#include "core/Engine.h"
#include "data/Catalogue.h"
#include "scenes/GameContent.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/battle/TutorialOverlayView.h"
#include "ui/RectTransform.h"

namespace content {

namespace {

// Fresh records of a tutorial team, each with the perks the catalogue gives it.
TankList Records(const Catalogue& catalogue, const std::vector<CatalogueEnemy>& team,
                 const engine::TemplateRegistry& templates) {
    TankList out;
    for (const CatalogueEnemy& member : team) {
        const TankKind* kind = catalogue.FindKind(member.tank);
        // A member whose tank the catalogue doesn't know is skipped, so the list can be shorter
        // than the team; the order of the rest is kept.
        if (!kind) continue;
        auto record = Catalogue::MakeTank(*kind, templates);
        // Set after MakeTank, so the team's own perks replace whatever the record came with.
        record->perk1 = member.perk1;
        record->perk2 = member.perk2;
        record->passiveperk = member.passiveperk;
        out.push_back(std::move(record));
    }
    return out;
}

}  // namespace

void BuildTutorialBattleScene(engine::Engine& engine, const GameContent& content) {
    engine.Build([&] {
        // No speed switch: the tutorial battle plays at normal speed, so closing a phase gives
        // back time at 1x.
        const BattleField field = BuildBattleField(engine, content, /*speedSwitch*/ false);
        GameManager& director = field.director;
        director.gameObject().AddComponent<GameManagerTutorial>();
        director.TutorialEnemies = Records(*content.catalogue, content.catalogue->tutorialEnemies, engine.templates());
        director.TutorialHelp = Records(*content.catalogue, content.catalogue->tutorialHelp, engine.templates());

        // The overlay splits its dimming at this strip: with y 900 and height 300, the enemy side
        // would end at 900 and the player's begin at 1200.
        const engine::RectF strip = field.shotMenu.panel->GetComponent<engine::RectTransform>()->rect();
        TutorialScript& overlay = TutorialOverlayView::Build(engine, content, strip);
        director.tutorial = overlay;
        field.shotMenu.tutorialino = overlay.gameObject();
        overlay.shotButtons = {field.shotMenu.SS_button, field.shotMenu.PS_button, field.shotMenu.perk1_button,
                               field.shotMenu.perk2_button};
        field.backKey.tutorial = overlay;
        field.pauseKey.tutorial = overlay;
    });
}

}  // namespace content
