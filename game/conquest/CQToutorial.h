#pragma once
#include <cstdint>
#include <string_view>

#include "core/Ref.h"
#include "menus/ConquestTutorial.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

// The conquest tutorial: a text box that explains the mode in eight taps the first time the
// player enters conquest after the tutorial battle. After the word on using the garage's tanks it
// says what an attack asks of the garage: six tanks, and no premium tank in the team.
class CQToutorial : public ConquestTutorial {
public:
    static constexpr std::string_view kWelcome = "Welcome to Conquest!";
    static constexpr std::string_view kRegions =
        "Here you fight for control over regions, which will give you access to better tanks.";
    static constexpr std::string_view kOwnTanks =
        "To attack use your own tanks from your garage, but keep it in mind! During attacks on other territories "
        "your tanks can be destroyed and lost forever! So never attack using your best vehicles.";
    static constexpr std::string_view kSixTanks =
        "An attack needs at least six tanks in your garage: buy more in the shop when you have fewer.";
    static constexpr std::string_view kNoPremium =
        "Premium tanks cannot fight for territory: an attack team is made of the other tanks of your garage.";
    static constexpr std::string_view kDefend =
        "Additionaly, if you capture one of the territories, you will need to defend it!";
    static constexpr std::string_view kPower =
        "And last thing, every territory has a 'power' statistic, more power means you need more power to damage "
        "this territory. Sometimes you won't deal any damage to territory, but you always damage their defense.";

    engine::Ref<engine::Label> main;
    // The picture shown at the fifth step.
    engine::Ref<engine::GameObject> explain;

    // Shows the tutorial and takes the next step (the play menu on entering, then each tap).
    void Initialize() override;

    int32_t nextPhase() const { return phase; }

private:
    int32_t phase = 0;
};
