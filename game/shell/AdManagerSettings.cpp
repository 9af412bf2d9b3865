#include "shell/AdManagerSettings.h"

#include "platform/Prefs.h"

AdManagerSettings AdManagerSettings::Read(const engine::Prefs& prefs, bool liveUnits) {
    AdManagerSettings s;
    if (liveUnits) {
        s.appId = prefs.GetString(kAppIdKey, kDefaultAppId);
        s.rewardedUnitId = prefs.GetString(kRewardedUnitKey, kDefaultRewardedUnit);
    } else {
        s.appId = prefs.GetString(kTestAppIdKey, kDefaultTestAppId);
        s.rewardedUnitId = prefs.GetString(kTestRewardedUnitKey, kDefaultTestRewardedUnit);
        s.testDeviceId = prefs.GetString(kTestDeviceKey, kDefaultTestDevice);
    }
    return s;
}
