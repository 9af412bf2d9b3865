#pragma once
#include <vector>

#include "core/Component.h"
#include "core/Ref.h"

class TankScript;

// The battle's director as its tanks see it: the team a tank joins when it starts, the turn
// clock it stops when its reload is done and resumes when its turn is over, and where it reports
// its destruction. The director derives from it.
class BattleDirector : public engine::Component {
public:
    // Set and cleared with GameManager::instance, for the tanks that report to the director.
    static inline BattleDirector* instance = nullptr;

    bool TimeRunning = true;
    bool PlayerTurn = false;
    engine::Ref<TankScript> ReadyTank;
    // Living tanks in the order they started.
    std::vector<engine::Ref<TankScript>> AITanks;
    std::vector<engine::Ref<TankScript>> PlayerTanks;
    // The ready tank's shot or perk has been ordered.
    bool shooted = false;
    bool GameEnded = false;
    // Counts turn ends. A shell remembers the turn it was fired in, so a shell of a turn that was
    // cut short (its tank destroyed while it flew) cannot end the next tank's turn.
    int turnNumber = 0;

    // --- Turn clock ---
    virtual void TimeStop(bool _pturn) = 0;
    virtual void GameResume() = 0;

    virtual void TankDestroy(TankScript& tank, bool _pcontrolled) = 0;
};
