#pragma once
#include <cstdint>

#include "core/GameObject.h"
#include "core/Ref.h"
#include "menus/TeamPreparation.h"

class PlayMenuScript;

namespace engine {
class Label;
}

// The siege preparation panel: a difficulty and the three team slots. The battle draws its
// enemies from the siege pool by the difficulty, which it receives as a negative level.
class SiegePrepareScene : public TeamPreparation {
public:
    static constexpr int32_t kEasy = -1;
    static constexpr int32_t kMedium = -2;
    static constexpr int32_t kHard = -3;

    engine::Ref<PlayMenuScript> PMS;
    engine::Ref<engine::Button> easybutton;
    engine::Ref<engine::Button> mediumbutton;
    engine::Ref<engine::Button> hardbutton;
    engine::Ref<engine::GameObject> descriptionEasy;
    engine::Ref<engine::GameObject> descriptionMedium;
    engine::Ref<engine::GameObject> descriptionHard;
    // Each difficulty's best siege so far: "Best: 14 destroyed".
    engine::Ref<engine::Label> bestEasy;
    engine::Ref<engine::Label> bestMedium;
    engine::Ref<engine::Label> bestHard;
    // Kept while the menu scene lives; leaving the panel does not reset it.
    int32_t difficulty = kEasy;

    // Opens the panel with the team it remembers (the play menu's way in).
    void Open();
    // Opens or refreshes the panel; the selected difficulty's button is the disabled one. Under
    // each difficulty stands its best siege.
    void Initialize();
    void SetEasy();
    void SetMedium();
    void SetHard();
    // Back to the play menu, chooser closed, slots emptied.
    void BackButton();
    // The play button.
    void StartGame();

protected:
    void Refresh() override { Initialize(); }
    TeamMemory::Mode Memory() const override { return TeamMemory::Mode::Siege; }

private:
    void Select(int32_t value);
};
