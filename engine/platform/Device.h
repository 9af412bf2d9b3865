#pragma once
#include <optional>
#include <string>

namespace engine {

class Log;

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

// Device services: network, screen, version, web browser.
class Device {
public:
    explicit Device(Log& log);

    // A real check of the machine's interfaces unless forced by SetForcedReachability.
    NetworkReachability internetReachability() const;
    void SetForcedReachability(std::optional<NetworkReachability> forced) { forced_ = forced; }

    void SetKeepScreenAwake(bool awake);
    bool keepScreenAwake() const { return keepAwake_; }

    // The version string of this build.
    std::string version() const;

    // Opens an http or https address in the browser; other schemes are refused with a logged error.
    bool OpenURL(const std::string& url);

private:
    Log& log_;
    std::optional<NetworkReachability> forced_;
    bool keepAwake_ = false;
};

}  // namespace engine
