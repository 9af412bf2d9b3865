#pragma once
#include <string>

namespace engine {
class Prefs;
}

// The identifiers the rewarded-video service is run with: one set for the live units and one
// for the network's test units. Each is a preferences setting, so a build can point at other
// units without a code change; the defaults are our own.
struct AdManagerSettings {
    static constexpr const char* kAppIdKey = "adsAppId";
    static constexpr const char* kRewardedUnitKey = "adsRewardedUnit";
    static constexpr const char* kTestAppIdKey = "adsTestAppId";
    static constexpr const char* kTestRewardedUnitKey = "adsTestRewardedUnit";
    static constexpr const char* kTestDeviceKey = "adsTestDevice";

    static constexpr const char* kDefaultAppId = "kestrava-app-live";
    static constexpr const char* kDefaultRewardedUnit = "kestrava-rewarded-live";
    static constexpr const char* kDefaultTestAppId = "kestrava-app-test";
    static constexpr const char* kDefaultTestRewardedUnit = "kestrava-rewarded-test";
    static constexpr const char* kDefaultTestDevice = "kestrava-test-device";

    std::string appId;
    std::string rewardedUnitId;
    // Registered in every request of the test set; empty for the live set.
    std::string testDeviceId;

    static AdManagerSettings Read(const engine::Prefs& prefs, bool liveUnits);
};
