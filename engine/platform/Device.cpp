/*
 * Answers questions about the machine and passes requests on to it. The network answer is the
 * forced value when there is one, first taken from the environment in the constructor, and
 * otherwise a check made at each call. The wish to keep the screen awake is stored apart from
 * being applied, so it can be set before video starts. Addresses pass a filter before the opener
 * gets them.
 */
#include "platform/Device.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "core/Log.h"
#include "core/LogValue.h"

namespace engine {

namespace {

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// Only web addresses reach the browser launcher: no file:, javascript: or option-looking text,
// and nothing a launcher could split into several arguments.
bool IsWebAddress(std::string_view url) {
    size_t scheme = StartsWithNoCase(url, "http://") ? 7 : StartsWithNoCase(url, "https://") ? 8 : 0;
    if (scheme == 0 || url.size() == scheme) return false;
    // Unsigned, so that the bytes of UTF-8 text, 0x80 and up, do not turn negative and fall under
    // the 0x20 limit.
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    return true;
}

std::optional<NetworkReachability> ForcedFromEnvironment(Log& log) {
    const char* raw = std::getenv("KESTRAVA_NETWORK");
    if (!raw) return std::nullopt;
    std::string_view value = raw;
    if (value == "on") return NetworkReachability::ViaLocalAreaNetwork;
    if (value == "off") return NetworkReachability::NotReachable;
    if (!value.empty() && value != "auto") {
        log.Warning("KESTRAVA_NETWORK=" + LogValue(value) + " is not on, off or auto; checking the network");
    }
    return std::nullopt;
}

}  // namespace

Device::Device(Log& log)
    : log_(log),
      forced_(ForcedFromEnvironment(log)),
      opener_([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }) {}

NetworkReachability Device::internetReachability() const {
    if (forced_) return *forced_;
    return MachineReachability();
}

void Device::SetKeepScreenAwake(bool awake) {
    keepAwake_ = awake;
    ApplyKeepScreenAwake();
}

void Device::ApplyKeepScreenAwake() const {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (keepAwake_) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

std::string Device::version() const {
    return KESTRAVA_VERSION;
}

bool Device::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        log_.Error("Refusing to open address: " + LogValue(url));
        return false;
    }
    if (!opener_ || !opener_(url)) {
        log_.Error("Could not open address: " + LogValue(url));
        return false;
    }
    return true;
}

}  // namespace engine
