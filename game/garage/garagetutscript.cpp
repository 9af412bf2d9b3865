/*
 * Advances the garage tutorial one step per call: three texts, the later two with their pointers,
 * then a fourth call that ends it by hiding the panel and clearing the stored garagetut flag.
 */
#include "garage/garagetutscript.h"

#include "data/Storage.h"
#include "ui/Label.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (engine::GameObject* g = o.get()) g->SetActive(shown);
}

}  // namespace

void garagetutscript::Initialize() {
    // Runs in each phase, so the closing step has to hide the panel again itself.
    gameObject().SetActive(true);
    engine::Label* text = main.get();
    switch (phase) {
        case 0:
            if (text) text->text = kPhase0;
            break;
        case 1:
            if (text) text->text = kPhase1;
            Show(first, true);
            break;
        case 2:
            if (text) text->text = kPhase2;
            Show(first, false);
            Show(second, true);
            break;
        case 3:
            if (text) text->text.clear();
            gameObject().SetActive(false);
            if (Storage::instance) Storage::instance->garagetut = false;
            break;
        default:
            break;
    }
    ++phase;
}
