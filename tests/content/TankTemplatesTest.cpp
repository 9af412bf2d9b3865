/*
 * Checks the catalogue against the battle templates by instantiating both templates of each kind
 * and comparing the TankScript on the copy with the kind's authored values. The copies hang under
 * an inactive holder and no frame is run, so the values read are those the templates carry.
 */
#include <gtest/gtest.h>

#include "battle/tank/TankScript.h"
#include "core/Engine.h"
#include "core/Template.h"
#include "data/Catalogue.h"
#include "data/PerkTable.h"
#include "scenes/GameContent.h"
#include "support/PerkIdPrint.h"
#include "support/TestEngine.h"

namespace {

// Every kind's battle templates start their tank with the kind's authored stats and perks.
TEST(TankTemplatesTest, BattleTemplatesCarryTheirKindsStatsAndPerks) {
    engine::Engine engine(testing_support::QuietOptions("tank-templates"));
    const content::GameContent content = content::LoadGameContent();
    content.Register(engine);
    engine::GameObject& holder = engine.CreateGameObject("holder");
    holder.SetActive(false);  // the copies stay dormant
    for (const TankKind& kind : content.catalogue->kinds) {
        for (const std::string& name : {kind.prefabUP, kind.prefabDown}) {
            engine::GameObject& copy = engine.Instantiate(engine.templates().Get(name), &holder);
            const TankScript* t = copy.GetComponent<TankScript>();
            // Stops the test here, since the checks below dereference t.
            ASSERT_NE(t, nullptr) << name;
            EXPECT_EQ(t->MaxHP, kind.stats.MaxHP) << name;
            // Current health is held to the authored maximum too, so a tank must start undamaged.
            EXPECT_EQ(t->HP, kind.stats.MaxHP) << name;
            EXPECT_EQ(t->Damage, kind.stats.Damage) << name;
            EXPECT_EQ(t->Precision, kind.stats.Precision) << name;
            EXPECT_EQ(t->Armor, kind.stats.Armor) << name;
            EXPECT_EQ(t->ReloadTime, kind.stats.ReloadTime) << name;
            EXPECT_EQ(t->Penetration, kind.stats.Penetration) << name;
            // The catalogue's perk goes through PerkTable::Parse first, to be compared in the form
            // the tank holds.
            EXPECT_EQ(t->perk1, PerkTable::Parse(kind.perk1)) << name;
            EXPECT_EQ(t->perk2, PerkTable::Parse(kind.perk2)) << name;
            EXPECT_EQ(t->passiveperk, PerkTable::Parse(kind.passiveperk)) << name;
        }
    }
}

}  // namespace
