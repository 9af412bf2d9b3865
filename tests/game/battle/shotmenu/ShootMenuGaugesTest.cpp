/*
 * Checks what the shot menu shows: the fill and colour of its aim, penetration and damage gauges,
 * and the state, label, badge and gauges of the two perk buttons. Most tests set numbers on the
 * ready tank and its target, open the menu directly through InializeMenu and read the images it
 * holds. One menu serves all the cases of a test, so opening it again must overwrite what an
 * earlier case left. Many cases sit right at a band's edge, where whole-number rounding decides
 * the result.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ShootMenuWorld.h"
#include "data/PerkTable.h"

namespace {

using battle_test::ShootMenuWorld;
using Tone = ShootMenuBands::Tone;

// What one gauge shows.
struct Shown {
    // On an opened menu 0.3, 0.6 and 1 stand for the low, middle and high band. The tone depends
    // on the gauge as well: high damage is red, while high aim is green.
    float fill;
    Tone tone;
};

class ShootMenuGaugesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ready = &w.RunToPlayerTurn();
        target = &w.world.Enemy(0);
    }

    engine::Color ColorOf(Tone tone) const {
        // Colours are taken from the menu, so the tests compare tones and not fixed values. The
        // switch has no default, which lets a compiler warn when a tone is added; the empty colour
        // after it is reached only by a value that no case names.
        switch (tone) {
            case Tone::Red:
                return w.menu->redIcon;
            case Tone::Yellow:
                return w.menu->yellowIcon;
            case Tone::Orange:
                return w.menu->orangeIcon;
            case Tone::Green:
                return w.menu->greenIcon;
        }
        return {};
    }
    void ExpectGauge(const engine::Image* fill, Shown want, const std::string& what) const {
        ASSERT_NE(fill, nullptr) << what;
        EXPECT_FLOAT_EQ(fill->fillAmount, want.fill) << what;
        EXPECT_EQ(fill->color, ColorOf(want.tone)) << what;
    }
    // Opens the menu on the target as a tap would, with the armour it has now.
    void Open(PerkId perk1 = PerkId::None, PerkId perk2 = PerkId::None, uint8_t cd1 = 0, uint8_t cd2 = 0) {
        // The armour is read at this moment, so a test has to set it before calling Open.
        w.menu->InializeMenu(target->Armor, target, perk1, perk2, cd1, cd2);
    }

    ShootMenuWorld w;
    TankScript* ready = nullptr;
    TankScript* target = nullptr;
};

TEST_F(ShootMenuGaugesTest, OpeningNamesTheTwoShots) {
    // The placeholder proves that opening the menu writes the labels and that they were not just
    // left over from the setup.
    w.menu->SS_button->GetComponent<engine::Button>()->SetText("?");
    w.menu->PS_button->GetComponent<engine::Button>()->SetText("?");
    Open();
    EXPECT_EQ(ShootMenuWorld::LabelOf(w.menu->SS_button), "SHOT");
    EXPECT_EQ(ShootMenuWorld::LabelOf(w.menu->PS_button), "STRONG SHOT");
    const std::array<engine::Color, 4> colours{w.menu->redIcon, w.menu->yellowIcon, w.menu->orangeIcon,
                                               w.menu->greenIcon};
    // All six pairs have to differ, or the tone comparisons in the other tests would accept a
    // wrong band that shares its colour.
    for (size_t i = 0; i < colours.size(); ++i) {
        for (size_t j = i + 1; j < colours.size(); ++j) EXPECT_NE(colours[i], colours[j]) << i << " and " << j;
    }
}

TEST_F(ShootMenuGaugesTest, AimBandsFollowTheTrueHitChance) {
    struct Case {
        const char* why;
        int32_t precision;
        bool gunDestroyed, stunned, focused, targetSmoke;
        Shown safe, precise;
    };
    // The bands are red below 70, yellow from 70 to 84 and green from 85. The precise shot takes
    // 35 off the same chance, so 104 gives 69, red, and 105 gives 70, yellow. Halving comes before
    // the stun and drops the fraction: 199 / 2 is 99, less 15 is 84, yellow, where (199 - 15) / 2
    // = 92 would be green.
    const std::vector<Case> cases{
        {"a destroyed gun halves 80 to 40", 80, true, false, false, false, {0.3f, Tone::Red}, {0.3f, Tone::Red}},
        {"69 is still red", 69, false, false, false, false, {0.3f, Tone::Red}, {0.3f, Tone::Red}},
        {"70 turns yellow", 70, false, false, false, false, {0.6f, Tone::Yellow}, {0.3f, Tone::Red}},
        {"84 is still yellow", 84, false, false, false, false, {0.6f, Tone::Yellow}, {0.3f, Tone::Red}},
        {"85 turns green", 85, false, false, false, false, {1.0f, Tone::Green}, {0.3f, Tone::Red}},
        {"the precise shot aims 35 worse: 104 gives 69",
         104,
         false,
         false,
         false,
         false,
         {1.0f, Tone::Green},
         {0.3f, Tone::Red}},
        {"105 gives the precise shot 70", 105, false, false, false, false, {1.0f, Tone::Green}, {0.6f, Tone::Yellow}},
        {"119 gives it 84", 119, false, false, false, false, {1.0f, Tone::Green}, {0.6f, Tone::Yellow}},
        {"120 gives it 85", 120, false, false, false, false, {1.0f, Tone::Green}, {1.0f, Tone::Green}},
        {"a stunned crew takes 15: 99 to 84", 99, false, true, false, false, {0.6f, Tone::Yellow}, {0.3f, Tone::Red}},
        {"smoke on the target takes 30: 100 to 70",
         100,
         false,
         false,
         false,
         true,
         {0.6f, Tone::Yellow},
         {0.3f, Tone::Red}},
        {"focus adds 25: 60 to 85", 60, false, false, true, false, {1.0f, Tone::Green}, {0.3f, Tone::Red}},
        {"halved before the stun: 199 to 99 to 84",
         199,
         true,
         true,
         false,
         false,
         {0.6f, Tone::Yellow},
         {0.3f, Tone::Red}},
    };
    for (const Case& c : cases) {
        // All five inputs are written for every case, so no flag of the previous one stays set.
        ready->Precision = c.precision;
        ready->GunDestroyed = c.gunDestroyed;
        ready->CrewStunned = c.stunned;
        ready->focus = c.focused;
        target->smokethrowed = c.targetSmoke;
        Open();
        ExpectGauge(w.menu->safeShootAIM_Fill.get(), c.safe, std::string("safe aim: ") + c.why);
        ExpectGauge(w.menu->strongShootAIM_Fill.get(), c.precise, std::string("precise aim: ") + c.why);
    }
}

TEST_F(ShootMenuGaugesTest, PenetrationBandsCompareWithTheArmourTwentyEitherSide) {
    struct Case {
        int32_t penetration, armor;
        Shown both;
    };
    // Penetration is red below armour - 20, yellow from there to just below armour + 20, and green
    // from armour + 20. Against 120 the lower edge is 100, so 100 is yellow; against 121 it is
    // 101, so 100 is red. Against 80 the upper edge is 100, already green; against 81 it is 101,
    // so 100 is still yellow.
    const std::vector<Case> cases{
        {100, 120, {0.6f, Tone::Yellow}},  // 100 is not below 100
        {100, 121, {0.3f, Tone::Red}},    {100, 80, {1.0f, Tone::Green}},
        {100, 81, {0.6f, Tone::Yellow}},  {100, 119, {0.6f, Tone::Yellow}},
    };
    for (const Case& c : cases) {
        ready->Penetration = c.penetration;
        target->Armor = c.armor;
        Open();
        const std::string what = std::to_string(c.penetration) + " against " + std::to_string(c.armor);
        ExpectGauge(w.menu->safeShootPEN_Fill.get(), c.both, "safe: " + what);
        ExpectGauge(w.menu->strongShootPEN_Fill.get(), c.both, "precise: " + what);
    }
}

TEST_F(ShootMenuGaugesTest, PenetrationUsesTheArmourPassedWhenTheMenuOpened) {
    ready->Penetration = 100;
    // The tank's own armour of 300 would give red, as 100 is below 280. Green therefore shows that
    // the menu grades by the argument it was given.
    target->Armor = 300;
    w.menu->InializeMenu(80, target, PerkId::None, PerkId::None, 0, 0);
    ExpectGauge(w.menu->safeShootPEN_Fill.get(), {1.0f, Tone::Green}, "armour 80 as passed");
    EXPECT_EQ(w.menu->targetarmor, 80);
}

TEST_F(ShootMenuGaugesTest, DamageBandsUseWholeHundredthsOfTheTargetsHitPoints) {
    struct Case {
        int32_t damage, maxHp;
        Shown safe, precise;
    };
    // The safe shot's steps are MaxHP / 100 in whole numbers, times 10 and times 20: 750 gives 7,
    // so 70 and 140. The precise shot divides by 10000 instead: 750 gives 0, both steps are 0 and
    // these damages are all red, while 20000 gives 2 and steps of 20 and 40.
    const std::vector<Case> cases{
        {70, 750, {0.6f, Tone::Orange}, {1.0f, Tone::Red}},  // threshold 7 x 10 = 70
        {69, 750, {0.3f, Tone::Yellow}, {1.0f, Tone::Red}},
        {139, 750, {0.6f, Tone::Orange}, {1.0f, Tone::Red}},
        {140, 750, {1.0f, Tone::Red}, {1.0f, Tone::Red}},
        {70, 799, {0.6f, Tone::Orange}, {1.0f, Tone::Red}},  // 799 / 100 is 7, not 7.99
        // The precise shot grades by ten-thousandths: only huge targets give it a lower band.
        {19, 20000, {0.3f, Tone::Yellow}, {0.3f, Tone::Yellow}},
        {39, 20000, {0.3f, Tone::Yellow}, {0.6f, Tone::Orange}},
        {40, 20000, {0.3f, Tone::Yellow}, {1.0f, Tone::Red}},
    };
    for (const Case& c : cases) {
        ready->Damage = c.damage;
        target->MaxHP = c.maxHp;
        Open();
        const std::string what = std::to_string(c.damage) + " against " + std::to_string(c.maxHp) + " HP";
        ExpectGauge(w.menu->safeShootDMG_Fill.get(), c.safe, "safe: " + what);
        ExpectGauge(w.menu->strongShootDMG_Fill.get(), c.precise, "precise: " + what);
    }
}

// --- Perk buttons ---

// The images of one perk button, as the menu holds them.
struct PerkImages {
    engine::Image* main;
    std::array<engine::Image*, 6> gauges;  // aim, aim fill, damage, damage fill, penetration, penetration fill
    engine::Image *aimFill, *dmgFill, *penFill;
};

// A slot other than 1 is taken as the second button. Callers pass 1, 2 or 3 - slot, which turns
// each of the two into the other.
PerkImages ImagesOf(const ShootMenuScript& m, int slot) {
    if (slot == 1) {
        return {m.firstPerkBtn_mainImg.get(),
                {m.firstPerkBtn_aimImg.get(), m.firstPerkBtn_aimImg_Fill.get(), m.firstPerkBtn_dmgImg.get(),
                 m.firstPerkBtn_dmgImg_Fill.get(), m.firstPerkBtn_penImg.get(), m.firstPerkBtn_penImg_Fill.get()},
                m.firstPerkBtn_aimImg_Fill.get(),
                m.firstPerkBtn_dmgImg_Fill.get(),
                m.firstPerkBtn_penImg_Fill.get()};
    }
    return {m.secondPerkBtn_mainImg.get(),
            {m.secondPerkBtn_aimImg.get(), m.secondPerkBtn_aimImg_Fill.get(), m.secondPerkBtn_dmgImg.get(),
             m.secondPerkBtn_dmgImg_Fill.get(), m.secondPerkBtn_penImg.get(), m.secondPerkBtn_penImg_Fill.get()},
            m.secondPerkBtn_aimImg_Fill.get(),
            m.secondPerkBtn_dmgImg_Fill.get(),
            m.secondPerkBtn_penImg_Fill.get()};
}

TEST_F(ShootMenuGaugesTest, PerkButtonsShowTheirStateLabelBadgeAndGauges) {
    // Against this target the shot gauges read: aim 75 yellow, damage 70 of 750 HP orange,
    // penetration 100 against 75 green.
    ready->Precision = 75;
    ready->Damage = 70;
    ready->Penetration = 100;
    target->MaxHP = 750;
    target->Armor = 75;
    const Shown yellowAim{0.6f, Tone::Yellow}, orangeDmg{0.6f, Tone::Orange}, greenPen{1.0f, Tone::Green};

    struct Case {
        PerkId perk;
        uint8_t cooldown;
        bool damaged;  // the ready tank is below its full hit points
        bool interactable;
        std::string label;
        bool badge, gauges;
        Shown aim{}, dmg{}, pen{};
    };
    // In this order on one menu, so each case also shows that the previous one left nothing behind.
    const std::vector<Case> cases{
        {PerkId::None, 0, false, false, "NO PERK", false, false},
        {PerkId::Smoke, 2, false, false, "Smoke (2)", true, false},
        {PerkId::PreciseShoot,
         0,
         false,
         true,
         "Precise Shot",
         true,
         true,
         {1.0f, Tone::Green},
         orangeDmg,
         {1.0f, Tone::Green}},
        {PerkId::DoubleShoot, 0, false, true, "Double Shot", true, true, yellowAim, orangeDmg, greenPen},
        {PerkId::None, 0, false, false, "NO PERK", false, false},
        {PerkId::IgniteShell, 0, false, true, "Ignite Shell", true, true, yellowAim, orangeDmg, greenPen},
        {PerkId::IgniteShell, 3, false, false, "Ignite Shell (3)", true, false},
        {PerkId::StunningShell, 0, false, true, "Stunning Shell", true, true, yellowAim, orangeDmg, greenPen},
        {PerkId::ExplosiveShell,
         0,
         false,
         true,
         "Explosive Shell",
         true,
         true,
         yellowAim,
         {1.0f, Tone::Red},
         {0.3f, Tone::Red}},
        {PerkId::FieldRepair, 0, false, false, "Field Repair (MAX HP)", true, false},
        {PerkId::FieldRepair, 0, true, true, "Field Repair", true, false},
        {PerkId::FieldRepair, 4, false, false, "Field Repair (4)", true, false},
        {PerkId::Inspiration, 0, false, true, "Inspiration", true, false},
        {PerkId::Dodge, 0, false, true, "Dodge", true, false},
        {PerkId::Smoke, 0, false, true, "Smoke", true, false},
        {PerkId::MetalCourtain, 0, false, true, "Metal Courtain", true, false},
        {PerkId::BetterDurablity, 0, false, true, "Better durablity", true, false},
        {PerkId::Focus, 0, false, true, "Focus", true, false},
    };
    // The badge shows for every perk but None, even during a cooldown; a cooldown is added to the
    // label and locks the button. Gauges need a shooting perk that is ready: Ignite Shell has them
    // at 0 and loses them at 3, while Dodge has none even at 0.
    for (int slot : {1, 2}) {
        for (const Case& c : cases) {
            // The perk table's name serves as the expected picture and in the messages; the label
            // is separate display text and is spelled out in each case.
            const std::string name(PerkTable::Name(c.perk));
            const std::string what = "slot " + std::to_string(slot) + ", " + name + " (" + std::to_string(c.cooldown) +
                                     (c.damaged ? ", damaged)" : ")");
            // One missing hit point is enough to make Field Repair usable; at full hit points it
            // is locked and its label says so.
            ready->HP = c.damaged ? ready->MaxHP - 1 : ready->MaxHP;
            if (slot == 1) {
                // The perk goes to the slot under test and None to the other, so the end of the
                // loop can check that the two do not mix.
                Open(c.perk, PerkId::None, c.cooldown, 0);
            } else {
                Open(PerkId::None, c.perk, 0, c.cooldown);
            }
            const engine::Ref<engine::GameObject>& button = slot == 1 ? w.menu->perk1_button : w.menu->perk2_button;
            EXPECT_EQ(ShootMenuWorld::Interactable(button), c.interactable) << what;
            EXPECT_EQ(ShootMenuWorld::LabelOf(button), c.label) << what;

            const PerkImages mine = ImagesOf(*w.menu, slot);
            EXPECT_EQ(mine.main->enabled(), c.badge) << what;
            if (c.badge) {
                EXPECT_EQ(ShootMenuWorld::PictureOf(*mine.main), name) << what << ": the badge goes by the stored name";
            }
            for (engine::Image* g : mine.gauges) EXPECT_EQ(g->enabled(), c.gauges) << what;
            if (c.gauges) {
                ExpectGauge(mine.aimFill, c.aim, "aim, " + what);
                ExpectGauge(mine.dmgFill, c.dmg, "damage, " + what);
                ExpectGauge(mine.penFill, c.pen, "penetration, " + what);
            }
            // The other button holds no perk: greyed, nothing on it.
            const engine::Ref<engine::GameObject>& other = slot == 1 ? w.menu->perk2_button : w.menu->perk1_button;
            EXPECT_EQ(ShootMenuWorld::LabelOf(other), "NO PERK") << what;
            const PerkImages theirs = ImagesOf(*w.menu, 3 - slot);
            EXPECT_FALSE(theirs.main->enabled()) << what;
            for (engine::Image* g : theirs.gauges) EXPECT_FALSE(g->enabled()) << what;
        }
    }
}

TEST_F(ShootMenuGaugesTest, PerkDamageStepsAtTwoAndFourTimesFivePerHundred) {
    struct Case {
        int32_t damage, maxHp;
        Shown dmg;
    };
    // Here a is MaxHP / 100 in whole numbers, times 5; orange starts at 2a and red at 4a. For 750
    // it is 7 x 5 = 35, so the steps are 70 and 140. For 1099 it is 10 x 5 = 50, so 99 stays
    // yellow and 100 turns orange.
    const std::vector<Case> cases{
        {69, 750, {0.3f, Tone::Yellow}},  // a = 35
        {70, 750, {0.6f, Tone::Orange}},   {139, 750, {0.6f, Tone::Orange}},
        {140, 750, {1.0f, Tone::Red}},     {99, 1099, {0.3f, Tone::Yellow}},  // a = 50, not 54.95
        {100, 1099, {0.6f, Tone::Orange}},
    };
    for (const Case& c : cases) {
        ready->Damage = c.damage;
        target->MaxHP = c.maxHp;
        // Double Shot is graded by the tank's plain damage, unlike Explosive Shell, which already
        // shows red for 70 against 750.
        Open(PerkId::DoubleShoot, PerkId::None);
        ExpectGauge(w.menu->firstPerkBtn_dmgImg_Fill.get(), c.dmg,
                    std::to_string(c.damage) + " against " + std::to_string(c.maxHp) + " HP");
    }
}

TEST_F(ShootMenuGaugesTest, FillsAreColouredByHowFullTheyAre) {
    struct Case {
        float fill;
        Tone aimAndPen, dmg;
    };
    // Both edges belong to the lower band: 0.3 still has the first tone and 0.6 the second, while
    // 0.61 has the third. For the same fill, damage runs yellow, orange, red and the other two
    // red, yellow, green.
    const std::vector<Case> cases{
        {0.f, Tone::Red, Tone::Yellow},     {0.3f, Tone::Red, Tone::Yellow}, {0.45f, Tone::Yellow, Tone::Orange},
        {0.6f, Tone::Yellow, Tone::Orange}, {0.61f, Tone::Green, Tone::Red}, {1.f, Tone::Green, Tone::Red},
    };
    for (const Case& c : cases) {
        // The setters are called without opening the menu. Both buttons are set before either is
        // read, so a setter that served only one of them would leave the other at an old fill.
        for (const auto* button : {&w.menu->perk1_button, &w.menu->perk2_button}) {
            w.menu->SetAimFill(*button, c.fill);
            w.menu->SetDmgFill(*button, c.fill);
            w.menu->SetPenFill(*button, c.fill);
        }
        for (int slot : {1, 2}) {
            const PerkImages i = ImagesOf(*w.menu, slot);
            const std::string what = "slot " + std::to_string(slot) + ", fill " + std::to_string(c.fill);
            ExpectGauge(i.aimFill, {c.fill, c.aimAndPen}, "aim, " + what);
            ExpectGauge(i.dmgFill, {c.fill, c.dmg}, "damage, " + what);
            ExpectGauge(i.penFill, {c.fill, c.aimAndPen}, "penetration, " + what);
        }
    }
}

TEST_F(ShootMenuGaugesTest, IconOperationsIgnoreButtonsOtherThanThePerkButtons) {
    Open();
    engine::Image& aim = *w.menu->safeShootAIM_Fill;
    const float fill = aim.fillAmount;
    const engine::Color colour = aim.color;
    // The fill passed in is chosen to differ from the present one, so that a change would show.
    w.menu->SetAimFill(w.menu->SS_button, fill == 1.f ? 0.3f : 1.f);
    w.menu->DisableAllIconsOnButton(w.menu->SS_button);
    w.menu->DisableMainPerkImg(w.menu->PS_button);
    EXPECT_EQ(aim.fillAmount, fill);
    EXPECT_EQ(aim.color, colour);
    EXPECT_TRUE(aim.enabled());
    EXPECT_EQ(ShootMenuScript::GetPerkString(PerkTable::Parse("Field_repair")), "none")
        << "identifiers are case-sensitive";
    EXPECT_EQ(ShootMenuScript::GetPerkString(PerkId::None), "none");
    EXPECT_EQ(ShootMenuScript::GetPerkString(PerkId::BetterAim), "none") << "a passive perk has no menu name";
}

}  // namespace
