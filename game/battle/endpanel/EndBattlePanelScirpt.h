#pragma once
#include <cstdint>
#include <string>

#include "battle/director/BattleEndPanel.h"
#include "core/Event.h"
#include "core/Ref.h"

class Storage;

namespace engine {
class Button;
class Label;
}  // namespace engine

// The end-of-battle screen: outcome, kills, earnings and the total, the rewarded video that
// doubles the destroy earnings, and the continue button that settles and leaves for the menu.
// Under the total (which leaves the bonus out) a line shows what the settlement will really add to
// the player's money, counting up with the total when the earnings are doubled. After a won
// contract that opens another, NEXT CONTRACT beside continue settles the same way and has the menu
// open that contract's preparation.
class EndBattlePanelScirpt : public BattleEndPanel {
public:
    static constexpr const char* kNetworkError = "Network error!";
    static constexpr const char* kLoading = "Loading...";
    static constexpr const char* kDoubled = "DOUBLED!";
    static constexpr const char* kNoReward = "NO REWARD";
    static constexpr const char* kAdFailed = "Failed to load ad";
    static constexpr const char* kNothingToDouble = "NOTHING TO DOUBLE";
    static constexpr const char* kContractRow = "Contract reward";
    static constexpr const char* kSiegeRow = "Siege reward";
    static constexpr const char* kNextContract = "NEXT CONTRACT";
    static constexpr const char* kNewBest = "NEW BEST!";

    engine::Ref<engine::Label> maintext;
    engine::Ref<engine::Label> enemiesdestroyed;
    engine::Ref<engine::Label> enemiesearnings;
    engine::Ref<engine::Label> contractearnings;
    engine::Ref<engine::Label> totalearnings;
    engine::Ref<engine::Label> premiumbonus;
    // The reward row's caption: a siege names its own row.
    engine::Ref<engine::Label> contractearningsCaption;
    // What the settlement adds to the player's money.
    engine::Ref<engine::Label> settlementearnings;
    // A siege's count against the difficulty's best: "NEW BEST!" when it beats it, else the best.
    engine::Ref<engine::Label> siegebest;
    // Continue: settles the battle (BTG). Made usable by the panel's opening.
    engine::Ref<engine::Button> BackButton;
    // Shown only when NEXT CONTRACT is offered; usable together with continue.
    engine::Ref<engine::Button> NextContractButton;
    // Held, not used.
    int32_t totalearned = 0;
    engine::Ref<engine::Button> doubleMoneyBtn;
    engine::Ref<engine::Label> doubleMoneyBtnText;

    // Shown total: destroy earnings + contract reward.
    int32_t f1 = 0;
    // The bonus the settlement pays on top.
    int32_t prembon = 0;
    // The total's count-up after a doubling.
    int32_t targetvalue = 0;
    int32_t actualvalue = 0;
    bool EnableUpdate = false;
    // The video was watched: the destroy earnings count twice.
    bool _double = false;
    // Destroy earnings.
    int32_t tutal = 0;
    // The battle was a siege.
    bool siege = false;
    // The siege beat its difficulty's best.
    bool newBest = false;

    // Money as the panel shows it: "1500 $".
    static std::string Amount(int32_t value);
    // What one frame of the count-up adds: a hundredth of the target, and at least 1 so a
    // target below 100 still gets there.
    static int32_t CountUpStep(int32_t target);

    // What the continue button's settlement adds to the player's money, doubled or not.
    int32_t SettlementAdds(bool doubled) const;
    // The line under the total: "+ 3800 $".
    static std::string Added(int32_t value);

    using BattleEndPanel::Initializepanel;
    // _earnings2 -1 means no contract reward.
    void Initializepanel(const std::string& _text, int _enemiesd, int _earnings1, int _earnings2) override;
    // The double-earnings button: asks the rewarded-video service for a video.
    void DoubleMoney();
    void HandleUserEarnedReward();
    void HandleOnAdFailedToLoad();
    // The continue button: settles once and loads the menu scene through the loading scene.
    void BTG();
    // The NEXT CONTRACT button: settles as continue does, and the menu scene then opens the next
    // contract's preparation instead of the play menu.
    void NextContract();

    // The contract Level that NEXT CONTRACT leads to after the battle the store hands back: the
    // next one after a won contract that has a next one, outside the tutorial; 0 when none.
    static int32_t NextContractLevel(const Storage& store);
    // Where NEXT CONTRACT leads on this opening of the panel; 0: the button is not offered.
    int32_t nextContractLevel() const { return nextLevel_; }

    // Runs the count-up.
    void Update() override;

private:
    static void SetText(const engine::Ref<engine::Label>& label, std::string shown);
    void SetDoubleLabel(const char* shown);
    void ShowSiegeBest(int destroyed);
    // The settlement line as the count-up stands: it rises with the total and ends on the settlement.
    void ShowSettlement();
    // NEXT CONTRACT is usable when continue is.
    void FollowContinue();
    // Both ways out: settles once, then loads the menu scene; openContract > 0 asks it to open
    // that contract's preparation.
    void Leave(int32_t openContract);
    // The battle's settlement in the profile store, the same for both ways out.
    void Settle();

    engine::Connection rewardedHandler_;
    engine::Connection errorHandler_;
    engine::Connection skippedHandler_;
    // The button's label before the video was asked for, shown again if the video is skipped.
    std::string offerLabel_;
    bool settled_ = false;
    int32_t nextLevel_ = 0;
};
