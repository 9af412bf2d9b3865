#pragma once

namespace engine {
class Engine;
}

class EndBattlePanelScirpt;

namespace content {

// The end-of-battle panel on its own canvas above the battle screen: a dimmed backdrop that
// swallows taps, the result frame that slides in, the double-earnings button, and continue with
// NEXT CONTRACT beside it when that is offered.
// Built hidden; the director opens it. Call inside Engine::Build.
class EndPanelView {
public:
    static constexpr const char* kCanvasName = "EndCanvas";
    // Above the battle screen and its quit panel, below notices and the video.
    static constexpr int kSortingOrder = 30;
    static constexpr const char* kDoubleText = "DOUBLE EARNINGS";
    static constexpr const char* kDoubleHint = "Watch a video to earn the destroy earnings twice";
    static constexpr const char* kDoubledHint = "Destroy earnings counted twice";
    static constexpr const char* kNothingHint = "No destroy earnings to double";
    static constexpr const char* kSettlementCaption = "Added to your money";

    static EndBattlePanelScirpt& Build(engine::Engine& engine);
};

}  // namespace content
