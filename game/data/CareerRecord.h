#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

class ProfileReader;
class ProfileSink;

namespace engine {
class Log;
}

// The player's career in numbers: battles of each mode played and won, enemies destroyed, money
// in and out, territories taken and lost, tanks bought and sold, and the time the game has run in
// front. Counted where the game settles each of them; the siege bests and the last contract's win
// stay with PlayerRecords. Kept in keys of its own beside the profile's and read as strictly: a
// count that is not a number or below 0 is repaired to 0 with a warning naming the key.
class CareerRecord {
public:
    enum class Count {
        ContractsPlayed,
        ContractsWon,
        SiegeEasyPlayed,
        SiegeMediumPlayed,
        SiegeHardPlayed,
        TutorialPlayed,
        TutorialWon,
        EnemiesDestroyed,
        MoneyEarned,
        MoneySpent,
        TerritoriesTaken,
        TerritoriesLost,
        TanksBought,
        TanksSold,
        PlaySeconds,
    };
    struct Field {
        Count id;
        const char* key;
    };
    static constexpr std::array<Field, 15> kFields{{
        {Count::ContractsPlayed, "careerContractsPlayed"},
        {Count::ContractsWon, "careerContractsWon"},
        {Count::SiegeEasyPlayed, "careerSiegeEasyPlayed"},
        {Count::SiegeMediumPlayed, "careerSiegeMediumPlayed"},
        {Count::SiegeHardPlayed, "careerSiegeHardPlayed"},
        {Count::TutorialPlayed, "careerTutorialPlayed"},
        {Count::TutorialWon, "careerTutorialWon"},
        {Count::EnemiesDestroyed, "careerEnemiesDestroyed"},
        {Count::MoneyEarned, "careerMoneyEarned"},
        {Count::MoneySpent, "careerMoneySpent"},
        {Count::TerritoriesTaken, "careerTerritoriesTaken"},
        {Count::TerritoriesLost, "careerTerritoriesLost"},
        {Count::TanksBought, "careerTanksBought"},
        {Count::TanksSold, "careerTanksSold"},
        {Count::PlaySeconds, "careerPlaySeconds"},
    }};

    int32_t Get(Count count) const { return counts_[Index(count)]; }
    // Whole seconds of play time.
    int32_t PlaySeconds() const;

    // A settled battle at its hand-off level: a contract (1 and up), a siege (-1 easy, -2 medium,
    // -3 hard; a siege is never won), or level 0, the tutorial battle left before its end.
    void SettleBattle(int32_t level, bool win, int32_t destroyed);
    // The tutorial battle played to its end, which is never settled as a battle.
    void SettleTutorial(bool win, int32_t destroyed);
    // Money that came in or went out; nothing for an amount of 0 or less.
    void Earned(int32_t amount);
    void Spent(int32_t amount);
    void TankBought() { Add(Count::TanksBought, 1); }
    void TankSold() { Add(Count::TanksSold, 1); }
    // A territory changed hands: taken by the player, or lost to the computer.
    void TerritoryCaptured(bool byPlayer) { Add(byPlayer ? Count::TerritoriesTaken : Count::TerritoriesLost, 1); }
    // Seconds the game ran in front; a negative or not finite span adds nothing.
    void AddPlayTime(double seconds);

    // The stored counts; a missing key is a count not yet begun.
    void Read(const ProfileReader& read, engine::Log& log);
    void Write(ProfileSink& sink) const;

private:
    static constexpr size_t Index(Count count) { return static_cast<size_t>(count); }
    // Held at the 32-bit limit, as money is.
    void Add(Count count, int32_t amount);

    std::array<int32_t, kFields.size()> counts_{};
    // The part of a second not yet in the PlaySeconds count.
    double pendingSeconds_ = 0;
};
