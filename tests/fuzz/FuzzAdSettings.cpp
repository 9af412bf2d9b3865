// The rewarded-video settings file (content/settings/ads.json).
//  - A refused file gives an error that names the file first (the log escapes what it quotes).
//  - An accepted file written back reads back to the same identifiers.
#include <nlohmann/json.hpp>
#include <string>

#include "FuzzCheck.h"
#include "shell/AdManagerSettings.h"

namespace {

std::string Written(const AdManagerSettings& s) {
    nlohmann::json doc = {
        {"live", {{"appId", s.live.appId}, {"rewardedUnit", s.live.rewardedUnitId}}},
        {"test",
         {{"appId", s.test.appId}, {"rewardedUnit", s.test.rewardedUnitId}, {"testDevice", s.test.testDeviceId}}}};
    return doc.dump();
}

bool Same(const AdUnitIds& a, const AdUnitIds& b) {
    return a.appId == b.appId && a.rewardedUnitId == b.rewardedUnitId && a.testDeviceId == b.testDeviceId;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const AdManagerSettings settings = AdManagerSettings::Parse(std::string(fuzz::Text(data, size)), "ads.json", error);
    if (!error.empty()) {
        FUZZ_CHECK(error.rfind("ads.json: ", 0) == 0, "the error does not name the file: " + error);
        return 0;
    }
    std::string again;
    const AdManagerSettings back = AdManagerSettings::Parse(Written(settings), "ads.json", again);
    FUZZ_CHECK(again.empty(), "written back, the file is refused: " + again);
    FUZZ_CHECK(Same(back.live, settings.live) && Same(back.test, settings.test), "written back, the ids differ");
    return 0;
}
