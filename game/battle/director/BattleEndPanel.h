#pragma once
#include <string>

#include "battle/director/BattleOutcome.h"
#include "core/Component.h"

// What the director opens when a battle ends. The end-of-battle screen derives from it; on its own
// it only remembers how it was opened, which is all the rules (and their tests) need of it.
class BattleEndPanel : public engine::Component {
public:
    int timesOpened = 0;
    // What the director opened it for; None when opened by its text alone.
    BattleOutcome outcome = BattleOutcome::None;
    std::string text;
    int enemiesDestroyed = 0;
    int earnings1 = 0;
    int earnings2 = 0;

    // Opens the panel for the outcome, titled with the outcome's title.
    void Initializepanel(BattleOutcome _outcome, int _enemiesd, int _earnings1, int _earnings2) {
        outcome = _outcome;
        Initializepanel(std::string(OutcomeTitle(_outcome)), _enemiesd, _earnings1, _earnings2);
    }
    // _earnings2 -1 means no contract reward.
    virtual void Initializepanel(const std::string& _text, int _enemiesd, int _earnings1, int _earnings2) {
        ++timesOpened;
        text = _text;
        enemiesDestroyed = _enemiesd;
        earnings1 = _earnings1;
        earnings2 = _earnings2;
    }
};
