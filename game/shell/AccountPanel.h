#pragma once
#include <cstdint>
#include <vector>

#include "core/Component.h"
#include "core/Event.h"
#include "core/Ref.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

// The main menu's account panel: sign in and out, and save to or load from the cloud slot. The
// buttons follow the signed-in state. Sign-in, save and load show "Please wait..." until what they
// started has ended.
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

    // Signed in: only sign-in is off; signed out: only sign-in is on.
    void UpdateIcons();
    void _SuccessLogedIn();
    void SingIn();
    void SingOut();
    void Save();
    void Load();

    // Sets the buttons and listens for sign-ins and ended requests.
    void Start() override;
    // Stops listening.
    void OnDestroy() override;

private:
    void SetSignedIn(bool signedIn);
    void PleaseWait();
    // Closes the wait notices once the account has nothing in progress.
    void EndWaitsWhenDone();
    engine::Connection loggedIn_;
    engine::Connection requestsDone_;
    // The "Please wait..." notices still shown or queued.
    std::vector<uint64_t> waits_;
};
