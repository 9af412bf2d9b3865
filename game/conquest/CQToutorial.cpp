/*
 * Walks the player through the conquest introduction one step per call: Initialize shows the
 * object, sets the text or picture for the current phase, then moves the phase on. Phase 8 hides
 * the object again.
 */
#include "conquest/CQToutorial.h"

#include <cstdint>

#include "core/GameObject.h"
#include "data/Storage.h"
#include "ui/Label.h"

namespace {

void SetText(const engine::Ref<engine::Label>& label, std::string_view text) {
    if (engine::Label* l = label.get()) l->text = std::string(text);
}

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->SetActive(on);
}

}  // namespace

void CQToutorial::Initialize() {
    gameObject().SetActive(true);
    switch (phase) {
        case 0:
            SetText(main, kWelcome);
            break;
        case 1:
            SetText(main, kRegions);
            break;
        case 2:
            SetText(main, kOwnTanks);
            break;
        case 3:
            SetText(main, kSixTanks);
            break;
        case 4:
            SetText(main, kNoPremium);
            break;
        case 5:
            SetText(main, kDefend);
            break;
        case 6:
            SetText(main, "");
            Show(explain, true);
            break;
        case 7:
            SetText(main, kPower);
            Show(explain, false);
            // The flag is cleared while the last text is on screen, one call before phase 8 hides
            // the object, so that closing call has nothing left to record.
            if (Storage::instance) Storage::instance->SecondPhaseTut = false;
            break;
        case 8:
            SetText(main, "");
            gameObject().SetActive(false);
            break;
        default:
            break;
    }
    if (phase < INT32_MAX) ++phase;
}
