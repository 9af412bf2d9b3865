#pragma once
#include <string>

#include "core/Component.h"
#include "core/Event.h"

// The game-services account and its cloud slot, as the profile store uses them. The account
// service implements it; OfflineCloudSave stands in where there is none. Completions arrive on
// the main thread.
class CloudSaveService : public engine::Component {
public:
    // The text the next write stores; set just before OpenSave(true).
    std::string dataToSave;
    // The text of the last successful read.
    std::string dataReaded;
    // Raised after a successful read, once dataReaded is set.
    engine::Event<> OnSaveLoadedToString;

    // Whether the local user is signed in now.
    virtual bool IsUserLoggedIn() const = 0;
    // Starts signing the local user in.
    virtual void LogInToGooglePlayServices() = 0;
    // Starts a write of dataToSave (true) or a read into dataReaded (false); does nothing when
    // the user is not signed in.
    virtual void OpenSave(bool saving) = 0;
};
