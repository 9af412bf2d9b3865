/*
 * Both requests only write log lines; no read completes, so OnSaveLoadedToString is not raised and
 * dataReaded stays unchanged.
 */
#include "data/OfflineCloudSave.h"

#include "core/Engine.h"

void OfflineCloudSave::LogInToGooglePlayServices() {
    engine().log().Info("No game-services account on this device: not signed in");
}

void OfflineCloudSave::OpenSave(bool saving) {
    engine().log().Info("Open Save");
    engine().log().Info(saving ? "Cloud save not uploaded: not signed in" : "Cloud save not read: not signed in");
}
