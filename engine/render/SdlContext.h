#pragma once

namespace engine {

// SDL video and events for as long as it lives. Headless picks SDL's dummy video driver first,
// so no window system is needed. SDL counts the users, so several contexts may overlap.
class SdlContext {
public:
    explicit SdlContext(bool headless);
    ~SdlContext();
    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;
};

}  // namespace engine
