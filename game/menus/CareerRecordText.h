#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/Contract.h"

class CareerRecord;
class PlayerRecords;

// The record panel's lines: what the career record holds, grouped and worded for the player.
// The rows come in a fixed order with fixed names, so the panel's layout and its refresh walk the
// same list. The battle modes form a small table (played, won, best destroyed; a cell a mode has
// no such number for is empty); every other row has one value.
class CareerRecordText {
public:
    enum class Group { Battles, Money, Garage, Conquest, Time };
    static constexpr std::array<const char*, 5> kGroupTitles{"BATTLES", "MONEY", "GARAGE", "CONQUEST", "TIME"};
    // The object names of the groups' titles start with these.
    static constexpr std::array<const char*, 5> kGroupNames{"Battles", "Money", "Garage", "Conquest", "Time"};
    // The battle table's columns: headings and the object names of their cells.
    static constexpr std::array<const char*, 3> kColumnTitles{"PLAYED", "WON", "BEST"};
    static constexpr std::array<const char*, 3> kColumnNames{"Played", "Won", "Best"};
    static constexpr const char* kNoContract = "none yet";

    struct Row {
        Group group;
        // The object name of the row in the panel.
        const char* name;
        const char* label;
        // One value, or the three cells of the battle table.
        std::vector<std::string> values;
    };

    // The rows for the record, the siege bests and the ladder (whose marks say which contracts
    // were won).
    static std::vector<Row> Rows(const CareerRecord& career, const PlayerRecords& records,
                                 const std::vector<Contract>& ladder);
    // "0 min", "47 min", "3 h 05 min": whole minutes, rounded down.
    static std::string PlayTime(int32_t seconds);
    // The Level of the highest contract the ladder marks won, 0 for none.
    static int32_t HighestContractWon(const std::vector<Contract>& ladder, bool lastWon);
};
