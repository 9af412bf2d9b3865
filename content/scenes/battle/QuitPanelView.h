#pragma once

namespace engine {
class Engine;
}

class QuitPanel;

namespace content {

// The battle's quit question on its own canvas above the battle screen: a dimmed backdrop that
// swallows taps and a small frame with the question, "NO" and "YES". Built hidden; the battle's
// back button opens it. Call inside Engine::Build.
class QuitPanelView {
public:
    static constexpr const char* kCanvasName = "QuitCanvas";
    // Above the battle screen, below the end-of-battle panel.
    static constexpr int kSortingOrder = 20;
    // What a contract battle asks; a siege asks its own question.
    static constexpr const char* kContractText = "Leave the battle now? You keep the money earned so far.";

    static QuitPanel& Build(engine::Engine& engine);
};

}  // namespace content
