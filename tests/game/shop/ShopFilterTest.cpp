// The nation filter and the way back to the garage.
#include <gtest/gtest.h>

#include <string>

#include "ShopWorld.h"

namespace {

using shop_test::ShopWorld;

// Builds the filter panel on top of a ShopWorld: one scroll view, three lists in its viewport and
// three tab buttons. The tests call the filter's setters, then check lists, buttons and scroll
// content together, because one choice has to change all three. The way back is tested with the
// same world's shop and garage.
class ShopFilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.engine.Build([&] {
            auto& o = w.engine.CreateGameObject("Filter");
            filters = &o.AddComponent<FiltersScript>();
            auto& viewport = w.engine.CreateGameObject("Viewport", &o);
            viewport.AddComponent<engine::RectTransform>();
            filters->sroll = viewport.AddComponent<engine::ScrollView>();
            // Looping over the addresses of the fields fills each reference in place. Each list
            // needs its own RectTransform, because that is what the scroll view is later compared
            // with.
            for (auto* list : {&filters->ZSRRContent, &filters->GermanyContent, &filters->UsaContent}) {
                auto& content = w.engine.CreateGameObject("List", &viewport);
                content.AddComponent<engine::RectTransform>();
                *list = &content;
            }
            for (auto* button : {&filters->ussr, &filters->germany, &filters->usa}) {
                *button = w.engine.CreateGameObject("Tab", &o).AddComponent<engine::Button>();
            }
        });
    }
    // Exactly the chosen list shown and scrolled, exactly its button disabled.
    void ExpectChosen(const engine::Ref<engine::GameObject>& list, const engine::Ref<engine::Button>& button) {
        // Counting one shown list and one disabled button, then checking that they are the
        // expected ones, proves that the other two lists are hidden and the other two buttons
        // enabled.
        int shown = 0, disabled = 0;
        for (auto* l : {&filters->ZSRRContent, &filters->GermanyContent, &filters->UsaContent}) {
            shown += (*l)->activeSelf() ? 1 : 0;
        }
        for (auto* b : {&filters->ussr, &filters->germany, &filters->usa}) disabled += (*b)->interactable ? 0 : 1;
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(disabled, 1);
        EXPECT_TRUE(list->activeSelf());
        EXPECT_FALSE(button->interactable);
        EXPECT_EQ(filters->sroll->contentTransform(), list->GetComponent<engine::RectTransform>());
    }

    ShopWorld w;
    FiltersScript* filters = nullptr;
};

TEST_F(ShopFilterTest, TheUssrListComesFirstAndEachFilterLeavesExactlyOneButtonDisabled) {
    // The filter picks its first list when it starts, which takes a frame after the build.
    w.engine.RunFrames(1);
    ExpectChosen(filters->ZSRRContent, filters->ussr);
    // The setters are held as plain function pointers, which works because the lambdas below
    // capture nothing.
    struct Step {
        void (*set)(FiltersScript&);
        engine::Ref<engine::GameObject> FiltersScript::*list;
        engine::Ref<engine::Button> FiltersScript::*button;
    };
    auto germany = [](FiltersScript& f) { f.SetGermany(); };
    auto usa = [](FiltersScript& f) { f.SetUSA(); };
    auto ussr = [](FiltersScript& f) { f.SetZSRR(); };
    // USA comes twice in a row to show that choosing the current filter again changes nothing. No
    // frame runs between steps, so each setter has to take effect at once.
    const Step steps[] = {
        {germany, &FiltersScript::GermanyContent, &FiltersScript::germany},
        {usa, &FiltersScript::UsaContent, &FiltersScript::usa},
        {usa, &FiltersScript::UsaContent, &FiltersScript::usa},
        {ussr, &FiltersScript::ZSRRContent, &FiltersScript::ussr},
        {germany, &FiltersScript::GermanyContent, &FiltersScript::germany},
    };
    for (const Step& step : steps) {
        step.set(*filters);
        ExpectChosen(filters->*step.list, filters->*step.button);
    }
}

TEST_F(ShopFilterTest, BackToGarageClosesTheShopWithItsModelsAndFillsTheGarage) {
    w.store->PlayerMoney = 9000;
    w.Open();
    w.Select(w.Record("T-50", "USSR", 1, 5150));
    // Without a model on show first, the empty list expected after closing would prove nothing.
    ASSERT_EQ(w.ShownModels().size(), 1u);
    // This entry is never selected; it only supplies the shop and garage references that the way
    // back uses.
    ShopButtonScript& back = w.Entry(w.Record("Back", "USSR", 1, 0));
    back.BackToGarage();
    EXPECT_FALSE(w.shop->gameObject().activeSelf());
    EXPECT_TRUE(w.ShownModels().empty());
    EXPECT_TRUE(w.garage->gameObject().activeSelf());
}

}  // namespace
