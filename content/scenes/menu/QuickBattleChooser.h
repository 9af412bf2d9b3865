#pragma once
#include "core/Component.h"
#include "core/Ref.h"

namespace engine {
class Button;
}

namespace content {

// The menu placeholder's choice of battle: any contract the player has unlocked (the newest one
// first) and the three siege difficulties, each stepped with arrow buttons beside its start button.
class QuickBattleChooser : public engine::Component {
public:
    static constexpr int kSieges = 3;

    engine::Ref<engine::Button> contractButton;
    engine::Ref<engine::Button> siegeButton;

    void Start() override;

    // Steps through the unlocked contracts, wrapping at either end.
    void StepContract(int step);
    // Steps through easy, medium and hard, wrapping.
    void StepSiege(int step);

    int contract() const { return contract_; }
    // -1 easy, -2 medium, -3 hard, as the battle hand-off counts them.
    int siege() const { return -(siegeIndex_ + 1); }

private:
    // The highest unlocked contract (1 when the store is missing).
    int UnlockedContracts() const;
    void ShowChoices();

    int contract_ = 1;
    int siegeIndex_ = 0;
};

}  // namespace content
