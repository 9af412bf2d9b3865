#pragma once

// A shot that did no damage, as the struck (or missed) tank shows it in a short popup.
enum class ShotOutcome { Miss, Ricochet, Dodged };

// The popup's word.
constexpr const char* ShotOutcomeText(ShotOutcome outcome) {
    switch (outcome) {
        case ShotOutcome::Miss:
            return "MISS";
        case ShotOutcome::Ricochet:
            return "RICOCHET";
        case ShotOutcome::Dodged:
            return "DODGED";
    }
    return "";
}
