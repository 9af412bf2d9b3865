#pragma once
#include <cstdint>
#include <string>

#include "core/Component.h"
#include "core/Ref.h"

class TankScript;

// A shell as the tank that fires it sees it: told the turn it is fired in and the tank it is meant
// for, then set off with the shot's decoded result. The battle's shell derives from it.
class FiredShell : public engine::Component {
public:
    // The turn the shell was fired in (GameManager::turnNumber at the shot).
    int launchTurn = 0;
    // The tank the shot was meant for: a missing shell shows its MISS there as it passes it.
    engine::Ref<TankScript> aimedAt;

    virtual void Initalize(bool _miss, bool _penetrate, int32_t _damage, bool _criticalhit, bool cresume, bool explode,
                           bool stun_, const std::string& _effect) = 0;
};
