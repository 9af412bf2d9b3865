// The display models of the menus: one per kind, a picture of the battle's art turned to face
// right, that fills whatever box it is spawned in.
#include <gtest/gtest.h>

#include <string>

#include "art/TankArt.h"
#include "core/Engine.h"
#include "data/Catalogue.h"
#include "scenes/GameContent.h"
#include "support/TestEngine.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace {

// Loads the content into a quiet engine, spawns each kind's model under one shared box and reads
// the picture's rect back. Both asserts end the test early because the lines after them
// dereference the pointer just checked.
TEST(TankModelTest, EveryKindsModelIsAPictureFillingItsBox) {
    content::GameContent content = content::LoadGameContent();
    engine::Engine engine{testing_support::QuietOptions("models")};
    content.Register(engine);
    engine::GameObject* box = nullptr;
    engine.Build([&] {
        box = &engine.CreateGameObject("Box");
        box->AddComponent<engine::RectTransform>().SetRect({100, 200, 300, 150});
    });
    for (const TankKind& kind : content.catalogue->kinds) {
        SCOPED_TRACE(kind.name);
        const engine::Template* model = engine.templates().Find(kind.model);
        ASSERT_NE(model, nullptr);
        engine::GameObject& shown = engine.Instantiate(*model, box);
        const auto* picture = shown.GetComponent<engine::Image>();
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->preserveAspect);
        EXPECT_FALSE(picture->raycastTarget) << "a tap on the model is a tap on its slot";
        EXPECT_TRUE(picture->generated);
        // The rect is resolved against the parent box, so it comes out 300 by 150 from x 100 even
        // though the picture preserves its aspect.
        const engine::RectF r = picture->rect();
        EXPECT_EQ(r.x, 100);
        EXPECT_EQ(r.w, 300);
        EXPECT_EQ(r.h, 150);
        // Removed on each pass so that models don't pile up in the shared box.
        engine.Destroy(&shown);
    }
}

TEST(TankModelTest, TheAcrossPictureIsTheShowcaseTurnedAQuarter) {
    // Held by value because the GameContent is a temporary that is gone after this statement,
    // while kind refers into the catalogue.
    const auto cat = content::LoadGameContent().catalogue;
    const TankKind& kind = cat->kinds.front();
    const std::string up = content::TankArt::Svg(kind, content::TankArt::Piece::Showcase, true);
    const std::string across = content::TankArt::Svg(kind, content::TankArt::Piece::ShowcaseAcross, true);
    EXPECT_NE(across.find("width='200' height='100' viewBox='0 0 200 100'"), std::string::npos) << across;
    // SVG applies the rotation first, then the shift, so (x, y) lands at (200 - y, x): the top
    // centre (50, 0) goes to (200, 50), the middle of the right edge.
    EXPECT_NE(across.find("<g transform='translate(200 0) rotate(90)'>"), std::string::npos);
    // The same shapes inside: the upright picture's body, wrapped.
    const std::string body = up.substr(up.find('>') + 1, up.rfind("</svg>") - up.find('>') - 1);
    // The body runs from after the first '>' to the last closing tag; in "<svg>ab</svg>" that is 7
    // - 4 - 1 = 2 characters from index 5.
    EXPECT_NE(across.find(body), std::string::npos);
}

}  // namespace
