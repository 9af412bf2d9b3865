#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "core/Backend.h"
#include "core/Engine.h"
#include "platform/Input.h"

namespace testing_support {

// A backend that feeds the input inside a frame, as a window's events arrive: a key given to the
// next frame goes down in that frame, so GetKeyDown sees it (keys pressed between frames are
// cleared at the frame's start and read only as held).
class KeyFeed final : public engine::Backend {
public:
    static KeyFeed& Install(engine::Engine& engine) {
        auto owned = std::make_unique<KeyFeed>();
        KeyFeed& feed = *owned;
        engine.SetBackend(std::move(owned));
        return feed;
    }

    // Runs one frame with the feed applied at its start.
    void Frame(engine::Engine& engine, std::function<void(engine::Input&)> feed = {}) {
        next_ = std::move(feed);
        engine.RunFrame(engine.options().frameTime);
    }
    // The key goes down and comes up within one frame, as a tap of the phone's back key does.
    void Tap(engine::Engine& engine, engine::Key key) {
        Frame(engine, [key](engine::Input& in) {
            in.PressKey(key);
            in.ReleaseKey(key);
        });
    }

    void PollEvents(engine::Engine& engine) override {
        if (!next_) return;
        auto feed = std::move(next_);
        next_ = {};
        feed(engine.input());
    }
    void Render(engine::Engine&) override {}

private:
    std::function<void(engine::Input&)> next_;
};

}  // namespace testing_support
