/*
 * Checks the device layer with its outside effects replaced or contained: web addresses go to a
 * substitute opener, reachability is steered by overrides and an environment variable, and the
 * screen saver runs under SDL's dummy video driver. The fixture passes one log to each Device and
 * captures what is written, so a test can tell a refusal from a failed open. The capture lasts for
 * the whole test, which is why the loops clear its entries before each case.
 */
#include <SDL2/SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/PlatformFixtures.h"
#include "platform/Device.h"

using engine::Device;
using engine::Log;
using engine::MachineReachability;
using engine::NetworkReachability;
using platform_test::LogCapture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

struct DeviceTest : ::testing::Test {
    Log log;
    // Must stay below log, since members are initialised in order of declaration and this one is
    // built from it.
    LogCapture logged{log};
};

// Sets KESTRAVA_NETWORK for one scope and puts back what was there.
class NetworkSetting {
public:
    explicit NetworkSetting(const char* value) {
        // The old value is copied because changing the environment can invalidate the pointer from
        // getenv. When the variable was not set, old_ stays without a value and the destructor
        // unsets it again.
        if (const char* old = std::getenv(kName)) old_ = old;
        if (value) {
            ::setenv(kName, value, 1);
        } else {
            ::unsetenv(kName);
        }
    }
    ~NetworkSetting() {
        if (old_) {
            ::setenv(kName, old_->c_str(), 1);
        } else {
            ::unsetenv(kName);
        }
    }

private:
    static constexpr const char* kName = "KESTRAVA_NETWORK";
    std::optional<std::string> old_;
};

}  // namespace

TEST_F(DeviceTest, OnlyWebAddressesReachTheBrowser) {
    struct Case {
        // A std::string lets one case carry a zero byte: its 20 characters are the 18 of the
        // address, the zero and an x. Built without a length, it would stop at the zero and read
        // as an acceptable address.
        std::string url;
        bool opens;
    };
    // The scheme matches in any letter case and needs both slashes and something after them. Bytes
    // above 0x7F pass, while spaces and control bytes are refused wherever they stand.
    const Case cases[] = {
        {"http://example.com/", true},
        {"HTTPS://Example.com/path?q=1#top", true},
        {"hTtPs://example.com", true},
        {"https://example.com/\xC3\xA9t\xC3\xA9", true},
        {"ftp://example.com/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
        {"http://", false},
        {"http:/example.com", false},
        {"httpx://example.com", false},
        {"example.com", false},
        {"http://example.com/a b", false},
        {" http://example.com", false},
        {"http://example.com\n--help", false},
        {"http://example.com\t", false},
        {std::string("http://example.com\0x", 20), false},
        {"http://example.com\x7f", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        Device device(log);
        std::vector<std::string> opened;
        // Records the address in place of starting a browser, so a refused address can be shown
        // never to have reached the opener.
        device.SetOpener([&](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        logged.entries.clear();
        EXPECT_EQ(device.OpenURL(c.url), c.opens);
        if (c.opens) {
            EXPECT_THAT(opened, ElementsAre(c.url));
            EXPECT_THAT(logged.Errors(), IsEmpty());
        } else {
            EXPECT_THAT(opened, IsEmpty());
            ASSERT_EQ(logged.Errors().size(), 1u);
            // Searching backwards from position 0 can match only at the start, so this tests the
            // prefix.
            EXPECT_EQ(logged.Errors()[0].rfind("Refusing to open address: ", 0), 0u) << logged.Errors()[0];
            EXPECT_EQ(logged.Errors()[0].find('\n'), std::string::npos) << "control bytes are escaped in the log";
        }
    }
}

TEST_F(DeviceTest, ABrowserThatFailsIsReported) {
    Device device(log);
    device.SetOpener([](const std::string&) { return false; });
    EXPECT_FALSE(device.OpenURL("https://example.com"));
    EXPECT_THAT(logged.Errors(), ElementsAre("Could not open address: https://example.com"));
}

TEST_F(DeviceTest, ReachabilityCanBeForcedAndReleased) {
    // A value already set in the environment could pin the device when it is made, and after the
    // release the answer would then not be the machine's own.
    NetworkSetting unset(nullptr);
    Device device(log);
    device.SetForcedReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(device.internetReachability(), NetworkReachability::NotReachable);
    device.SetForcedReachability(NetworkReachability::ViaLocalAreaNetwork);
    EXPECT_EQ(device.internetReachability(), NetworkReachability::ViaLocalAreaNetwork);
    device.SetForcedReachability(std::nullopt);
    EXPECT_EQ(device.internetReachability(), MachineReachability());
}

TEST_F(DeviceTest, TheEnvironmentSettingPinsReachabilityAtStart) {
    struct Case {
        const char* value;
        std::optional<NetworkReachability> pinned;
        bool warns;
    };
    const Case cases[] = {
        {"on", NetworkReachability::ViaLocalAreaNetwork, false},
        {"off", NetworkReachability::NotReachable, false},
        {"auto", std::nullopt, false},
        {nullptr, std::nullopt, false},
        {"sometimes", std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        logged.entries.clear();
        // The optional lets the device be made inside the inner scope and outlive it, so it is
        // questioned after the variable has been put back.
        std::optional<Device> device;
        {
            NetworkSetting setting(c.value);
            device.emplace(log);
        }
        // Without a pin the device must agree with the machine as it is now. The unknown value
        // "sometimes" behaves like "auto" but adds one log entry.
        EXPECT_EQ(device->internetReachability(), c.pinned.value_or(MachineReachability()))
            << "read once, when the device is made";
        EXPECT_EQ(logged.entries.size(), c.warns ? 1u : 0u);
    }
}

TEST_F(DeviceTest, KeepingTheScreenAwakeDrivesSdlsScreenSaverOnceVideoIsUp) {
    Device device(log);
    device.SetKeepScreenAwake(true);
    EXPECT_TRUE(device.keepScreenAwake()) << "stored even without video";

    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // SDL turns the screen saver off by default, so it is switched on here to make the next check
    // show a real change. ApplyKeepScreenAwake then carries over the setting stored before video
    // was up; later calls to SetKeepScreenAwake take effect directly.
    SDL_EnableScreenSaver();
    device.ApplyKeepScreenAwake();
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    device.SetKeepScreenAwake(false);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    device.SetKeepScreenAwake(true);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}
