#include "shell/ChangeMuteState.h"

#include "shell/AudioManager.h"

void ChangeMuteState::F_ChangeMuteState() {
    AudioManager* manager = AudioManager::instance;
    if (!manager) return;
    // Setting the switch raises OnMuteChanged itself, exactly once.
    const bool mute = !manager->IsMuted();
    manager->IsMuted(mute);
    if (muteBtn) muteBtn(mute ? gameMuted : gameNotMuted);
}
