#pragma once
// The busy battle moment the frame bench measures, shared with the census tool that breaks the
// same frame down by drawable.
#include "BattleStage.h"
#include "battle/tank/ShotResult.h"

namespace bench_support {

// Brings the battle to a busy moment and freezes it there, so every draw shows the same frame: six
// tanks with their bars and icons, shells in flight from both sides, a burning tank, a smoke screen.
inline void StageBusyMoment(BattleStage& s) {
    s.RunUntilDeployed();
    GameManager& gm = s.director();
    for (size_t i = 0; i < 3; ++i) {
        // Shells that can end nobody's turn, so the moment stays as staged.
        gm.PlayerTanks[i]->TakeShoot(ToByte(ShotResult::Hit), 40, gm.AITanks[2 - i], false, "none");
        gm.AITanks[i]->TakeShoot(ToByte(ShotResult::Hit), 40, gm.PlayerTanks[i], false, i == 1 ? "fire" : "none");
    }
    gm.AITanks[0]->PutInFire();
    gm.PlayerTanks[2]->ThrowSmoke();
    gm.PlayerTanks[0]->SetFocused();
    // The shells leave the guns 2 s after the order; 0.3 s later they are mid-field.
    s.engine().RunFor(2.3f);
    s.engine().time().SetTimeScale(0);
    s.engine().RunFrames(2);
}

}  // namespace bench_support
