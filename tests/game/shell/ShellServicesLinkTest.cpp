// The store's link to the sound switch and the notices: it reaches whichever services hold their
// instance now, and does nothing without them.
#include "shell/ShellServicesLink.h"

#include <gtest/gtest.h>

#include "core/Engine.h"
#include "shell/AudioManager.h"
#include "shell/Notifications.h"
#include "support/TestEngine.h"

namespace {

// Makes no service by itself, so each test decides whether the link finds any behind the static
// instances.
class ShellServicesLinkTest : public ::testing::Test {
protected:
    ShellServicesLink& MakeLink() {
        ShellServicesLink* made = nullptr;
        // Build runs its callback before it returns, so the pointer is set by the time it is
        // dereferenced.
        engine.Build([&] { made = &engine.CreateGameObject("Storage").AddComponent<ShellServicesLink>(); });
        return *made;
    }

    engine::Engine engine{testing_support::QuietOptions("shell-link")};
};

TEST_F(ShellServicesLinkTest, WithoutTheServicesTheSoundReadsOnAndNothingHappens) {
    ShellServicesLink& link = MakeLink();
    // Both instances must be null first, or a service left over from elsewhere would answer and
    // the test would prove nothing.
    ASSERT_EQ(AudioManager::instance, nullptr);
    ASSERT_EQ(Notifications::instance, nullptr);
    link.SetMuted(true);
    // The mute asked for just above is not remembered: with no service to hold it, the sound reads
    // as on.
    EXPECT_FALSE(link.IsMuted());
    link.Notify("Game loaded from cloud", 5);
}

TEST_F(ShellServicesLinkTest, TheSwitchAndTheNoticesAreTheLiveServices) {
    // The link is made before the services, so it cannot have picked them up at its own start and
    // must look them up when used.
    ShellServicesLink& link = MakeLink();
    AudioManager* audio = nullptr;
    Notifications* notices = nullptr;
    engine.Build([&] {
        audio = &engine.CreateGameObject("AudioManager").AddComponent<AudioManager>();
        notices = &engine.CreateGameObject("Notifications").AddComponent<Notifications>();
    });
    ASSERT_EQ(AudioManager::instance, audio);

    link.SetMuted(true);
    EXPECT_TRUE(audio->IsMuted());
    EXPECT_TRUE(link.IsMuted());
    // Changed on the service directly, past the link. A link that kept its own copy of the flag
    // would still say muted.
    audio->IsMuted(false);
    EXPECT_FALSE(link.IsMuted()) << "read from the service each time";

    link.Notify("Game loaded from cloud", 5);
    ASSERT_EQ(notices->notifications.size(), 1u);
    EXPECT_EQ(notices->notifications.front().message, "Game loaded from cloud");
    EXPECT_FLOAT_EQ(notices->notifications.front().duration, 5);
}

}  // namespace
