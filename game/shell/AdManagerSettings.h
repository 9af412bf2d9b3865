#pragma once
#include <filesystem>
#include <string>

namespace engine {
class Prefs;
}

// One set of identifiers at the mobile-ads service.
struct AdUnitIds {
    std::string appId;
    std::string rewardedUnitId;
    // Registered in every request of the test set; empty for the live set.
    std::string testDeviceId;
};

// The identifiers the rewarded-video service is run with: one set for the live units and one
// for the network's test units. They are authored in the content's settings file, and each can
// be overridden by a preferences key, so a build can point at other units without a code change.
struct AdManagerSettings {
    static constexpr const char* kAppIdKey = "adsAppId";
    static constexpr const char* kRewardedUnitKey = "adsRewardedUnit";
    static constexpr const char* kTestAppIdKey = "adsTestAppId";
    static constexpr const char* kTestRewardedUnitKey = "adsTestRewardedUnit";
    static constexpr const char* kTestDeviceKey = "adsTestDevice";

    AdUnitIds live;
    AdUnitIds test;

    // The set in use, each authored value replaced by its preferences key when that is present.
    AdUnitIds Resolve(const engine::Prefs& prefs, bool liveUnits) const;

    // Reads the settings text; on a fault `error` names the file and the field, and whatever
    // could not be read stays empty (the service then fails to start and to load, visibly).
    static AdManagerSettings Parse(const std::string& text, const std::string& fileName, std::string& error);
    static AdManagerSettings Load(const std::filesystem::path& file, std::string& error);
};
