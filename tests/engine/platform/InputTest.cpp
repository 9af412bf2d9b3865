/*
 * Checks the input state kept for keys, pointer and scroll, and the key names that scripts use. A
 * test plays the platform's part: BeginFrame opens a frame, events are fed in, and the answers are
 * read before the next BeginFrame. Down and up edges and the scroll sum last for one frame, while
 * held keys and the pointer's press position carry over, so a left-out BeginFrame would let old
 * edges show again.
 */
#include <gtest/gtest.h>

#include "platform/Input.h"

using engine::Input;
using engine::Key;
using engine::KeyFromName;

TEST(InputTest, AKeyGoesDownOnlyOnItsFrameIsHeldThenGoesUpOnce) {
    Input in;
    in.BeginFrame();
    in.PressKey(Key::Escape);
    EXPECT_TRUE(in.GetKeyDown(Key::Escape));
    EXPECT_TRUE(in.GetKey(Key::Escape));
    EXPECT_FALSE(in.GetKeyUp(Key::Escape));
    EXPECT_FALSE(in.GetKeyDown(Key::M));

    in.BeginFrame();
    in.PressKey(Key::Escape);  // key repeat while held
    EXPECT_FALSE(in.GetKeyDown(Key::Escape)) << "a held key does not go down again";
    EXPECT_TRUE(in.GetKey(Key::Escape));

    in.BeginFrame();
    in.ReleaseKey(Key::Escape);
    EXPECT_TRUE(in.GetKeyUp(Key::Escape));
    EXPECT_FALSE(in.GetKey(Key::Escape));
    EXPECT_FALSE(in.GetKeyDown(Key::Escape));

    in.BeginFrame();
    in.ReleaseKey(Key::Escape);
    EXPECT_FALSE(in.GetKeyUp(Key::Escape)) << "only a held key can come up";
}

TEST(InputTest, HeldKeysCombineForShortcuts) {
    Input in;
    in.BeginFrame();
    in.PressKey(Key::LeftControl);
    in.BeginFrame();
    in.PressKey(Key::M);
    // Control went down a frame earlier, so it is held without an edge. A shortcut therefore asks
    // GetKey for the modifier and GetKeyDown for the letter.
    EXPECT_TRUE(in.GetKey(Key::LeftControl) && in.GetKeyDown(Key::M));
    EXPECT_FALSE(in.GetKeyDown(Key::LeftControl));
}

TEST(InputTest, APressAndReleaseInOneFrameShowBothEdges) {
    Input in;
    in.BeginFrame();
    in.PressKey(Key::Space);
    in.ReleaseKey(Key::Space);
    // Both edges survive although the key is already up, so code that looked only at GetKey would
    // miss a tap this quick.
    EXPECT_TRUE(in.GetKeyDown(Key::Space));
    EXPECT_TRUE(in.GetKeyUp(Key::Space));
    EXPECT_FALSE(in.GetKey(Key::Space));
    in.PointerDown({10, 20});
    in.PointerUp({10, 20});
    EXPECT_TRUE(in.pointerWentDown());
    EXPECT_TRUE(in.pointerWentUp());
    EXPECT_FALSE(in.pointerHeld());
}

TEST(InputTest, ThePointerHasDownAndUpEdgesAndRemembersWhereItWentDown) {
    Input in;
    in.BeginFrame();
    in.PointerDown({100, 200});
    EXPECT_TRUE(in.pointerWentDown());
    EXPECT_TRUE(in.pointerHeld());
    EXPECT_FALSE(in.pointerWentUp());

    in.BeginFrame();
    in.PointerMove({150, 260});
    EXPECT_FALSE(in.pointerWentDown());
    EXPECT_TRUE(in.pointerHeld());
    EXPECT_EQ(in.pointerPosition().x, 150);
    // The press position stays at 100, 200 while the pointer has moved on to 150, 260.
    EXPECT_EQ(in.pointerPressPosition().x, 100);
    EXPECT_EQ(in.pointerPressPosition().y, 200);

    in.BeginFrame();
    in.PointerUp({160, 270});
    EXPECT_TRUE(in.pointerWentUp());
    EXPECT_FALSE(in.pointerHeld());
    EXPECT_EQ(in.pointerPosition().y, 270);

    in.BeginFrame();
    EXPECT_FALSE(in.pointerWentUp());
    in.PointerUp({0, 0});
    EXPECT_FALSE(in.pointerWentUp()) << "no up without a down";
}

TEST(InputTest, ScrollAddsUpWithinAFrameOnly) {
    Input in;
    in.BeginFrame();
    in.Scroll(1.5f);
    in.Scroll(-0.5f);
    EXPECT_EQ(in.scrollDelta(), 1.0f);
    in.BeginFrame();
    EXPECT_EQ(in.scrollDelta(), 0.f);
}

TEST(InputTest, KeyNamesAsScriptsWriteThem) {
    struct Case {
        const char* name;
        Key key;
    };
    // Names match in any letter case, and several may mean one key. The whole name must match:
    // "mm" is not M, and "ctrl" does not stand for "lctrl".
    const Case cases[] = {
        {"escape", Key::Escape},
        {"ESC", Key::Escape},
        {"back", Key::Escape},
        {"Enter", Key::Return},
        {"lctrl", Key::LeftControl},
        {"m", Key::M},
        {"Z", Key::Z},
        {"a", Key::A},
        {"0", Key::Num0},
        {"9", Key::Num9},
        {"f11", Key::F11},
        {"", Key::Unknown},
        {"mm", Key::Unknown},
        {"ctrl", Key::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyFromName(c.name), c.key) << c.name;
}
