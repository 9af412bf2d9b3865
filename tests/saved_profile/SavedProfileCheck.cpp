// Reads the preferences file a scripted run left behind and checks it holds the profile in the
// save format: the money, one unlock flag per contract, every key of each owned tank's garage slot
// with its kind, and "none" in each empty slot. Usage:
//   saved_profile_check FILE MONEY UNLOCKED_CONTRACTS NAME/COUNTRY/PREMIUM...
// one NAME/COUNTRY/PREMIUM (premium 0 or 1) per owned tank, in garage order.
// Prints every mismatch and exits 1 when there is one.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "platform/PrefsFormat.h"

namespace {

constexpr int kContracts = 30;
constexpr int kGarageSlots = 24;
// Each cost list spreads over five integer keys, entries 0 to 4, so a full slot has 21 plain keys
// and 6 * 5 = 30 cost keys.
constexpr int kCostEntries = 5;

// Int, Real and Text stand for the int32_t, float and std::string alternatives of a stored value;
// Has() does the matching.
enum class Kind { Int, Real, Text };

struct SlotKey {
    const char* prefix;
    Kind kind;
};

// A full garage slot's keys besides the cost lists, in the order the game writes them.
constexpr SlotKey kSlotKeys[] = {
    {"name", Kind::Text},           {"tier", Kind::Int},
    {"country", Kind::Text},        {"damage", Kind::Int},
    {"precision", Kind::Int},       {"armor", Kind::Int},
    {"penetration", Kind::Int},     {"reload", Kind::Real},
    {"health", Kind::Int},          {"perk1", Kind::Text},
    {"perk2", Kind::Text},          {"passiveperk", Kind::Text},
    {"price", Kind::Int},           {"reward", Kind::Int},
    {"h_upgrade_level", Kind::Int}, {"d_upgrade_level", Kind::Int},
    {"p_upgrade_level", Kind::Int}, {"a_upgrade_level", Kind::Int},
    {"r_upgrade_level", Kind::Int}, {"aim_upgrade_level", Kind::Int},
    {"IsPremium", Kind::Int},
};
constexpr const char* kCostLists[] = {"h_upgrade_cost", "d_upgrade_cost", "p_upgrade_cost",
                                      "a_upgrade_cost", "r_upgrade_cost", "aim_upgrade_cost"};

struct Tank {
    std::string name, country;
    int premium = 0;
};

// Owns the values that were read and counts mismatches. A failed check prints its message and
// returns, so one run reports them all.
class Check {
public:
    explicit Check(engine::PrefsFormat::Values values) : values_(std::move(values)) {}

    int failures() const { return failures_; }

    void Fail(const std::string& what) {
        std::cerr << "saved profile: " << what << "\n";
        ++failures_;
    }

    // Returns a pointer into values_, or null after reporting the failure. The kind must match
    // exactly: an int32_t under a key expected to be Real fails, since nothing is converted.
    const engine::PrefsFormat::Value* Has(const std::string& key, Kind kind) {
        const auto it = values_.find(key);
        if (it == values_.end()) {
            Fail("no key \"" + key + "\"");
            return nullptr;
        }
        const bool right = (kind == Kind::Int && std::holds_alternative<int32_t>(it->second)) ||
                           (kind == Kind::Real && std::holds_alternative<float>(it->second)) ||
                           (kind == Kind::Text && std::holds_alternative<std::string>(it->second));
        if (!right) {
            Fail("key \"" + key + "\" holds the wrong kind of value");
            return nullptr;
        }
        return &it->second;
    }

    void Int(const std::string& key, int32_t expected) {
        // Has() has already reported an absent key or a wrong kind, so the null test keeps
        // std::get off a bad value and avoids a second message.
        if (const auto* v = Has(key, Kind::Int); v && std::get<int32_t>(*v) != expected) {
            Fail("\"" + key + "\" is " + std::to_string(std::get<int32_t>(*v)) + ", expected " +
                 std::to_string(expected));
        }
    }

