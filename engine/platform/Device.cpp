#include "platform/Device.h"

#include "core/Log.h"

namespace engine {

Device::Device(Log& log) : log_(log) {}
NetworkReachability Device::internetReachability() const {
    return forced_.value_or(NetworkReachability::NotReachable);
}
void Device::SetKeepScreenAwake(bool awake) { keepAwake_ = awake; }
std::string Device::version() const { return KESTRAVA_VERSION; }
bool Device::OpenURL(const std::string&) { return false; }

}  // namespace engine
