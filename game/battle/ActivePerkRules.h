#pragma once
#include <array>
#include <cstdint>
#include <string_view>

// The twelve active perks as the battle uses them: full cooldown in own turns and the name the
// shot menu shows. Unknown identifiers and "none" have cooldown 0 and the name "none".
class ActivePerkRules {
public:
    struct Entry {
        std::string_view id;
        std::string_view menuName;
        uint8_t cooldown;
    };

    static constexpr std::array<Entry, 12> entries{{
        {"field_repair", "Field Repair", 4},
        {"precise_shoot", "Precise Shot", 3},
        {"inspiration", "Inspiration", 5},
        {"double_shoot", "Double Shot", 4},
        {"ignite_Shell", "Ignite Shell", 4},
        {"Dodge", "Dodge", 5},
        {"explosive_shell", "Explosive Shell", 5},
        {"stunning_shell", "Stunning Shell", 5},
        {"smoke", "Smoke", 6},
        {"metal_courtain", "Metal Courtain", 6},
        {"better_durablity", "Better durablity", 6},
        {"focus", "Focus", 6},
    }};

    static constexpr const Entry* Find(std::string_view id) {
        for (const Entry& e : entries) {
            if (e.id == id) return &e;
        }
        return nullptr;
    }
    static constexpr uint8_t Cooldown(std::string_view id) {
        const Entry* e = Find(id);
        return e ? e->cooldown : 0;
    }
    static constexpr std::string_view MenuName(std::string_view id) {
        const Entry* e = Find(id);
        return e ? e->menuName : std::string_view("none");
    }
};
