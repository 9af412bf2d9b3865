#pragma once
#include <cstdint>
#include <vector>

#include "core/Component.h"
#include "core/Event.h"
#include "core/Ref.h"

class ConfirmPanel;

namespace engine {
class Button;
class Label;
}  // namespace engine

// The main menu's account panel: sign in and out, and save to or load from the cloud slot. The
// buttons follow the signed-in state. Saving and loading each replace a copy of the game, so both
// ask first. Sign-in, save and load show "Please wait..." until what they started has ended.
class AccountPanel : public engine::Component {
public:
    static constexpr const char* kPleaseWait = "Please wait...";

    engine::Ref<engine::Button> LogInBtn;
    engine::Ref<engine::Button> LogOutBtn;
    engine::Ref<engine::Button> SaveBtn;
    engine::Ref<engine::Button> LoadBtn;
    // Says whether the player is signed in; optional.
    engine::Ref<engine::Label> statusText;
    static constexpr const char* kSignedInText = "Signed in to your account";
    static constexpr const char* kSignedOutText = "Not signed in";
    static constexpr const char* kSaveTitle = "SAVE TO CLOUD";
    static constexpr const char* kSaveQuestion =
        "Replace the game saved in the cloud with the one you are playing now?";
    static constexpr const char* kLoadTitle = "LOAD FROM CLOUD";
    static constexpr const char* kLoadQuestion =
        "Replace the game you are playing now with the one saved in the cloud?";
    // Asked before a save or a load; a panel without one goes ahead at once.
    engine::Ref<ConfirmPanel> question;

    // Signed in: only sign-in is off; signed out: only sign-in is on.
    void UpdateIcons();
    void _SuccessLogedIn();
    void SingIn();
    void SingOut();
    void Save();
    void Load();
    // The save and load buttons: ask, then Save or Load on yes.
    void AskSave();
    void AskLoad();

    // Sets the buttons and listens for sign-ins and ended requests.
    void Start() override;
    // Stops listening.
    void OnDestroy() override;

private:
    void SetSignedIn(bool signedIn);
    // Asks the question, then does act on yes; without a question does act at once.
    void AskThen(const char* title, const char* text, const char* yes, void (AccountPanel::*act)());
    void PleaseWait();
    // Closes the wait notices once the account has nothing in progress.
    void EndWaitsWhenDone();
    engine::Connection loggedIn_;
    engine::Connection requestsDone_;
    // The "Please wait..." notices still shown or queued.
    std::vector<uint64_t> waits_;
};
