#include <string>

#include "core/Engine.h"
#include "core/LogValue.h"
#include "data/CloudText.h"
#include "data/ConquestTerritories.h"
#include "data/ProfileKeys.h"
#include "data/ProfileSink.h"
#include "data/ProfileWriter.h"
#include "data/Storage.h"
#include "data/TankReference.h"
#include "data/TankText.h"
#include "platform/Prefs.h"

// The profile store's saving side: the preference keys and the cloud text.

namespace {

class PrefsSink final : public ProfileSink {
public:
    explicit PrefsSink(engine::Prefs& prefs) : prefs_(prefs) {}
    void Int(const std::string& key, int32_t value) override { prefs_.SetInt(key, value); }
    void Real(const std::string& key, float value) override { prefs_.SetFloat(key, value); }
    void Text(const std::string& key, const std::string& value) override { prefs_.SetString(key, value); }

private:
    engine::Prefs& prefs_;
};

}  // namespace

std::string Storage::SaveFailedNotice(engine::WriteFault fault) {
    return std::string("Could not save: ") + engine::WriteFaultText(fault) + ". Trying again at the next save.";
}

void Storage::ConnectSaves() {
    if (instance != this) return;
    saveFailed_ = engine().prefs().saveFailed().Connect(
        [this](const engine::Prefs::SaveFailure& failure) { TellSaveFailed(failure.fault); });
}

void Storage::TellSaveFailed(engine::WriteFault fault) {
    std::string notice = SaveFailedNotice(fault);
    const double now = engine().time().unscaledTime();
    // A burst of saves that fail alike (the store's, the map's, the battle speed's) is one notice.
    if (notice == lastSaveFailedNotice_ && now - lastSaveFailedAt_ < kSaveFailedSeconds) return;
    lastSaveFailedAt_ = now;
    shellLink->Alert(notice, kSaveFailedSeconds);
    lastSaveFailedNotice_ = std::move(notice);
}

void Storage::SaveGame(bool conq, bool gsave) {
    if (!profileLoaded_) {
        engine().log().Warning("The profile is not loaded yet; not saved over the stored one");
        return;
    }
    WriteProfileKeys();
    engine().prefs().SaveInBackground();
    CloudSaveService* cloud = cloudSave.get();
    if (gsave && cloud && cloud->IsUserLoggedIn()) SaveGameToGoogleCloud(conq);
}

void Storage::WriteProfileKeys() {
    ProfileWriter::Flags flags;
    // Without the service the last known state is kept rather than reset.
    const CloudSaveService* cloud = cloudSave.get();
    flags.loggedIn = cloud ? cloud->IsUserLoggedIn() : playerLoggedToGoogleInLastSession;
    flags.muted = shellLink->IsMuted();
    playerLoggedToGoogleInLastSession = flags.loggedIn;
    PrefsSink sink(engine().prefs());
    ProfileWriter::Write(*this, flags, sink, engine().log());
    lastTeams.Save(sink, PlayerOwnedTanks);
    records.Write(sink);
    career.Write(sink);
}

std::string Storage::SerializeTank(int32_t _i) const {
    if (_i < 0 || static_cast<size_t>(_i) >= PlayerOwnedTanks.size() || !PlayerOwnedTanks[static_cast<size_t>(_i)]) {
        return ProfileKeys::kNoTank;
    }
    const Tank& tank = *PlayerOwnedTanks[static_cast<size_t>(_i)];
    TankReference reference(catalogue.get(), tank.name);
    engine::Log& log = engine().log();
    return TankText::Write(tank, ProfileWriter::SavedName(tank, _i, log),
                           ProfileWriter::SavedCosts(tank, ProfileKeys::kTextCosts, _i, reference, log));
}

void Storage::SaveGameToGoogleCloud(bool cqssave) {
    const engine::Prefs& prefs = engine().prefs();
    std::string text;
    // The values SaveGame has just written, read back as the cloud text has always taken them.
    for (const auto& value : ProfileKeys::kValues) {
        if (!value.inCloud) continue;
        text += std::to_string(prefs.GetInt(value.key, value.cloudDefault));
        text += '|';
    }
    for (size_t c = 0; c < SummerLevelStats.size(); ++c) {
        text += std::to_string(prefs.GetInt(ProfileKeys::ContractKey(c), 0));
        text += '|';
    }
    for (int32_t j = 0; j < ProfileKeys::kGarageSlots; ++j) {
        text += SerializeTank(j);
        text += '|';
    }
    if (cqssave) {
        if (const ConquestTerritories* map = Territories()) {
            for (int32_t k = 0; k < map->TerritoryCount(); ++k) {
                text += map->SerializeTerritory(k);
                text += '|';
            }
        }
    }

    engine::Log& log = engine().log();
    // Without the conquest map the count falls short, so a cloud save always carries the map.
    if (CloudText::FieldCount(text) != CloudText::ExpectedFields(SummerLevelStats.size())) {
        log.Error(CloudText::kValidationFailed);
        return;
    }
    // A text the cloud load would refuse (a name with "/" or "|" in it, a territory out of
    // place) is not published either: it could never be loaded back.
    std::string why;
    if (!CloudText::Read(text, SummerLevelStats.size(), why)) {
        log.Error(std::string(CloudText::kValidationFailed) + " (" + engine::LogValue(why) + ")");
        return;
    }
    CloudSaveService* cloud = cloudSave.get();
    if (!cloud) return;
    cloud->dataToSave = std::move(text);
    cloud->OpenSave(true);
}

ConquestTerritories* Storage::Territories() const {
    ConquestManager* map = CQMNG.get();
    return map ? conquestLink->Territories(*map) : nullptr;
}
