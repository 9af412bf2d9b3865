/*
 * Each call of Initalize acts on the page that phase names and then advances phase, so that
 * counter holds all of the panel's progress.
 */
#include "menus/TutorialPlayMenu2.h"

#include <string>

#include "data/Storage.h"
#include "menus/PlayMenuScript.h"
#include "ui/Label.h"

namespace {

void SetText(const engine::Ref<engine::Label>& label, std::string_view text) {
    if (engine::Label* l = label.get()) l->text = std::string(text);
}

}  // namespace

void TutorialPlayMenu2::Initalize() {
    gameObject().SetActive(true);
    switch (phase) {
        case 0:
            SetText(main, kIntroText);
            SetText(main2, kContractsText);
            break;
        case 1:
            // Blanked so the intro of page 0 does not linger beside the later texts.
            SetText(main, "");
            SetText(main2, kSiegeText);
            break;
        case 2:
            SetText(main, "");
            SetText(main2, kConquestText);
            break;
        // Phases 0, 1 and 2 are pages, so the fourth call lands here.
        default:
            gameObject().SetActive(false);
            if (Storage::instance) Storage::instance->FinishFirstRun();
            if (PlayMenuScript* menu = pms.get()) menu->CQButton();
            break;
    }
    ++phase;
}
