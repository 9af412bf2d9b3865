#include "shell/GoogleServicesManager.h"

#include "core/Engine.h"
#include "core/LogValue.h"
#include "platform/LocalAccount.h"
#include "shell/AsciiText.h"
#include "shell/Notifications.h"

void GoogleServicesManager::Awake() {
    engine().DontDestroyOnLoad(&gameObject());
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
    account_->Authenticate([self](bool success, const std::string& error) {
        GoogleServicesManager* me = self.get();
        if (!me) return;
        if (!success) {
            me->engine().log().Error(kSignInError + engine::LogValue(error));
            return;
        }
        me->OnSuccessLogIn.Invoke();
    });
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
    if (localtime_r(&when, &local)) std::strftime(text, sizeof text, "%c", &local);
    return std::string(kDescriptionPrefix) + text;
}

void GoogleServicesManager::OpenSave(bool saving) {
    engine().log().Info("Open Save");
    if (!IsUserLoggedIn()) return;
    isSaving = saving;
    engine::Ref<GoogleServicesManager> self(*this);
    account_->Open(kSlotName, [self](engine::SlotStatus status, const engine::SlotMetadata& metadata) {
        if (GoogleServicesManager* me = self.get()) me->SaveGameOpen(status == engine::SlotStatus::Success, metadata);
    });
}

void GoogleServicesManager::SaveGameOpen(bool succeeded, const engine::SlotMetadata& metadata) {
    engine().log().Info("SaveGameOpen");
    if (!succeeded) return;
    engine::Ref<GoogleServicesManager> self(*this);
    if (!isSaving) {
        account_->Read(metadata, [self](engine::SlotStatus status, const std::string& bytes) {
            GoogleServicesManager* me = self.get();
            if (!me || status != engine::SlotStatus::Success) return;
            me->dataReaded = AsciiText::Decode(bytes);
            me->OnSaveLoadedToString.Invoke();
            if ((me = self.get())) me->engine().log().Info(engine::LogValue(me->dataReaded));
        });
        return;
    }
    engine::SlotMetadataUpdate update;
    update.description = SaveDescription(clock ? clock() : std::time(nullptr));
    account_->Commit(metadata, update, AsciiText::Encode(dataToSave),
                     [self](engine::SlotStatus status, const engine::SlotMetadata&) {
                         GoogleServicesManager* me = self.get();
                         if (!me) return;
                         me->engine().log().Info(engine::SlotStatusText(status));
                         if (status == engine::SlotStatus::Success && Notifications::instance) {
                             Notifications::instance->AddNotification(kSavedNotice, 2);
                         }
                     });
}
