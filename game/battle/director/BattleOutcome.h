#pragma once
#include <string_view>

// How a battle ended. The director names the outcome; the end-of-battle panel shows the outcome's
// title and takes its look from the outcome, never from the text.
enum class BattleOutcome {
    None,
    ContractCompleted,
    ContractFailed,
    SiegeEnded,
};

// The panel's title for each outcome; empty for None.
constexpr std::string_view OutcomeTitle(BattleOutcome outcome) {
    switch (outcome) {
        case BattleOutcome::ContractCompleted:
            return "CONTRACT COMPLETED";
        case BattleOutcome::ContractFailed:
            return "CONTRACT FAILED";
        case BattleOutcome::SiegeEnded:
            return "SIEGE ENDED";
        case BattleOutcome::None:
            break;
    }
    return {};
}
