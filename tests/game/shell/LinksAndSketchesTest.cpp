/*
 * Checks two small shell components inside a quiet test engine: one opens web links tapped in a
 * label, the other steps through a list of pictures. The fixture replaces the device's URL opener
 * with a recorder and collects error lines from the log, so a tap is judged by what it tried to
 * open and what was logged. The link tests feed pointer presses and releases through whole engine
 * frames, while the picture test calls Touch directly and then reads the pictures' active flags
 * and the camera size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Engine.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "render/Camera.h"
#include "scenes/shell/UiBuilder.h"
#include "shell/OpenLinkInBrowser.h"
#include "shell/SkeczeManager.h"
#include "support/KeyFeed.h"
#include "support/TestEngine.h"
#include "ui/Label.h"
#include "ui/UiInput.h"

namespace {

class LinksAndSketchesTest : public ::testing::Test {
protected:
    engine::Engine engine{testing_support::QuietOptions("links")};
    std::vector<std::string> opened;
    std::vector<std::string> errors;
    // Declared after errors, so it is destroyed before the vector its callback writes to.
    engine::Connection logged = engine.log().Subscribe([this](const engine::LogEntry& e) {
        if (e.type == engine::LogType::Error) errors.push_back(e.text);
    });

    testing_support::KeyFeed& feed = testing_support::KeyFeed::Install(engine);

    LinksAndSketchesTest() {
        engine::UiInput::Ensure(engine);
        // Answers true as a successful opening would, so an error logged after a tap points to a
        // refused address rather than a failed opening.
        engine.device().SetOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }

    // A label across the middle of the screen whose one link fills its centre.
    engine::Label& LinkLabel(const std::string& text) {
        engine::Label* made = nullptr;
        engine.Build([&] {
            content::UiBuilder ui(engine);
            engine::GameObject& canvas = ui.Canvas("Canvas");
            // The rectangle spans x 40 to 1040 and y 860 to 1060, so its centre is (540, 960), the
            // point the address test taps.
            made = &ui.Text(canvas, "Credits", {40, 860, 1000, 200}, text, 40);
            made->gameObject().AddComponent<OpenLinkInBrowser>();
        });
        engine.RunFrame(0.01f);
        return *made;
    }
    void Tap(engine::Vec2 p) {
        // Press and release go in separate frames, so the engine sees the pointer down before it
        // comes up.
        feed.Frame(engine, [p](engine::Input& in) { in.PointerDown(p); });
        feed.Frame(engine, [p](engine::Input& in) { in.PointerUp(p); });
    }
};

TEST_F(LinksAndSketchesTest, ATapOnALinkOpensOnlyWebAddressesThroughTheDevice) {
    struct Case {
        std::string url;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"https://www.libsdl.org/", true},
        {"HTTP://box2d.org/docs", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"--new-window", false},
        {"ftp://example.com/x", false},
        {"https://example.com/;xdg-open$(id)", true},  // one address, never a shell command
    };
    for (const Case& c : cases) {
        opened.clear();
        errors.clear();
        engine::Label& label = LinkLabel("<link=\"" + c.url + "\">READ ABOUT IT HERE</link>");
        // Nothing here assigns this reference, so a non-null value shows the component found its
        // label by itself.
        ASSERT_NE(label.gameObject().GetComponent<OpenLinkInBrowser>()->label.get(), nullptr);
        Tap({540, 960});
        EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{}) << c.url;
        EXPECT_EQ(errors.size(), c.opens ? 0u : 1u) << c.url;
        // The next case puts its label in the same place, so this one must be gone before the next
        // tap.
        engine.Destroy(&label.gameObject());
        engine.RunFrame(0.01f);
    }
}

TEST_F(LinksAndSketchesTest, ATapBesideTheLinkOpensNothing) {
    LinkLabel("Made with <link=https://www.libsdl.org/>SDL2</link>");
    // Both points lie inside the label's rectangle near opposite corners, so treating the whole
    // label as the link would fail here.
    Tap({60, 880});
    Tap({1020, 1040});
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(LinksAndSketchesTest, ThePictureCyclerShowsTheNextPictureAtItsZoomAndWrapsToTheFirst) {
    SkeczeManager* cycler = nullptr;
    engine::Camera* camera = nullptr;
    std::vector<engine::GameObject*> pictures;
    engine.Build([&] {
        camera = &engine.CreateGameObject("Camera").AddComponent<engine::Camera>();
        cycler = &engine.CreateGameObject("Sketches").AddComponent<SkeczeManager>();
        cycler->_camera = camera;
        for (int i = 0; i < 3; ++i) {
            pictures.push_back(&engine.CreateGameObject("Sketch" + std::to_string(i)));
            // Picture i gets zoom 3 + i, so a zoom value tells which picture it belongs to.
            cycler->skecze.push_back(Skecz{*pictures.back(), 3.f + static_cast<float>(i)});
        }
    });
    std::vector<int> shownAfterEachTap;
    std::vector<float> zoomAfterEachTap;
    for (int tap = 0; tap < 5; ++tap) {
        cycler->Touch();
        int shown = -1, count = 0;
        for (int i = 0; i < 3; ++i) {
            if (pictures[static_cast<size_t>(i)]->activeSelf()) {
                shown = i;
                ++count;
            }
        }
        EXPECT_EQ(count, 1) << "one picture at a time";
        shownAfterEachTap.push_back(shown);
        zoomAfterEachTap.push_back(camera->orthographicSize);
    }
    EXPECT_EQ(shownAfterEachTap, (std::vector<int>{0, 1, 2, 0, 1}));
    EXPECT_EQ(zoomAfterEachTap, (std::vector<float>{3, 4, 5, 3, 4}));
    // The index is that of the picture the next tap will show: five taps over three pictures end
    // on picture 1, which leaves 2.
    EXPECT_EQ(cycler->no, 2);

    // Pictures taken away since the last tap: the cycler starts over instead of reading past the end.
    cycler->no = 2;
    // Only indices 0 and 1 remain, so the stored 2 is out of range when Touch runs.
    cycler->skecze.resize(2);
    cycler->Touch();
    EXPECT_TRUE(pictures[0]->activeSelf());
    EXPECT_EQ(cycler->no, 1);
}

}  // namespace
