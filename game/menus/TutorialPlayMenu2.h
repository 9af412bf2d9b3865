#pragma once
#include <cstdint>
#include <string_view>

#include "core/Component.h"
#include "core/Ref.h"

class PlayMenuScript;

namespace engine {
class Label;
}

// The mode explanation after the tutorial battle: a page each about contracts, siege and
// conquest; the tap after the last page ends the first-run flow and opens conquest.
class TutorialPlayMenu2 : public engine::Component {
public:
    static constexpr int kPages = 3;
    static constexpr std::string_view kIntroText = "For the moment in Kestrava you have access to three gamemodes.";
    static constexpr std::string_view kContractsText =
        "First gamemode is 'Contracts', playing contracts will help you make some money, but the main reason why you "
        "should play it, as you progress you will get access to better abilites which you'll be able to equip on "
        "your tank crew.";
    static constexpr std::string_view kSiegeText =
        "Second gamemode is 'Siege'. Siege is mainly created to test the capability of your team, your team have to "
        "survive as long as possible.";
    static constexpr std::string_view kConquestText =
        "Last gamemode is 'Conquest'. In conquest you need to take control over regions, to get access to better "
        "tanks in the shop.";

    engine::Ref<engine::Label> main;
    engine::Ref<engine::Label> main2;
    engine::Ref<PlayMenuScript> pms;
    // The page shown by the next call.
    int32_t phase = 0;

    // Shows the next page; the call after the last page hides the panel and enters conquest.
    void Initalize();
};
