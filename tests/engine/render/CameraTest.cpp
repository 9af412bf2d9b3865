/*
 * Checks the camera's mapping between world units and the canvas, and which camera the engine
 * uses. The mapping cases run as a table, each with its own engine, and go to the canvas and back.
 * The selection test keeps one engine and changes its cameras step by step, so each expectation
 * depends on the changes before it.
 */
#include <gtest/gtest.h>

#include "core/Engine.h"
#include "render/Camera.h"
#include "support/TestEngine.h"

using engine::Camera;
using engine::Vec2;

namespace {

// One mapping: where the camera stands, its half height in world units, and a world point with the
// canvas point it must give.
struct CameraCase {
    Vec2 cameraAt;
    float size;
    Vec2 world;
    Vec2 canvas;
};

class CameraMapping : public ::testing::TestWithParam<CameraCase> {
protected:
    engine::Engine e{testing_support::QuietOptions("camera")};
};

TEST_P(CameraMapping, WorldToCanvasWithYUpAndBack) {
    const CameraCase c = GetParam();
    auto& cam = e.CreateGameObject("Main Camera").AddComponent<Camera>();
    cam.transform().localPosition = c.cameraAt;
    cam.orthographicSize = c.size;
    // The canvas height of 1920 shows twice the size: 192 pixels a unit at size 5, 96 at size 10.
    EXPECT_FLOAT_EQ(cam.pixelsPerUnit(), 1920 / (2 * c.size));
    // For the player slot, x is 540 + 1 * 192 = 732 and y is 960 + 3.5 * 192 = 1632; y is
    // subtracted because the canvas counts downwards.
    const Vec2 got = cam.WorldToCanvas(c.world);
    EXPECT_NEAR(got.x, c.canvas.x, 1e-3);
    EXPECT_NEAR(got.y, c.canvas.y, 1e-3);
    const Vec2 back = cam.CanvasToWorld(got);
    EXPECT_NEAR(back.x, c.world.x, 1e-4);
    EXPECT_NEAR(back.y, c.world.y, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraMapping,
                         ::testing::Values(CameraCase{{0, 0}, 5, {0, 0}, {540, 960}},    // centre
                                           CameraCase{{0, 0}, 5, {0, 5}, {540, 0}},      // top edge: y up is canvas up
                                           CameraCase{{0, 0}, 5, {0, -5}, {540, 1920}},  // bottom edge
                                           CameraCase{
                                               {0, 0}, 5, {1, -3.5f}, {732, 1632}},    // a player slot, right of centre
                                           CameraCase{{2, 1}, 5, {2, 1}, {540, 960}},  // follows the camera's object
                                           CameraCase{{2, 1}, 5, {0, 0}, {156, 1152}},
                                           CameraCase{{0, 0}, 10, {0, 10}, {540, 0}}));  // zoomed out

TEST(CameraMain, FirstShownEnabledCameraOrADefaultAtTheOrigin) {
    engine::Engine e{testing_support::QuietOptions("camera")};
    // With no camera in the scene Find gives null, while main still returns a usable default.
    const Camera& fallback = Camera::main(e);
    EXPECT_EQ(Camera::Find(e), nullptr);
    EXPECT_FLOAT_EQ(fallback.orthographicSize, 5);
    EXPECT_EQ(fallback.backgroundColor, engine::Color::Hex(0x1E2420));
    EXPECT_EQ(fallback.WorldToCanvas({0, 0}), (Vec2{540, 960}));

    // Creation order matters below: Hidden, then Off, then Shown. The first one that is both
    // active and enabled wins.
    auto& hiddenObj = e.CreateGameObject("Hidden");
    hiddenObj.AddComponent<Camera>();
    hiddenObj.SetActive(false);
    auto& off = e.CreateGameObject("Off").AddComponent<Camera>();
    off.SetEnabled(false);
    auto& shown = e.CreateGameObject("Shown").AddComponent<Camera>();
    shown.transform().localPosition = {3, 0, 0};
    EXPECT_EQ(Camera::Find(e), &shown);
    EXPECT_EQ(&Camera::main(e), &shown);

    // The answer follows every change that can alter it.
    off.SetEnabled(true);
    EXPECT_EQ(Camera::Find(e), &off);
    off.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Find(e), &shown);
    hiddenObj.SetActive(true);
    EXPECT_EQ(Camera::Find(e), hiddenObj.GetComponent<Camera>());
    auto& holder = e.CreateGameObject("Holder");
    // The object's own flag stays on; the inactive parent alone must rule it out.
    hiddenObj.transform().SetParent(&holder.transform());
    holder.SetActive(false);
    EXPECT_EQ(Camera::Find(e), &shown) << "hidden through its new parent";
    e.Destroy(&shown);
    EXPECT_EQ(Camera::Find(e), nullptr) << "one asked to go no longer counts";
    e.RunFrame(0);
    EXPECT_EQ(Camera::Find(e), nullptr);
    // An earlier null answer must not stick once a camera is added.
    auto& added = e.CreateGameObject("Added").AddComponent<Camera>();
    EXPECT_EQ(Camera::Find(e), &added);
}

}  // namespace
