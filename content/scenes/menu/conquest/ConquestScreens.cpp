/*
 * Assembles the conquest screens and connects their scripts. Build first makes the views, then
 * adds each panel's script to its view's root and hands it the labels, buttons and neighbouring
 * panels it works with; LinkMap then joins the manager, the territories, the touch surface and the
 * zoom. Link is a separate last step that gives the finished objects to the play menu and the back
 * key. Scripts hold each other through Refs, and the order of the steps matters because later ones
 * read what earlier ones stored.
 */
#include "scenes/menu/conquest/ConquestScreens.h"

#include <string>

#include "art/ConquestMapArt.h"
#include "conquest/CQAttackPanel.h"
#include "conquest/CQDefensePanel.h"
#include "conquest/CQResultPanel.h"
#include "conquest/CQTankChooseScript.h"
#include "conquest/CQTerritoryPanel.h"
#include "conquest/CQToutorial.h"
#include "conquest/ConquestManager.h"
#include "conquest/ConquestZoomManager.h"
#include "conquest/TerritorryScript.h"
#include "core/Engine.h"
#include "data/Catalogue.h"
#include "menus/CSBs.h"
#include "menus/PSBS.h"
#include "menus/PlayMenuScript.h"
#include "render/Camera.h"
#include "scenes/GameContent.h"
#include "scenes/menu/conquest/ConquestMapTouch.h"
#include "scenes/menu/conquest/ConquestTankTemplates.h"
#include "scenes/menu/conquest/TerritoryMapLook.h"
#include "scenes/shell/MessagePopupTemplate.h"
#include "scenes/shell/UiBuilder.h"
#include "shell/AndroidMenuManager.h"
#include "shell/UIAudio.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/UiStyle.h"

