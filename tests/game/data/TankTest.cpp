/*
 * Pins down what a new Tank record holds and what a copy shares with its source. A copy has its
 * own stats, levels, perks and name, while the six cost lists and the templates are reached
 * through pointers that both records hold. The copy test therefore compares pointers first, then
 * changes one side and looks at the other.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/Template.h"
#include "data/Tank.h"

namespace {

// Keeps the addresses of both templates, so they have to outlive the record and its copies. The d,
// p, a and r levels stay at their default of 1.
std::shared_ptr<Tank> FilledTank(const engine::Template& a, const engine::Template& b) {
    auto t = std::make_shared<Tank>();
    t->IsPremium = true;
    t->name = "KV-1";
    t->tier = 1;
    t->country = "USSR";
    t->prefabUP = &a;
    t->prefabDown = &b;
    t->model = &a;
    t->dead = &b;
    t->Health = 600;
    t->Damage = 80;
    t->Precision = 60;
    t->Armor = 55;
    t->ReloadTime = 7.5f;
    t->Penetration = 64;
    t->perk1 = "focus";
    t->perk2 = "smoke";
    t->passiveperk = "better_aim";
    t->Price = 6000;
    t->RewardForDestroy = 130;
    t->h_upgrade_level = 2;
    t->aim_upgrade_level = 3;
    // Each element is the address of a list pointer. The two stars reach the list itself and fill
    // it in place, so the record keeps the six separate lists it was made with.
    for (auto* list : {&t->h_upgrade_cost, &t->d_upgrade_cost, &t->p_upgrade_cost, &t->a_upgrade_cost,
                       &t->r_upgrade_cost, &t->aim_upgrade_cost}) {
        **list = {0, 500, 800, 1200, 1700};
    }
    return t;
}

TEST(TankTest, DefaultRecordHasTheFixedStartingValues) {
    Tank t;
    EXPECT_EQ(t.Price, 5000);
    EXPECT_EQ(t.RewardForDestroy, 100);
    for (int level : {t.h_upgrade_level, t.d_upgrade_level, t.p_upgrade_level, t.a_upgrade_level, t.r_upgrade_level,
                      t.aim_upgrade_level}) {
        EXPECT_EQ(level, 1);
    }
    for (const auto& list : {t.h_upgrade_cost, t.d_upgrade_cost, t.p_upgrade_cost, t.a_upgrade_cost, t.r_upgrade_cost,
                             t.aim_upgrade_cost}) {
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->empty());
    }
    // Compares the pointers; by content the two empty lists would be equal.
    EXPECT_NE(t.h_upgrade_cost, t.d_upgrade_cost) << "six separate lists";
    EXPECT_FALSE(t.IsPremium);
    EXPECT_EQ(t.prefabUP, nullptr) << "a default record is a placeholder";
    EXPECT_TRUE(t.name.empty());
    EXPECT_EQ(t.Health, 0);
    EXPECT_EQ(t.ReloadTime, 0.f);
}

TEST(TankTest, CopySharesCostListsAndTemplatesButNothingElse) {
    engine::Template up("kv-1_up", [](engine::GameObject&) {});
    engine::Template down("kv-1_down", [](engine::GameObject&) {});
    auto original = FilledTank(up, down);
    auto copy = std::make_shared<Tank>(*original);

    // These compare addresses too, because a deep copy would also pass a comparison of contents.
    EXPECT_EQ(copy->h_upgrade_cost, original->h_upgrade_cost);
    EXPECT_EQ(copy->d_upgrade_cost, original->d_upgrade_cost);
    EXPECT_EQ(copy->p_upgrade_cost, original->p_upgrade_cost);
    EXPECT_EQ(copy->a_upgrade_cost, original->a_upgrade_cost);
    EXPECT_EQ(copy->r_upgrade_cost, original->r_upgrade_cost);
    EXPECT_EQ(copy->aim_upgrade_cost, original->aim_upgrade_cost);
    EXPECT_EQ(copy->prefabUP, &up);
    EXPECT_EQ(copy->prefabDown, &down);
    EXPECT_EQ(copy->model, &up);
    EXPECT_EQ(copy->dead, &down);
    EXPECT_TRUE(copy->IsPremium);
    EXPECT_EQ(copy->name, "KV-1");
    EXPECT_EQ(copy->country, "USSR");
    EXPECT_EQ(copy->tier, 1);
    EXPECT_EQ(copy->Price, 6000);
    EXPECT_EQ(copy->RewardForDestroy, 130);
    EXPECT_EQ(copy->aim_upgrade_level, 3);
    EXPECT_EQ(copy->passiveperk, "better_aim");

    // An upgrade of the copy: level and stat change on the copy only.
    copy->h_upgrade_level = 3;
    copy->Health = 630;
    copy->ReloadTime = 7.f;
    copy->perk1 = "none";
    copy->name = "renamed";
    EXPECT_EQ(original->h_upgrade_level, 2);
    EXPECT_EQ(original->Health, 600);
    EXPECT_EQ(original->ReloadTime, 7.5f);
    EXPECT_EQ(original->perk1, "focus");
    EXPECT_EQ(original->name, "KV-1");

    // The shop rewriting the catalogue record's cost list shows in every copy, earlier or later.
    (*original->d_upgrade_cost)[2] = 999;
    // Made after the change, this copy holds the same list as the one made before it, so both read
    // 999 at entry 2, where 800 stood.
    auto later = std::make_shared<Tank>(*original);
    EXPECT_EQ((*copy->d_upgrade_cost)[2], 999);
    EXPECT_EQ((*later->d_upgrade_cost)[2], 999);
    EXPECT_EQ((*copy->h_upgrade_cost)[2], 800) << "only the list that changed";
}

}  // namespace
