/*
 * Runs sign-in and the saving or loading of one cloud slot over the device's account service,
 * which answers through callbacks. OpenSave asks for the slot; SaveGameOpen takes the answer and
 * either reads into dataReaded or commits dataToSave. Each sign-in or open counts as one request
 * until its last callback, so every path that ends one while the component lives must call
 * RequestEnded once. Callbacks hold a Ref instead of this, because the component can be destroyed
 * before the answer comes.
 */
#include "shell/GoogleServicesManager.h"

#include "core/Engine.h"
#include "core/LogValue.h"
#include "platform/LocalAccount.h"
#include "shell/AsciiText.h"
#include "shell/Notifications.h"

void GoogleServicesManager::Awake() {
    engine().DontDestroyOnLoad(&gameObject());
    // A copy that loses the claim keeps account_ null, so sign-in and sign-out do nothing on it
    // and OpenSave stops after its log line.
    if (!ClaimInstance()) return;
    // Configure and activate: the account is the device's, made on first use.
    account_ = &engine().service<engine::LocalAccount>();
}

void GoogleServicesManager::OnDestroy() {
    ReleaseInstance();
}

void GoogleServicesManager::LogInToGooglePlayServices() {
    if (!account_) return;
    engine::Ref<GoogleServicesManager> self(*this);
    // Counted before the call, so an answer given inside Authenticate itself would still find a
    // request to end.
    RequestStarted();
    account_->Authenticate([self](bool success, const std::string& error) {
        GoogleServicesManager* me = self.get();
        if (!me) return;
        if (!success) {
            me->engine().log().Error(kSignInError + engine::LogValue(error));
        } else {
            me->OnSuccessLogIn.Invoke();
        }
        // Looked up again because a listener of OnSuccessLogIn may have destroyed the component.
        if ((me = self.get())) me->RequestEnded();
    });
}

void GoogleServicesManager::RequestEnded() {
    // With two requests running, the first to end takes the count from 2 to 1 in silence; the
    // second reaches 0 and raises the event. The test for above zero keeps the count from going
    // negative.
    if (requests_ > 0 && --requests_ == 0) OnRequestsDone.Invoke();
}

void GoogleServicesManager::LogOutFromGooglePlayServices() {
    if (account_) account_->SignOut();
}

bool GoogleServicesManager::IsUserLoggedIn() const {
    return account_ && account_->IsAuthenticated();
}

std::string GoogleServicesManager::SaveDescription(std::time_t when) {
    std::tm local{};
    char text[64] = "";
    // A time that cannot be converted leaves text empty, and the description is then the prefix
    // alone.
    if (localtime_r(&when, &local)) std::strftime(text, sizeof text, "%c", &local);
    return std::string(kDescriptionPrefix) + text;
}

const char* GoogleServicesManager::SlotProblem(engine::SlotStatus status) {
    switch (status) {
        case engine::SlotStatus::SlotUnreadable:
            return "the saved game there is damaged";
        case engine::SlotStatus::NotOurSlot:
            return "a file not saved by this game is in its place";
        case engine::SlotStatus::SlotMissing:
            return "the saved game went away";
        case engine::SlotStatus::WriteFailed:
            return "the disk refused to write it";
        case engine::SlotStatus::TooBig:
            return "the game is too big for the slot";
        case engine::SlotStatus::BadFolder:
            return "the account folder is not a plain folder";
        case engine::SlotStatus::NotSignedIn:
            return "not signed in";
        // These share the general text below. Naming them instead of using a default label lets
        // the compiler warn about a status added later.
        case engine::SlotStatus::Success:
        case engine::SlotStatus::BadSlotName:
        case engine::SlotStatus::NotOpen:
            break;
    }
    return "the slot could not be opened";
}

void GoogleServicesManager::TellFailed(bool saving, engine::SlotStatus status) {
    if (!Notifications::instance) return;
    Notifications::instance->AddNotification(
        std::string(saving ? kSaveFailedNotice : kLoadFailedNotice) + SlotProblem(status), kFailedSeconds,
        Notifications::kRed);
}

void GoogleServicesManager::OpenSave(bool saving) {
    engine().log().Info("Open Save");
    if (!IsUserLoggedIn()) return;
    // Set before Open, since SaveGameOpen picks its branch from it when the answer comes.
    isSaving = saving;
    engine::Ref<GoogleServicesManager> self(*this);
    RequestStarted();
    account_->Open(kSlotName, [self](engine::SlotStatus status, const engine::SlotMetadata& metadata) {
        if (GoogleServicesManager* me = self.get()) me->SaveGameOpen(status, metadata);
    });
}

void GoogleServicesManager::SaveGameOpen(engine::SlotStatus status, const engine::SlotMetadata& metadata) {
    engine().log().Info("SaveGameOpen");
    if (status != engine::SlotStatus::Success) {
        TellFailed(isSaving, status);
        RequestEnded();
        return;
    }
    engine::Ref<GoogleServicesManager> self(*this);
    if (!isSaving) {
        account_->Read(metadata, [self](engine::SlotStatus read, const std::string& bytes) {
            GoogleServicesManager* me = self.get();
            if (!me) return;
            if (read != engine::SlotStatus::Success) {
                me->TellFailed(false, read);
            } else {
                // Stored before the event, which carries no argument: listeners find the text
                // here. A failed read leaves the earlier text in place.
                me->dataReaded = AsciiText::Decode(bytes);
                me->OnSaveLoadedToString.Invoke();
                if ((me = self.get())) me->engine().log().Info(engine::LogValue(me->dataReaded));
            }
            if ((me = self.get())) me->RequestEnded();
        });
        return;
    }
    engine::SlotMetadataUpdate update;
    update.description = SaveDescription(clock ? clock() : std::time(nullptr));
    account_->Commit(metadata, update, AsciiText::Encode(dataToSave),
                     [self](engine::SlotStatus committed, const engine::SlotMetadata&) {
                         GoogleServicesManager* me = self.get();
                         if (!me) return;
                         me->engine().log().Info(engine::SlotStatusText(committed));
                         if (committed != engine::SlotStatus::Success) {
                             me->TellFailed(true, committed);
                         } else if (Notifications::instance) {
                             // AddNotification raises this 2 to kMinimumDuration, so the notice
                             // stays 4 seconds.
                             Notifications::instance->AddNotification(kSavedNotice, 2);
                         }
                         me->RequestEnded();
                     });
}
