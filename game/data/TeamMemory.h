#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "data/Tank.h"

class ProfileReader;
class ProfileSink;

namespace engine {
class Log;
}

// The last team the player sent into a contract and into a siege, so that each preparation panel
// opens with it. In play the team is held as the records themselves (weakly: a sold tank is simply
// gone), so selling a tank or any change to the garage's order leaves the other tanks found. On
// disk each tank is the garage slot the same save writes it to ("3,0,5", "-" for a slot without
// one), so the numbers always name the garage saved beside them.
class TeamMemory {
public:
    enum class Mode { Contract, Siege };
    static constexpr size_t kSlots = 3;
    static constexpr const char* kContractKey = "lastTeamContract";
    static constexpr const char* kSiegeKey = "lastTeamSiege";
    static constexpr std::string_view kNoSlot = "-";

    static const char* Key(Mode mode);
    // A tank can fight when it has a battle template.
    static bool CanFight(const std::shared_ptr<Tank>& tank) { return tank && tank->prefabUP; }

    // Remembers the team as it was sent into battle, slot by slot.
    void Remember(Mode mode, const TankList& team);

    // The team to open with, three entries: each remembered tank that is still in the garage and can
    // fight keeps its slot; the other slots take the strongest tanks of the garage that can fight and
    // are not in the team yet, strongest first (garage order between equals). A slot left without a
    // tank is empty (no record).
    TankList Recall(Mode mode, const TankList& garage) const;

    // The mode's stored text for this garage; empty when no remembered tank is in it.
    std::string Text(Mode mode, const TankList& garage) const;
    // Takes the mode's team from its stored text, read against the garage just loaded (slot j is
    // garage[j]). A text that is not three slots is dropped whole, and a slot past the garage or
    // named twice is left empty, each with a warning naming the key; an empty text is no team.
    void Read(Mode mode, std::string_view text, const TankList& garage, engine::Log& log);

    // Both modes from their keys, after the garage has been loaded; a missing key is no team.
    void Load(const ProfileReader& read, const TankList& garage, engine::Log& log);
    // Both modes' keys, for the garage as the same save writes it.
    void Save(ProfileSink& sink, const TankList& garage) const;

private:
    using Team = std::array<std::weak_ptr<Tank>, kSlots>;
    static constexpr std::array<Mode, 2> kModes{Mode::Contract, Mode::Siege};

    Team& TeamOf(Mode mode) { return teams_[static_cast<size_t>(mode)]; }
    const Team& TeamOf(Mode mode) const { return teams_[static_cast<size_t>(mode)]; }

    std::array<Team, 2> teams_;
};
