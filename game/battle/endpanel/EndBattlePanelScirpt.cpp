#include "battle/endpanel/EndBattlePanelScirpt.h"

#include <algorithm>
#include <cstddef>

#include "core/Engine.h"
#include "data/BattleSettlement.h"
#include "data/Money.h"
#include "data/PlayerRecords.h"
#include "data/Storage.h"
#include "shell/AdManager.h"
#include "shell/LoadingSellect.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/UiStyle.h"

std::string EndBattlePanelScirpt::Amount(int32_t value) {
    return std::to_string(value) + " $";
}

int32_t EndBattlePanelScirpt::CountUpStep(int32_t target) {
    const int32_t step = target / 100;
    return step > 0 ? step : 1;
}

std::string EndBattlePanelScirpt::Added(int32_t value) {
    return "+ " + Amount(value);
}

int32_t EndBattlePanelScirpt::SettlementAdds(bool doubled) const {
    const Storage* st = Storage::instance;
    if (!st) return 0;
    // As BTG settles: the destroy earnings, the bonus, the reward the settlement decides on.
    return BattleSettlement::Of(*st, doubled, prembon).AddedTo(st->PlayerMoney);
}

void EndBattlePanelScirpt::ShowSettlement() {
    const int32_t settled = SettlementAdds(_double);
    int32_t shown = settled;
    if (EnableUpdate) {
        // Still counting: the undoubled settlement plus what the total has counted so far.
        shown = std::min(settled, Money::Add(SettlementAdds(false), Money::Subtract(actualvalue, f1)));
    }
    SetText(settlementearnings, Added(shown));
}

void EndBattlePanelScirpt::SetText(const engine::Ref<engine::Label>& label, std::string shown) {
    if (engine::Label* l = label.get()) l->text = std::move(shown);
}

void EndBattlePanelScirpt::SetDoubleLabel(const char* shown) {
    SetText(doubleMoneyBtnText, shown);
}

void EndBattlePanelScirpt::Initializepanel(const std::string& _text, int _enemiesd, int _earnings1, int _earnings2) {
    BattleEndPanel::Initializepanel(_text, _enemiesd, _earnings1, _earnings2);
    if (engine::Button* b = BackButton.get()) b->interactable = false;
    gameObject().SetActive(true);

    SetText(maintext, _text);
    SetText(enemiesdestroyed, std::to_string(_enemiesd));

    // A level replayed after its next one was opened pays no reward. Nor does the last level: the
    // settlement pays a reward only when it opens a next level, and the last has none, so the panel
    // must not promise one.
    if (const Storage* st = Storage::instance; st && st->actualelevel >= 0 && !BattleSettlement::RewardOpen(*st)) {
        _earnings2 = -1;
    }

    siege = Storage::instance && Storage::instance->actualelevel < 0;
    SetText(contractearningsCaption, siege ? kSiegeRow : kContractRow);
    ShowSiegeBest(_enemiesd);
    SetText(enemiesearnings, Amount(_earnings1));
    if (_earnings2 >= 0) {
        SetText(contractearnings, Amount(_earnings2));
    } else {
        SetText(contractearnings, _earnings2 == -1 ? kNoReward : "");
        _earnings2 = 0;
    }

    SetText(premiumbonus, "+ " + Amount(_earnings1));
    prembon = _earnings1;

    f1 = Money::Add(_earnings1, _earnings2);
    SetText(totalearnings, Amount(f1));
    tutal = _earnings1;
    actualvalue = f1;
    targetvalue = f1;
    ShowSettlement();

    nextLevel_ = Storage::instance ? NextContractLevel(*Storage::instance) : 0;
    if (engine::Button* b = NextContractButton.get()) {
        b->gameObject().SetActive(nextLevel_ > 0);
        b->interactable = false;
    }

    // No destroy earnings: a video would double nothing.
    if (tutal == 0) {
        SetDoubleLabel(kNothingToDouble);
        if (engine::Button* b = doubleMoneyBtn.get()) b->interactable = false;
    }
}

void EndBattlePanelScirpt::ShowSiegeBest(int destroyed) {
    const Storage* st = Storage::instance;
    // Settling the siege records the new best; until then the stored one is the one to beat.
    newBest = siege && st && st->records.BeatsSiegeBest(st->actualelevel, destroyed);
    std::string shown;
    if (siege && st) shown = newBest ? kNewBest : PlayerRecords::BestText(st->records.SiegeBest(st->actualelevel));
    SetText(siegebest, std::move(shown));
    if (engine::Label* l = siegebest.get())
        l->color = newBest ? engine::UiStyle::kGood : engine::UiStyle::kDisabledText;
}

