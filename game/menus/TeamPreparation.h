#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Component.h"
#include "core/Ref.h"
#include "data/Tank.h"
#include "data/TeamMemory.h"

class PSBS;
class TankCHoosePanel;

namespace engine {
class Button;
}

// What the contract and siege preparation panels share: three team slots filled through the
// owned-tank chooser, their slot buttons, and a play button usable only with three real tanks.
// An empty slot holds a placeholder: a default Tank, which has no battle template. Each panel opens
// with the last team sent into its kind of battle, or the strongest tanks that can fight; CLEAR
// empties the slots.
class TeamPreparation : public engine::Component {
public:
    static constexpr int kSlots = 3;

    engine::Ref<TankCHoosePanel> choosetankobj;
    // The player's team, slot 0 to 2: owned records themselves (not copies) or placeholders.
    TankList Assingned_to_battle = Placeholders();
    // The slot buttons, in slot order.
    std::vector<engine::Ref<PSBS>> buttons;
    engine::Ref<engine::Button> playbutton;
    // Empties the three slots; usable while one holds a tank.
    engine::Ref<engine::Button> clearbutton;

    static std::shared_ptr<Tank> Placeholder() { return std::make_shared<Tank>(); }
    static TankList Placeholders() { return {Placeholder(), Placeholder(), Placeholder()}; }
    // A slot entry without a battle template is empty.
    static bool IsPlaceholder(const std::shared_ptr<Tank>& tank) { return !tank || !tank->prefabUP; }

    // The slot buttons: open the chooser for slot 0, 1 or 2.
    void InitializeChoosePanel1();
    void InitializeChoosePanel2();
    void InitializeChoosePanel3();

    // From the chooser: puts the tank into the slot (replacing what was there) and refreshes.
    void AssingTank(uint8_t tanknumba_, std::shared_ptr<Tank> tank);
    // Hides the panel and empties the three slots.
    void Close();
    // The CLEAR button: empties the three slots and refreshes.
    void ClearTeam();
    // Puts the team the panel opens with into the slots: the last one sent into this kind of
    // battle where its tanks are still owned and can fight, the strongest others in the gaps.
    void FillTeam();

    // The very same record stands in one of the slots.
    bool InTeam(const Tank* tank) const;
    // All three slots hold a real tank.
    bool TeamComplete() const;

protected:
    // Opens the panel again as it was last opened.
    virtual void Refresh() = 0;
    // Which team this panel remembers.
    virtual TeamMemory::Mode Memory() const = 0;
    // The play button is usable only with a complete team, CLEAR only with a tank to take out.
    void UpdatePlayButton();
    // Each slot button names its slot's tank.
    void ShowSlots();
    // Remembers the team for the next opening; called as it goes into battle.
    void RememberTeam();
    // Loads the battle scene through the loading scene.
    void LoadBattle();
    void OpenChooser(uint8_t slot);
};