namespace content {

using engine::UiStyle;

namespace {

// The zoom's limits: the whole map with sea round it, and close enough to read a skirmish.
constexpr float kMinZoom = 0.8f, kMaxZoom = 1.6f, kZoomStep = 0.2f;
// Size in pixels at which the flags are painted, a 3 to 2 picture like the badge's 84 by 56 flag
// box.
constexpr int kFlagPixelsW = 90, kFlagPixelsH = 60;

// The listener keeps a Ref and looks the script up at each click, so a click after the script is
// gone does nothing. The button itself is used at once and must not be null.
template <class Script>
void OnClick(engine::Button* button, Script& script, void (Script::*call)()) {
    engine::Ref<Script> ref(script);
    button->AddListener([ref, call] {
        if (Script* s = ref.get()) (s->*call)();
    });
}

// Nothing is painted here: the picture carries a function with its own copy of the owner's name,
// to be run when a renderer is at hand.
FlagPicture Flag(const std::string& owner) {
    FlagPicture f;
    f.generated = [owner](engine::Renderer& r) { return ConquestMapArt::Flag(r, owner, kFlagPixelsW, kFlagPixelsH); };
    return f;
}

// A template because the territory script and the territory panel share these field names but are
// set up separately; using it for both keeps their colours alike.
template <class Panel>
void SetHealthColours(Panel& p) {
    p.healthhigh = UiStyle::kGood;
    p.healthmedium = UiStyle::kMiddling;
    p.healthlow = UiStyle::kBad;
}

// Makes the chooser for either grid; the defence flag is what sets the two apart. The caller still
// has to set cqap and cqdp, since the panels are not known here.
CQTankChooseScript& Chooser(const TankChooserView::Grid& grid, bool defence) {
    auto& chooser = grid.root->AddComponent<CQTankChooseScript>();
    chooser.DefenseAdding = defence;
    std::vector<engine::Ref<CSBs>>* columns[] = {&chooser.firstVertical, &chooser.secondVertical,
                                                 &chooser.thirdVertical};
    for (int col = 0; col < 3; ++col) {
        // The link goes both ways: the button learns its chooser, and the chooser lists the button
        // in the grid's order.
        for (CSBs* button : grid.columns[col]) {
            button->tcpCQ = chooser;
            columns[col]->emplace_back(button);
        }
    }
    OnClick(grid.back, chooser, &CQTankChooseScript::BackButton);
    return chooser;
}

// Expects the views built, the manager's ResultPanel set and the catalogue the map was built from:
// territory i of the view takes its data from entry i of the catalogue.
void LinkMap(ConquestScreens& s, engine::Engine& engine, const Catalogue& catalogue, CQTerritoryPanel& panel) {
    ConquestManager& m = *s.manager;
    m.map = s.map.map;
    m.UIBlock = s.screen.uiBlock;
    m.Moni = s.screen.money;
    m.USA = Flag("USA");
    m.USSR = Flag("USSR");
    m.GERMANY = Flag("GERMANY");
    m.YOU = Flag("YOU");
    const engine::TemplateRegistry& templates = engine.templates();
    // Addresses of the manager's fields, four tiers to a nation, in the order of the nations list.
    // The loop fills slot n * 4 + tier - 1: GERMANY at tier 2 is 2 * 4 + 2 - 1 = 9, which is
    // GERMANY2. Reordering either list alone would hand out the wrong models.
    const engine::Template** models[] = {&m.USAT1, &m.USAT2, &m.USAT3,    &m.USAT4,    &m.USSR1,    &m.USSR2,
                                         &m.USSR3, &m.USSR4, &m.GERMANY1, &m.GERMANY2, &m.GERMANY3, &m.GERMANY4};
    const char* nations[] = {"USA", "USSR", "GERMANY"};
    for (int n = 0; n < 3; ++n) {
        for (int tier = 1; tier <= 4; ++tier) {
            *models[n * 4 + tier - 1] = templates.Find(ConquestTankTemplates::ModelName(nations[n], tier));
        }
    }
    for (size_t i = 0; i < s.map.territories.size(); ++i) {
        const ConquestMapView::Territory& t = s.map.territories[i];
        auto& territory = t.object->AddComponent<TerritorryScript>();
        territory.SetInitial(catalogue.territories[i]);
        SetHealthColours(territory);
        territory.CM = m;
        territory.territoryPanel = panel;
        territory.HEALTHtext = *t.health;
        territory.POWERtext = *t.power;
        territory.Flag = *t.flag;
        territory.f1 = *t.attackers[0];
        territory.f2 = *t.attackers[1];
        territory.f3 = *t.attackers[2];
        territory.d1 = *t.defenders[0];
        territory.d2 = *t.defenders[1];
        territory.d3 = *t.defenders[2];
        m.territories.emplace_back(&territory);
        engine::Ref<TerritorryScript> ref(territory);
        // The badge's look asks the script each time instead of keeping a copy, so it follows
        // changes of owner and tier. Once the script is gone it gets an empty owner and tier 0.
        t.look->owner = [ref] { return ref ? ref->owner : std::string(); };
        t.look->tier = [ref] { return ref ? ref->tier : 0; };
    }
    // Copied after the loop has filled the list, so the tap handler has its own Refs and does not
    // depend on the manager. The index it receives is the geometry's region number, which matches
    // this order.
    std::vector<engine::Ref<TerritorryScript>> territories = m.territories;
    s.screen.touch->camera = s.map.camera->GetComponent<engine::Camera>();
    s.screen.touch->map = s.map.map;
    s.screen.touch->geometry = s.map.geometry;
    s.screen.touch->onTap = [territories](int i) {
        if (TerritorryScript* t = territories[static_cast<size_t>(i)].get()) t->InitalizePanel();
    };

    // The zoom script sits on the screen, while the object it scales is the map root.
    auto& zoom = s.screen.screen->AddComponent<ConquestZoomManager>();
    zoom.minZoom = kMinZoom;
    // Equal to kArtZoom in ConquestMapView.cpp, the zoom the regions are painted for; a higher
    // limit here would stretch their textures.
    zoom.maxZoom = kMaxZoom;
    zoom.zoomStep = kZoomStep;
    zoom.objToZoom = s.map.map;
    zoom.ZoomInBtn = *s.screen.zoomIn;
    zoom.ZoomOutBtn = *s.screen.zoomOut;
    zoom.view = s.map.camera;
    zoom.focusZoom = kMaxZoom;
    m.zoom = zoom;
    // The result panel was made before the zoom existed, so it gets its link here.
    if (CQResultPanel* result = m.ResultPanel.get()) result->zoom = zoom;
    // The overlays stacked over the map screen, the blocker included. A panel added in Build must
    // be listed here as well for the zoom to know of it.
    for (engine::GameObject* over : {s.result.root, s.territory.root, s.attack.root, s.defence.root,
                                     s.attackChooser.root, s.defenceChooser.root, s.tutorial.root, s.screen.uiBlock}) {
        zoom.panels.emplace_back(over);
    }
    OnClick(s.screen.zoomIn, zoom, &ConquestZoomManager::ZoomIn);
    OnClick(s.screen.zoomOut, zoom, &ConquestZoomManager::ZoomOut);
}

}  // namespace

// The catalogue must be present, and the tank models and the message popup must already be
// registered as templates, because they are looked up during this call and the results stored.
ConquestScreens ConquestScreens::Build(engine::Engine& engine, UiBuilder& ui, const GameContent& content) {
    const Catalogue& catalogue = *content.catalogue;
    ConquestScreens s{};
    s.map = ConquestMapView::Build(engine, catalogue);
    // The manager lives on the map root, the object that is also zoomed and shown or hidden as a
    // whole.
    s.manager = &s.map.map->AddComponent<ConquestManager>();
    s.screen = ConquestScreenView::Build(ui);
    engine::GameObject& screen = *s.screen.screen;
    // Innermost last: each panel lies over the one that opens it.
    s.result = CQResultPanelView::Build(ui, screen);
    s.territory = CQTerritoryPanelView::Build(ui, screen);
    s.attack = CQAttackPanelView::Build(ui, screen);
    s.defence = CQDefensePanelView::Build(ui, screen);
    s.attackChooser = TankChooserView::BuildGrid(ui, screen, "AttackChooser");
    s.defenceChooser = TankChooserView::BuildGrid(ui, screen, "DefenceChooser", "GIVE A TANK");
    s.tutorial = CQToutorialView::Build(ui, screen);
    ConquestScreenView::BuildOverlays(ui, s.screen);

    auto& result = s.result.root->AddComponent<CQResultPanel>();
    result.Damage = *s.result.Damage;
    result.HPDamage = *s.result.HPDamage;
    result.TanksLost = *s.result.TanksLost;
    result.PowerChange = *s.result.PowerChange;
    result.HealthChange = *s.result.HealthChange;
    result.LostNames = *s.result.LostNames;
    OnClick(s.result.close, result, &CQResultPanel::Close);
    // Must be set before LinkMap, which reads it back to give the result panel its zoom.
    s.manager->ResultPanel = result;

    // Panels and choosers refer to each other, so both panel scripts are created first, then the
    // choosers, and the links are filled in once all four exist.
    auto& attack = s.attack.root->AddComponent<CQAttackPanel>();
    auto& defence = s.defence.root->AddComponent<CQDefensePanel>();
    CQTankChooseScript& attackChooser = Chooser(s.attackChooser, false);
    CQTankChooseScript& defenceChooser = Chooser(s.defenceChooser, true);
    for (CQTankChooseScript* c : {&attackChooser, &defenceChooser}) {
        c->cqap = attack;
        c->cqdp = defence;
    }

    attack.choosetankobj = attackChooser;
    for (PSBS* slot : s.attack.slots) attack.buttons.emplace_back(slot);
    attack.playbutton = *s.attack.playbutton;
    attack.expectedval = *s.attack.expectedval;
    // Listeners take no argument, so each slot has its own method; slot button 0 goes with
    // InitializeChoosePanel1, and so on in the order of the slots.
    OnClick(s.attack.slotButtons[0], attack, &CQAttackPanel::InitializeChoosePanel1);
    OnClick(s.attack.slotButtons[1], attack, &CQAttackPanel::InitializeChoosePanel2);
    OnClick(s.attack.slotButtons[2], attack, &CQAttackPanel::InitializeChoosePanel3);
    OnClick(s.attack.playbutton, attack, &CQAttackPanel::StartAttack);
    OnClick(s.attack.back, attack, &CQAttackPanel::BackButton);

    defence.Health = *s.defence.Health;
    defence.Power = *s.defence.Power;
    defence.Repairczost = *s.defence.Repairczost;
    defence.repair = *s.defence.repair;
    defence.uiAudio = s.defence.repair->gameObject().AddComponent<UIAudio>();
    defence.AddTankButt = *s.defence.AddTankButt;
    // One chooser goes into both fields; replacing it means changing the two together.
    defence.choosetankobj = defenceChooser;
    defence.CQTCS = defenceChooser;
    OnClick(s.defence.repair, defence, &CQDefensePanel::Repair);
    OnClick(s.defence.AddTankButt, defence, &CQDefensePanel::InitializeChoosePanel1);
    OnClick(s.defence.back, defence, &CQDefensePanel::Close);

    // Comes after the attack and defence panels because it holds both, to pass the player on to
    // them.
    auto& panel = s.territory.root->AddComponent<CQTerritoryPanel>();
    panel.TierTEXT = *s.territory.TierTEXT;
    panel.NameText = *s.territory.NameText;
    panel.PowerTEXT = *s.territory.PowerTEXT;
    panel.HealthTEXT = *s.territory.HealthTEXT;
    panel.OwnerTEXT = *s.territory.OwnerTEXT;
    panel.ATTACK = *s.territory.ATTACK;
    panel.DEFEND = *s.territory.DEFEND;
    panel.flag = *s.territory.flag;
    panel.CQDP = defence;
    panel.CQAP = attack;
    SetHealthColours(panel);
    panel.mpp = engine.templates().Find(kMessagePopupTemplate);
    // The anchor is made by BuildOverlays, so that call has to come before this line.
    panel.poppos = *s.screen.popupAnchor;
    OnClick(s.territory.ATTACK, panel, &CQTerritoryPanel::Attack);
    OnClick(s.territory.DEFEND, panel, &CQTerritoryPanel::Defense);
    OnClick(s.territory.close, panel, &CQTerritoryPanel::Close);

    auto& tutorial = s.tutorial.root->AddComponent<CQToutorial>();
    tutorial.main = *s.tutorial.main;
    tutorial.explain = *s.tutorial.explain;
    OnClick(s.tutorial.tap, tutorial, &CQToutorial::Initialize);

    // Last, since it needs the territory panel, the result panel and the roots of all the
    // overlays.
    LinkMap(s, engine, catalogue, panel);
    return s;
}

// Call it on the result of Build. It changes nothing in the screens themselves, only handing their
// objects to the two scripts outside them.
void ConquestScreens::Link(PlayMenuScript& playMenu, AndroidMenuManager& backKey,
                           engine::GameObject& menuCamera) const {
    playMenu.CQMap = map.map;
    // Assigns a list of one, replacing whatever the menu held there.
    playMenu.CQUI = {screen.screen};
    playMenu.CQCamera = map.camera;
    playMenu.MAINCamera = menuCamera;
    playMenu.cqtut = tutorial.root;
    OnClick(screen.close, playMenu, &PlayMenuScript::CloseCQ);

    // The back key gets each panel's root by its own field, so a new panel needs a field there and
    // a line here.
    backKey.MainScreenCQ = screen.screen;
    backKey.ResultPanel = result.root;
    backKey.TerritoryPanel = territory.root;
    backKey.DefensePanel = defence.root;
    backKey.AttackPanel = attack.root;
    // The choosers have roots of their own beside the panels that open them, so they are handed
    // over separately.
    backKey.AttackPanel_tcpanel = attackChooser.root;
    backKey.DefensePanel_tcpanel = defenceChooser.root;
    backKey.CQM = *manager;
}

}  // namespace content
