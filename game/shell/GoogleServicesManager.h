#pragma once
#include <ctime>
#include <functional>
#include <string>

#include "core/Event.h"
#include "data/CloudSaveService.h"
#include "data/SingleInstance.h"
#include "platform/SlotMetadata.h"

namespace engine {
class LocalAccount;
}

// The game-services account and its one cloud slot, over the device's account service: sign-in,
// sign-out, the signed-in test, and opening the slot to write dataToSave or read dataReaded.
// One lives for the whole run; a copy made when the menu scene loads again removes itself.
class GoogleServicesManager : public CloudSaveService, public SingleInstance<GoogleServicesManager> {
public:
    static constexpr const char* kSlotName = "Kestrava";
    static constexpr const char* kSignInError = "Can't connect to Google Play Games! Error: ";
    static constexpr const char* kSavedNotice = "Game saved to cloud";
    static constexpr const char* kDescriptionPrefix = "Saved at: ";

    // Raised after a successful sign-in.
    engine::Event<> OnSuccessLogIn;
    // The open request in progress is a write (true) or a read (false).
    bool isSaving = false;
    // The wall clock the save description is written from; tests pin it.
    std::function<std::time_t()> clock = [] { return std::time(nullptr); };

    void LogInToGooglePlayServices() override;
    void LogOutFromGooglePlayServices();
    bool IsUserLoggedIn() const override;
    void OpenSave(bool saving) override;

    // "Saved at: " and the local date and time of `when`.
    static std::string SaveDescription(std::time_t when);

    // Keeps the service across scene loads (or removes a copy) and activates the account.
    void Awake() override;
    void OnDestroy() override;

private:
    void SaveGameOpen(bool succeeded, const engine::SlotMetadata& metadata);
    engine::LocalAccount* account_ = nullptr;
};