void EndBattlePanelScirpt::DoubleMoney() {
    if (tutal == 0) return;
    if (!Storage::instance || !Storage::instance->CheckInternetConnection()) {
        SetDoubleLabel(kNetworkError);
        return;
    }
    if (engine::Label* l = doubleMoneyBtnText.get(); l && l->text != kLoading) offerLabel_ = l->text;
    SetDoubleLabel(kLoading);
    AdManager* ads = AdManager::instance;
    // Attached once each however often the button is pressed.
    if (ads && !rewardedHandler_.connected()) {
        rewardedHandler_ = ads->OnVideoRewarded.Connect([this] { HandleUserEarnedReward(); });
    }
    if (ads && !errorHandler_.connected()) {
        errorHandler_ = ads->OnVideoError.Connect([this] { HandleOnAdFailedToLoad(); });
    }
    // Closed before its reward: the offer stands again rather than waiting on "Loading..." forever.
    if (ads && !skippedHandler_.connected()) {
        skippedHandler_ = ads->OnVideoClosedUnrewarded.Connect([this] {
            SetText(doubleMoneyBtnText, offerLabel_);
            if (engine::Button* b = doubleMoneyBtn.get()) b->interactable = true;
        });
    }
    if (engine::Button* b = doubleMoneyBtn.get()) b->interactable = false;
    if (ads) {
        ads->LoadAndShowVideoAd();
    } else {
        // No video service in this run: the same as a video that did not load.
        HandleOnAdFailedToLoad();
    }
}

void EndBattlePanelScirpt::HandleOnAdFailedToLoad() {
    engine().log().Error(kAdFailed);
    if (engine::Button* b = doubleMoneyBtn.get()) b->interactable = true;
}

void EndBattlePanelScirpt::HandleUserEarnedReward() {
    SetDoubleLabel(kDoubled);
    _double = true;
    actualvalue = f1;
    targetvalue = Money::Add(f1, tutal);
    EnableUpdate = true;
    ShowSettlement();
    rewardedHandler_.Disconnect();
    errorHandler_.Disconnect();
    skippedHandler_.Disconnect();
}

void EndBattlePanelScirpt::FollowContinue() {
    engine::Button* next = NextContractButton.get();
    if (!next) return;
    const engine::Button* go = BackButton.get();
    next->interactable = nextLevel_ > 0 && !settled_ && go && go->interactable;
}

void EndBattlePanelScirpt::Update() {
    FollowContinue();
    if (!EnableUpdate) return;
    const int32_t next = Money::Add(actualvalue, CountUpStep(targetvalue));
    if (next >= targetvalue) {
        actualvalue = targetvalue;
        EnableUpdate = false;
    } else {
        actualvalue = next;
    }
    SetText(totalearnings, Amount(actualvalue));
    ShowSettlement();
}

int32_t EndBattlePanelScirpt::NextContractLevel(const Storage& store) {
    // A siege has no next level, nor does the last contract, and the tutorial leads elsewhere.
    if (store.Tutorial || !store.win || store.actualelevel < 1) return 0;
    const auto next = static_cast<size_t>(store.actualelevel);
    if (next >= store.SummerLevelStats.size()) return 0;
    return store.SummerLevelStats[next].Level;
}

void EndBattlePanelScirpt::BTG() {
    Leave(0);
}

void EndBattlePanelScirpt::NextContract() {
    if (nextLevel_ > 0) Leave(nextLevel_);
}

void EndBattlePanelScirpt::Leave(int32_t openContract) {
    // The settlement is made once, however the buttons are pressed.
    if (settled_) return;
    settled_ = true;
    if (engine::Button* b = BackButton.get()) b->interactable = false;
    if (engine::Button* b = NextContractButton.get()) b->interactable = false;

    Settle();
    if (Storage* st = Storage::instance; st && openContract > 0) {
        // The settlement has just opened it; the menu goes straight to its preparation.
        const auto index = static_cast<size_t>(openContract - 1);
        if (index < st->SummerLevelStats.size() && st->SummerLevelStats[index].unlocked) {
            st->nextContract = openContract;
        }
    }

    LoadingSellect::Go(engine(), SceneId::Menu, 0);
}

void EndBattlePanelScirpt::Settle() {
    if (Storage* st = Storage::instance) st->EndBattle(_double, prembon);
}
