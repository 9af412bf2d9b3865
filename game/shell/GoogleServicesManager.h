#pragma once
#include <ctime>
#include <functional>
#include <string>

#include "core/Event.h"
#include "data/CloudSaveService.h"
#include "data/SingleInstance.h"
#include "platform/SlotMetadata.h"
#include "platform/SlotStatus.h"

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
    // A cloud slot that cannot be read or written says so, followed by the reason (SlotProblem).
    static constexpr const char* kSaveFailedNotice = "Could not save to the cloud: ";
    static constexpr const char* kLoadFailedNotice = "Could not load from the cloud: ";
    static constexpr float kFailedSeconds = 10;

    // Raised after a successful sign-in.
    engine::Event<> OnSuccessLogIn;
    // Raised when the last request in progress (a sign-in, an open with its read or commit) has
    // ended, however it ended.
    engine::Event<> OnRequestsDone;
    // The open request in progress is a write (true) or a read (false).
    bool isSaving = false;
    // The wall clock the save description is written from; tests pin it.
    std::function<std::time_t()> clock = [] { return std::time(nullptr); };

    void LogInToGooglePlayServices() override;
    void LogOutFromGooglePlayServices();
    bool IsUserLoggedIn() const override;
    void OpenSave(bool saving) override;

    // Whether a request has started and not yet ended.
    bool IsBusy() const { return requests_ > 0; }

    // "Saved at: " and the local date and time of `when`.
    static std::string SaveDescription(std::time_t when);
    // Why a slot request failed, in the player's words: "the saved game there is damaged", ...
    static const char* SlotProblem(engine::SlotStatus status);

    // Keeps the service across scene loads (or removes a copy) and activates the account.
    void Awake() override;
    void OnDestroy() override;

private:
    void SaveGameOpen(engine::SlotStatus status, const engine::SlotMetadata& metadata);
    // A notice naming what failed and why.
    void TellFailed(bool saving, engine::SlotStatus status);
    void RequestStarted() { ++requests_; }
    void RequestEnded();
    engine::LocalAccount* account_ = nullptr;
    int requests_ = 0;
};
