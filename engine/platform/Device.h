#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/NetworkReachability.h"

namespace engine {

class Log;

// Device services: network, screen, version, web browser.
//
// The environment variable KESTRAVA_NETWORK, read when the Device is made, pins the network
// answer: "on" reports the local network reachable, "off" reports nothing reachable, "auto" (or
// unset) asks the machine's interfaces. Any other value is warned about and taken as "auto".
class Device {
public:
    // Opens an address in the browser; true when it was handed over.
    using Opener = std::function<bool(const std::string& url)>;

    explicit Device(Log& log);

    // A real check of the machine's interfaces unless forced (by SetForcedReachability or KESTRAVA_NETWORK).
    NetworkReachability internetReachability() const;
    void SetForcedReachability(std::optional<NetworkReachability> forced) { forced_ = forced; }

    // Stored, and applied at once when SDL's video is up. The window code calls
    // ApplyKeepScreenAwake() after starting video, since SDL picks its own default then.
    void SetKeepScreenAwake(bool awake);
    bool keepScreenAwake() const { return keepAwake_; }
    void ApplyKeepScreenAwake() const;

    // The version string of this build.
    std::string version() const;

    // Opens an http:// or https:// address (scheme in any case, no spaces or control characters)
    // in the browser, without a shell. Anything else is refused with a logged error.
    bool OpenURL(const std::string& url);
    // Test seam: what OpenURL hands accepted addresses to (SDL_OpenURL by default).
    void SetOpener(Opener opener) { opener_ = std::move(opener); }

private:
    Log& log_;
    std::optional<NetworkReachability> forced_;
    bool keepAwake_ = false;
    Opener opener_;
};

}  // namespace engine
