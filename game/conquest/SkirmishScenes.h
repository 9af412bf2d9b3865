#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// Which tanks of a skirmish shoot to kill, by scene 1..7. Six tanks take part: defenders D1..D3
// and attackers A1..A3; each aims at one fixed opponent.
class SkirmishScenes {
public:
    enum Tank : uint8_t { D1, D2, D3, A1, A2, A3 };
    static constexpr size_t kTanks = 6;

    // The opponent each tank aims at: D1 at A3, D2 at A1, D3 at A2, A1 at D1, A2 at D2, A3 at D3.
    static constexpr std::array<Tank, kTanks> kTargets{A3, A1, A2, D1, D2, D3};

    struct Scene {
        // Per shooter, in the order D1, D2, D3, A1, A2, A3: its shell destroys its target.
        std::array<bool, kTanks> kills;
        int32_t attackersDestroyed;
        int32_t defendersDestroyed;
    };

    static constexpr std::array<Scene, 7> kScenes{{
        {{true, true, true, false, false, false}, 3, 0},
        {{true, true, true, false, true, false}, 3, 1},
        {{false, true, true, false, true, false}, 2, 1},
        {{false, true, true, false, false, true}, 2, 1},
        {{false, true, false, false, true, true}, 1, 2},
        {{false, false, false, false, true, true}, 0, 2},
        {{false, false, false, true, true, true}, 0, 3},
    }};

    // Scene 1..7; anything else reads as scene 1, where no defender falls.
    static constexpr const Scene& Of(int32_t scene) {
        return kScenes[scene >= 1 && scene <= 7 ? static_cast<size_t>(scene - 1) : 0];
    }

    // The table's counts agree with its kill flags.
    static constexpr bool Consistent() {
        for (const Scene& s : kScenes) {
            int32_t attackers = 0, defenders = 0;
            for (size_t shooter = 0; shooter < kTanks; ++shooter) {
                if (!s.kills[shooter]) continue;
                if (kTargets[shooter] >= A1) {
                    ++attackers;
                } else {
                    ++defenders;
                }
            }
            if (attackers != s.attackersDestroyed || defenders != s.defendersDestroyed) return false;
        }
        return true;
    }
};

static_assert(SkirmishScenes::Consistent(), "a skirmish scene's counts disagree with its kill flags");