    void Text(const std::string& key, const std::string& expected) {
        if (const auto* v = Has(key, Kind::Text); v && std::get<std::string>(*v) != expected) {
            Fail("\"" + key + "\" is \"" + std::get<std::string>(*v) + "\", expected \"" + expected + "\"");
        }
    }

    void Missing(const std::string& key) {
        if (values_.count(key)) Fail("key \"" + key + "\" is written for an empty slot");
    }

private:
    engine::PrefsFormat::Values values_;
    int failures_ = 0;
};

// Splits at the first two slashes and takes the rest as the premium flag. "A/B/1" gives A, B and
// 1; "A/B/" fails because nothing is left to read, and "A/B/1/x" because "1/x" is neither 0 nor 1.
// A false return can leave the tank partly filled.
bool ParseTank(const std::string& arg, Tank& tank) {
    std::istringstream in(arg);
    std::string premium;
    if (!std::getline(in, tank.name, '/') || !std::getline(in, tank.country, '/') || !std::getline(in, premium)) {
        return false;
    }
    if (premium != "0" && premium != "1") return false;
    tank.premium = premium == "1";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // The tanks may be left out: with three arguments the garage is empty and each slot is
    // expected to hold "none". Usage errors exit with 2, a file that fails the check with 1.
    if (argc < 4) {
        std::cerr << "usage: saved_profile_check FILE MONEY UNLOCKED_CONTRACTS NAME/COUNTRY/PREMIUM...\n";
        return 2;
    }
    std::vector<Tank> garage;
    for (int i = 4; i < argc; ++i) {
        Tank tank;
        if (!ParseTank(argv[i], tank)) {
            std::cerr << "not NAME/COUNTRY/PREMIUM: " << argv[i] << "\n";
            return 2;
        }
        garage.push_back(tank);
    }

    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::cerr << "saved profile: cannot open " << argv[1] << "\n";
        return 1;
    }
    std::stringstream text;
    text << file.rdbuf();
    engine::PrefsFormat::Values values;
    std::string why;
    if (!engine::PrefsFormat::Read(text.str(), values, why)) {
        std::cerr << "saved profile: " << argv[1] << " does not read: " << why << "\n";
        return 1;
    }

    // The values move into the checker here, so later lookups go through it and not through the
    // local variable.
    Check check(std::move(values));
    check.Int("money", std::stoi(argv[2]));
    check.Int("tutorial", 0);
    const int unlocked = std::stoi(argv[3]);
    // The unlocked contracts are a run from the start: with 3 unlocked, SLS0 to SLS2 must be 1 and
    // SLS3 to SLS29 must be 0.
    for (int c = 0; c < kContracts; ++c) check.Int("SLS" + std::to_string(c), c < unlocked ? 1 : 0);

    for (int j = 0; j < kGarageSlots; ++j) {
        const std::string slot = std::to_string(j);
        // Owned tanks fill the slots from 0 without gaps, so with 2 tanks slots 2 to 23 must be
        // empty.
        if (j >= static_cast<int>(garage.size())) {
            check.Text("name" + slot, "none");
            // A fresh profile never wrote the other keys of an empty slot.
            check.Missing("tier" + slot);
            check.Missing("IsPremium" + slot);
            continue;
        }
        // These two loops check only presence and kind; the values of name, country and premium
        // are compared further down.
        for (const SlotKey& key : kSlotKeys) check.Has(key.prefix + slot, key.kind);
        for (const char* list : kCostLists) {
            // The slot number comes before the entry number: slot 12, entry 3 of the first list is
            // "h_upgrade_cost123". Entries have one digit, so the last digit is always the entry.
            for (int k = 0; k < kCostEntries; ++k) check.Has(list + slot + std::to_string(k), Kind::Int);
        }
        // These calls look the key up again, so a missing name counts as two failures: the total
        // is of messages, not of keys.
        check.Text("name" + slot, garage[j].name);
        check.Text("country" + slot, garage[j].country);
        check.Int("IsPremium" + slot, garage[j].premium);
    }

    if (check.failures() > 0) {
        std::cerr << check.failures() << " mismatch(es) in " << argv[1] << "\n";
        return 1;
    }
    std::printf("saved profile in %s reads as expected\n", argv[1]);
    return 0;
}
