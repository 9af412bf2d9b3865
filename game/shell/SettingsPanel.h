#pragma once
#include <cstdint>

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Ref.h"

namespace engine {
class Button;
class Label;
class Slider;
}  // namespace engine

// The settings panel over the main menu: the effects volume, the sound switch (the mute button's
// own), fullscreen, the speed battles start at and the questions before selling and buying, and a
// page listing the keys. Every change is stored and takes effect at once (GameSettings).
class SettingsPanel : public engine::Component {
public:
    enum class Page { General, Keys };
    // How long after a click the slider stays quiet while it moves, in unscaled seconds.
    static constexpr double kClickGap = 0.08;

    engine::Ref<engine::GameObject> generalPage;
    engine::Ref<engine::GameObject> keysPage;
    engine::Ref<engine::Button> generalTab;
    engine::Ref<engine::Button> keysTab;
    engine::Ref<engine::Slider> volumeSlider;
    engine::Ref<engine::Label> volumeText;
    engine::Ref<engine::Button> muteButton;
    engine::Ref<engine::Button> fullscreenButton;
    engine::Ref<engine::Button> speedButton;
    engine::Ref<engine::Button> askButton;
    // The scenery behind the main menu, hidden while the panel is open.
    engine::Ref<engine::GameObject> scenery;

    // Opens on the general page with the values as they stand.
    void Initialize();
    // Closes, shows the scenery again and puts the settings on disk.
    void Close();
    void ShowPage(Page page);
    Page page() const { return page_; }

    // The slider moved: the volume is stored and heard, a click playing at the new level.
    void SetVolume(int32_t volume);
    void ToggleMute();
    void ToggleFullscreen();
    void ToggleSpeed();
    void ToggleAsk();

    // The values as they stand, also when changed elsewhere (F11, the mute button).
    void LateUpdate() override { Refresh(); }

private:
    void Refresh();

    Page page_ = Page::General;
    double lastClick_ = -1;
};
