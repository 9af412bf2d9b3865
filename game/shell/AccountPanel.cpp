/*
 * Connects the account buttons to the Google services manager and to Storage. Sign-in, save and
 * load follow one path: PleaseWait puts up a notice and keeps its id in waits_, the operation is
 * started, and EndWaitsWhenDone takes the notices down. That last step runs right after the start
 * and again on OnRequestsDone, which covers work that ends at once as well as work that ends
 * later.
 */
#include "shell/AccountPanel.h"

#include "data/Storage.h"
#include "shell/ConfirmPanel.h"
#include "shell/GoogleServicesManager.h"
#include "shell/Notifications.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace {

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.get()) b->interactable = on;
}

}  // namespace

void AccountPanel::Start() {
    UpdateIcons();
    if (GoogleServicesManager* services = GoogleServicesManager::instance) {
        loggedIn_ = services->OnSuccessLogIn.Connect([this] { _SuccessLogedIn(); });
        requestsDone_ = services->OnRequestsDone.Connect([this] { EndWaitsWhenDone(); });
    }
}

void AccountPanel::OnDestroy() {
    // Both handlers capture this, so they must be cut before the panel goes.
    loggedIn_.Disconnect();
    requestsDone_.Disconnect();
}

void AccountPanel::PleaseWait() {
    if (!Notifications::instance) return;
    // An id of 0 is not kept, so waits_ holds only ids that can be closed.
    if (const uint64_t id = Notifications::instance->AddNotification(kPleaseWait, 3)) waits_.push_back(id);
}

void AccountPanel::EndWaitsWhenDone() {
    // One request in progress keeps every notice: a load begun during a save leaves both up until
    // the manager is idle.
    if (GoogleServicesManager::instance && GoogleServicesManager::instance->IsBusy()) return;
    if (Notifications::instance) {
        for (uint64_t id : waits_) Notifications::instance->Close(id);
    }
    waits_.clear();
}

void AccountPanel::SetSignedIn(bool signedIn) {
    SetInteractable(LogInBtn, !signedIn);
    SetInteractable(LogOutBtn, signedIn);
    SetInteractable(SaveBtn, signedIn);
    SetInteractable(LoadBtn, signedIn);
    if (engine::Label* status = statusText.get()) status->text = signedIn ? kSignedInText : kSignedOutText;
}

void AccountPanel::UpdateIcons() {
    SetSignedIn(GoogleServicesManager::instance && GoogleServicesManager::instance->IsUserLoggedIn());
}

void AccountPanel::_SuccessLogedIn() {
    SetSignedIn(true);
}

void AccountPanel::SingIn() {
    PleaseWait();
    if (GoogleServicesManager::instance) GoogleServicesManager::instance->LogInToGooglePlayServices();
    // If nothing was started, for instance without a manager, this closes the notice straight
    // away.
    EndWaitsWhenDone();
}

void AccountPanel::SingOut() {
    if (GoogleServicesManager::instance) GoogleServicesManager::instance->LogOutFromGooglePlayServices();
    // Set directly, because the panel listens for sign-ins but not for sign-outs.
    SetSignedIn(false);
}

void AccountPanel::Save() {
    PleaseWait();
    if (Storage::instance) Storage::instance->SaveGame(true, true);
    EndWaitsWhenDone();
}

void AccountPanel::Load() {
    PleaseWait();
    if (Storage::instance) Storage::instance->LoadGameFromGoogleCloud();
    EndWaitsWhenDone();
}

void AccountPanel::AskThen(const char* title, const char* text, const char* yes, void (AccountPanel::*act)()) {
    ConfirmPanel* ask = question.get();
    if (!ask) {
        (this->*act)();
        return;
    }
    // The answer may come after the panel is gone, so the callback holds a Ref and checks it
    // instead of using this.
    engine::Ref<AccountPanel> self(*this);
    ask->Ask({title, text, yes, "CANCEL"}, [self, act] {
        if (AccountPanel* panel = self.get()) (panel->*act)();
    });
}

void AccountPanel::AskSave() {
    AskThen(kSaveTitle, kSaveQuestion, "SAVE", &AccountPanel::Save);
}

void AccountPanel::AskLoad() {
    AskThen(kLoadTitle, kLoadQuestion, "LOAD", &AccountPanel::Load);
}
