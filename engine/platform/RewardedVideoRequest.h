#pragma once
#include <string>
#include <vector>

namespace engine {

// What a rewarded-video load asks for. Registered test devices get test videos only.
struct RewardedVideoRequest {
    std::vector<std::string> testDevices;

    RewardedVideoRequest& AddTestDevice(std::string deviceId) {
        testDevices.push_back(std::move(deviceId));
        return *this;
    }
    bool isTest() const { return !testDevices.empty(); }
};

}  // namespace engine
