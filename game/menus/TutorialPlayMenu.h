#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Ref.h"
#include "data/Tank.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

// The first-run nation choice: the player picks Germany, the USSR or the USA, gets three copies
// of that nation's starting tank and the starter premium tanks, then starts the tutorial battle
// (a tap anywhere) or cancels it.
class TutorialPlayMenu : public engine::Component {
public:
    static constexpr std::string_view kGermanyText =
        "You'll get three panzer III tanks, universal tank, which have moderate damage, and medium-long reload time";
    static constexpr std::string_view kUssrText =
        "You will get three T-50 tanks, thanks to their fast reload, you can take out the enemy before he can take a "
        "shot, but the disanvetage of the t-50 is low damage";
    static constexpr std::string_view kUsaText =
        "You will get three chaffe tanks, it has long reload time, but it has better damage than tanks from USSR and "
        "Germany. ";
    static constexpr std::string_view kSecondStageText =
        "So, we recommend you play the tutorial, to get a clue of how things work here, but if you want to discover "
        "it on your own you can do that too! If you want to play the tutorial, tap anywhere on the screen, otherwise "
        "press the cancel tutorial button.";
    static constexpr std::string_view kNoTeamText =
        "The tutorial battle needs three tanks in your garage. Press the cancel tutorial button to go on.";

    engine::Ref<engine::Label> main;
    engine::Ref<engine::Label> description;
    engine::Ref<engine::Label> Countryname;
    engine::Ref<engine::Button> GERMANY;
    engine::Ref<engine::Button> USSR;
    engine::Ref<engine::Button> USA;
    engine::Ref<engine::Button> ChooseButon;
    // "GERMANY", "USSR" or "USA"; empty before the first choice.
    std::string Country;
    // The tutorial battle team.
    TankList Assingned_to_battle;
    // The shop entries whose records are the starting tanks of the USSR, Germany and the USA.
    engine::Ref<engine::GameObject> T50Butt;
    engine::Ref<engine::GameObject> PanzerIIIButt;
    engine::Ref<engine::GameObject> ChaffeButton;
    // The starting tank records of the USSR, Germany and the USA.
    std::shared_ptr<Tank> T50;
    std::shared_ptr<Tank> panzerIII;
    std::shared_ptr<Tank> Chaffe;
    // The tap area that starts the tutorial battle, with the cancel button.
    engine::Ref<engine::GameObject> secondstage;

    // The first showing: empty texts, the starting records, and nothing to confirm yet.
    void Start() override;
    // The same, leaving the confirm button as it is.
    void Initialize();

    void GermanyClick();
    void USSRClick();
    void USAClick();
    // Gives the starting garage and goes on to the second stage.
    void ChooseCountry();
    // The second stage's tap area: hands the three starting tanks to the tutorial battle.
    void StartTutorialScene();
    // The second stage's cancel button: the first-run flow ends here.
    void CancelTutorial();

private:
    void Reset();
    // The starting records: the catalogue's starting kind of each nation, fresh records.
    void ReadStartingTanks();
    void Choose(const char* nation, std::string_view text, const engine::Ref<engine::Button>& pressed);
    std::shared_ptr<Tank> StartingTank() const;
};
