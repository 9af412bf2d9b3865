/*
 * Keeps the panel's widgets in step with the stored settings. The volume and toggle handlers write
 * one value through GameSettings, or through AudioManager for mute, and then call Refresh, which
 * reads all the values back, so the widgets never hold the true state themselves. Initialize and
 * Close belong together: one hides the scenery, the other brings it back and saves.
 */
#include "shell/SettingsPanel.h"

#include <string>

#include "core/Engine.h"
#include "platform/Prefs.h"
#include "shell/AudioManager.h"
#include "shell/GameSettings.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Slider.h"

namespace {

using Id = GameSettings::Id;

// A switch reads as its state and is lit while on.
void ShowSwitch(const engine::Ref<engine::Button>& ref, bool on, const std::string& text) {
    engine::Button* button = ref.get();
    if (!button) return;
    // Refresh runs every frame, so the text is set only when it differs from what the label shows.
    if (engine::Label* label = button->label(); label && label->text != text) button->SetText(text);
    button->colors = on ? engine::Button::Primary() : engine::Button::Secondary();
}

// The tab of the page shown is lit.
void ShowTab(const engine::Ref<engine::Button>& ref, bool shown) {
    if (engine::Button* tab = ref.get()) tab->colors = shown ? engine::Button::Primary() : engine::Button::Secondary();
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

void SettingsPanel::Initialize() {
    Show(scenery, false);
    gameObject().SetActive(true);
    ShowPage(Page::General);
}

void SettingsPanel::Close() {
    gameObject().SetActive(false);
    Show(scenery, true);
    // SetVolume asks for no save of its own and counts on this one.
    engine().prefs().SaveInBackground();
}

void SettingsPanel::ShowPage(Page page) {
    page_ = page;
    Show(generalPage, page == Page::General);
    Show(keysPage, page == Page::Keys);
    ShowTab(generalTab, page == Page::General);
    ShowTab(keysTab, page == Page::Keys);
    Refresh();
}

void SettingsPanel::SetVolume(int32_t volume) {
    // On disk when the panel closes: a drag changes it every frame.
    GameSettings::Set(engine(), Id::Volume, volume, false);
    AudioManager* sound = AudioManager::instance;
    const double now = engine().time().unscaledTime();
    // A negative lastClick_ means no click yet, so the first move is always heard. After a click
    // at 10.00 s a move at 10.05 s is silent and one at 10.09 s clicks again.
    if (sound && (lastClick_ < 0 || now - lastClick_ >= kClickGap)) {
        lastClick_ = now;
        // At the effects' own level, not the louder button click: this is what they will sound like.
        sound->PlaySound(sound->clickSound);
    }
    Refresh();
}

void SettingsPanel::ToggleMute() {
    if (AudioManager* sound = AudioManager::instance) sound->IsMuted(!sound->IsMuted());
    Refresh();
}

void SettingsPanel::ToggleFullscreen() {
    GameSettings::Set(engine(), Id::Fullscreen, GameSettings::Get(engine().prefs(), Id::Fullscreen) != 0 ? 0 : 1);
    Refresh();
}

void SettingsPanel::ToggleSpeed() {
    // Any stored speed other than kFastSpeed counts as slow, so one press always lands on one of
    // the two known speeds.
    const bool fast = GameSettings::Get(engine().prefs(), Id::StartSpeed) == GameSettings::kFastSpeed;
    GameSettings::Set(engine(), Id::StartSpeed, fast ? GameSettings::kNormalSpeed : GameSettings::kFastSpeed);
    Refresh();
}

void SettingsPanel::ToggleAsk() {
    GameSettings::Set(engine(), Id::AskFirst, GameSettings::AskFirst(engine().prefs()) ? 0 : 1);
    Refresh();
}

void SettingsPanel::Refresh() {
    const engine::Prefs& prefs = engine().prefs();
    const int32_t volume = GameSettings::Get(prefs, Id::Volume);
    // Setting the value without notifying keeps a refresh from coming back as a slider move, which
    // would store the volume and click again. During a drag the slider is left to the player's
    // hand.
    if (engine::Slider* slider = volumeSlider.get(); slider && !slider->dragging())
        slider->SetValueWithoutNotify(volume);
    if (engine::Label* text = volumeText.get()) {
        const std::string shown = std::to_string(volume);
        if (text->text != shown) text->text = shown;
    }
    const bool muted = AudioManager::instance && AudioManager::instance->IsMuted();
    // Lit and "ON" mean that the mute is on, so the sound is off.
    ShowSwitch(muteButton, muted, muted ? "ON" : "OFF");
    const bool full = GameSettings::Get(prefs, Id::Fullscreen) != 0;
    ShowSwitch(fullscreenButton, full, full ? "ON" : "OFF");
    const int32_t speed = GameSettings::Get(prefs, Id::StartSpeed);
    ShowSwitch(speedButton, speed == GameSettings::kFastSpeed, std::to_string(speed) + "\u00d7");
    const bool ask = GameSettings::AskFirst(prefs);
    ShowSwitch(askButton, ask, ask ? "ON" : "OFF");
}
