#pragma once
#include "core/Component.h"
#include "core/Ref.h"
#include "data/PerkId.h"

// One perk's picture on a perk panel, pressed to select the perk. Its marks tell at a glance
// which perks the contracts still lock, which the tank carries and which is selected.
class PerkPicture : public engine::Component {
public:
    PerkId perk = PerkId::None;
    engine::Ref<engine::GameObject> lockMark;
    engine::Ref<engine::GameObject> ownedMark;
    engine::Ref<engine::GameObject> selectedMark;

    void ShowMarks(bool locked, bool owned, bool selected) const;
};
