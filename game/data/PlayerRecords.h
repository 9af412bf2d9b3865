#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class ProfileReader;
class ProfileSink;

namespace engine {
class Log;
}

// What the player has done that the profile's own keys do not tell: the most enemies destroyed in
// one siege of each difficulty, and whether the last contract was won (winning it opens no next
// level, so no contract flag says so). Kept in keys of their own beside the profile's, read as
// strictly: a value that cannot stand is repaired with a warning naming the key.
class PlayerRecords {
public:
    // The siege bests by difficulty: easy, medium, hard.
    static constexpr std::array<const char*, 3> kSiegeBestKeys{"siegeBest1", "siegeBest2", "siegeBest3"};
    static constexpr const char* kLastContractKey = "lastContractWon";

    // The best count of the siege whose hand-off level is given (-1 easy, -2 medium, -3 hard); 0 for
    // any other level.
    int32_t SiegeBest(int32_t level) const;
    // Whether a siege at that level ending with destroyed enemies would set a new best: it must beat
    // the stored one, not equal it.
    bool BeatsSiegeBest(int32_t level, int32_t destroyed) const;
    // "Best: 14 destroyed".
    static std::string BestText(int32_t best);

    bool lastContractWon() const { return lastContractWon_; }

    // A battle is settled: a siege that beat its difficulty's best becomes the best; winning the last
    // of the contracts (level == contracts) marks it won.
    void Settle(int32_t level, bool win, int32_t destroyed, size_t contracts);

    // The stored records; a missing key is a record not yet made.
    void Read(const ProfileReader& read, engine::Log& log);
    void Write(ProfileSink& sink) const;

private:
    static int Slot(int32_t level);

    std::array<int32_t, 3> siegeBest_{};
    bool lastContractWon_ = false;
};
