#pragma once
#include "data/CloudSaveService.h"

// No game-services account: never signed in, so nothing is uploaded or read.
class OfflineCloudSave : public CloudSaveService {
public:
    bool IsUserLoggedIn() const override { return false; }
    // Says (as a plain log line) that there is no account to sign in to.
    void LogInToGooglePlayServices() override;
    // Says (as a plain log line) that the user is not signed in.
    void OpenSave(bool saving) override;
};
