/*
 * Rebuilds the profile from two sources, the preference keys and the cloud text, and saves it when
 * the application pauses or quits. LoadProfile reads the keys one by one and replaces what is
 * missing, while the cloud path parses the whole text before it changes a field. Both send their
 * tanks through AdoptTank, which repairs a record, joins its templates and appends it to the
 * garage, so the garage must be emptied before a full load. LoadProfile ends by setting
 * profileLoaded_, without which SaveGame refuses to write.
 */
#include <algorithm>
#include <optional>
#include <string>

#include "core/Engine.h"
#include "core/LogValue.h"
#include "data/CloudText.h"
#include "data/ConquestTerritories.h"
#include "data/DecimalText.h"
#include "data/ProfileKeys.h"
#include "data/ProfileReader.h"
#include "data/Storage.h"
#include "data/TankReference.h"
#include "data/TankRepair.h"
#include "data/TankText.h"
#include "platform/Prefs.h"
#include "ui/Image.h"

// The profile store's loading side: the preference keys at start, the cloud text on request,
// and the save moments of the application's life.

namespace {

// These begin the warnings below, so the log tells whether a bad value came from the preference
// keys or from the cloud text.
constexpr std::string_view kSaved = ProfileKeys::kSavedSource;
constexpr std::string_view kCloud = ProfileKeys::kCloudSource;

// Joins several lambdas into one callable for std::visit. Pointers to members of different types
// do not convert into each other, so each alternative of a field's member reaches exactly the
// lambda written for its type.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Lets Overloaded{...} deduce its base types from the lambdas, whose types cannot be written out.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Money below 0 is no state the game can reach or show; it is kept at 0.
int32_t SoundMoney(int32_t money, std::string_view source, engine::Log& log) {
    if (money >= 0) return money;
    log.Warning(std::string(source) + " money was " + std::to_string(money) + ", below 0; set to 0");
    return 0;
}

std::string Shown(const std::string& text) {
    return "\"" + engine::LogValue(text) + "\"";
}
// Also serves the bool fields in Fallback: a bool promotes to int before it would convert to
// float, so a premium flag is shown as 0 or 1.
std::string Shown(int32_t value) {
    return std::to_string(value);
}
std::string Shown(float value) {
    return DecimalText::Real(value);
}

// A key of a saved tank is missing or unreadable: its kind's value, else the new-record value.
template <class T>
T Fallback(T Tank::*member, const std::string& key, TankReference& reference, engine::Log& log) {
    // A default-built record, made once, supplies the value when the tank's name matches no kind.
    static const Tank fresh;
    const Tank* kind = reference.get();
    T value = kind ? kind->*member : fresh.*member;
    log.Warning(std::string(kSaved) + " " + engine::LogValue(key) + " is missing or unreadable; using " + Shown(value) +
                (kind ? " from its kind" : ""));
    return value;
}

// One saved garage slot whose name is known to be a tank's.
std::shared_ptr<Tank> ReadTank(const ProfileReader& read, int32_t slot, const std::string& name,
                               TankReference& reference, engine::Log& log) {
    auto tank = std::make_shared<Tank>();
    const std::string digits = std::to_string(slot);
    std::string key;
    for (const auto& field : ProfileKeys::kTankFields) {
        // The key is the field's name followed by the slot number: the name field of slot 7 is
        // read from "name7".
        key.assign(field.key).append(digits);
        std::visit(Overloaded{
                       [&](std::string Tank::*m) {
                           // The caller has already read and checked the name, so this field takes
                           // it as given. It is recognised by its address in the table; reading
                           // the key again could repeat a conversion warning.
                           auto v = &field == &ProfileKeys::kTankFields[ProfileKeys::kNameField]
                                        ? std::optional<std::string>(name)
                                        : read.Text(key);
                           tank.get()->*m = v ? std::move(*v) : Fallback(m, key, reference, log);
                       },
                       [&](int32_t Tank::*m) {
                           auto v = read.Int(key);
                           tank.get()->*m = v ? *v : Fallback(m, key, reference, log);
                       },
                       [&](float Tank::*m) {
                           auto v = read.Real(key);
                           tank.get()->*m = v ? *v : Fallback(m, key, reference, log);
                       },
                       // Only 1 means premium; a missing flag is the kind's.
                       [&](bool Tank::*m) {
                           // A stored 2 therefore reads as not premium, without falling back to
                           // the kind.
                           auto v = read.Int(key);
                           tank.get()->*m = v ? *v == 1 : Fallback(m, key, reference, log);
                       },
                   },
                   field.member);
    }
    // Entry k of every track is read before entry k + 1 of any. Each pass appends one cost to each
    // list, so the entry read as k lands at index k.
    for (int32_t k = 0; k < ProfileKeys::kCostEntries; ++k) {
        for (const auto& track : ProfileKeys::kCostTracks) {
            key = ProfileKeys::CostKey(track, slot, k);
            int32_t cost = 0;
            if (auto v = read.Int(key)) {
                cost = *v;
            } else {
                // A missing entry still has to add a value, or the later costs would move down one
                // level. If entry 2 is missing and the kind's list is 0, 100, 200, 300, 400, the
                // cost becomes 200; if that list holds only two entries, it becomes 0.
                const Tank* kind = reference.get();
                const auto* authored = kind ? (kind->*track.member).get() : nullptr;
                const bool known = authored && static_cast<size_t>(k) < authored->size();
                cost = known ? (*authored)[static_cast<size_t>(k)] : 0;
                log.Warning(std::string(kSaved) + " " + engine::LogValue(key) + " is missing or unreadable; using " +
                            std::to_string(cost) + (known ? " from its kind" : ""));
            }
            (tank.get()->*track.member)->push_back(cost);
        }
    }
    return tank;
}

}  // namespace

// Start calls this before LoadProfile, which may begin a sign-in, so the listener is in place by
// then. Without an account nothing is connected.
void Storage::ConnectCloud() {
    if (CloudSaveService* cloud = cloudSave.get()) {
        cloudLoaded_ = cloud->OnSaveLoadedToString.Connect([this] { _LoadGameFromGoogleCloud(); });
    }
}

void Storage::ApplyMute(bool muted) {
    // Used without a test because Start throws when the link is missing; this must not be called
    // on a store that has not passed that check. The button, however, may be absent.
    shellLink->SetMuted(muted);
    if (engine::Image* button = muteBtn.get()) button->sprite = muted ? gameMuted : gameNotMuted;
}

void Storage::LoadProfile() {
    engine::Log& log = engine().log();
    const ProfileReader read(engine().prefs(), log);
    for (const auto& value : ProfileKeys::kValues) {
        const std::optional<int32_t> stored = read.Int(value.key);
        // A missing or unreadable key takes the table's default. The stored optional is kept
        // beside it because the tutorial case must tell a saved value from a default.
        const int32_t v = stored.value_or(value.loadDefault);
        switch (value.id) {
            case ProfileKeys::Value::LoggedIn:
                playerLoggedToGoogleInLastSession = v != 0;
                // Signs in again only if the last session was signed in, an account slot exists
                // and the user is not signed in already.
                if (CloudSaveService* cloud = cloudSave.get();
                    playerLoggedToGoogleInLastSession && cloud && !cloud->IsUserLoggedIn()) {
                    cloud->LogInToGooglePlayServices();
                }
                break;
            case ProfileKeys::Value::Money:
                PlayerMoney = SoundMoney(v, kSaved, log);
                break;
            case ProfileKeys::Value::Muted:
                ApplyMute(v != 0);
                break;
            case ProfileKeys::Value::Tutorial:
                // Only a saved flag clears it: a fresh profile starts the first-run flow.
                if (stored) Tutorial = *stored != 0;
                break;
        }
    }
    // Only a stored 1 unlocks; a 0 or a missing key leaves the state the catalogue gave the
    // contract.
    for (size_t c = 0; c < SummerLevelStats.size(); ++c) {
        // Loading never locks a contract again.
        if (read.Int(ProfileKeys::ContractKey(c)) == 1) SummerLevelStats[c].unlocked = true;
    }
    records.Read(read, log);
    career.Read(read, log);

    const char* nameKey = ProfileKeys::kTankFields[ProfileKeys::kNameField].key;
    for (int32_t j = 0; j < ProfileKeys::kGarageSlots; ++j) {
        // A missing name and an empty one are treated alike, so a fresh profile stops at slot 0
        // with an empty garage.
        const std::string name = read.Text(ProfileKeys::Key(nameKey, j)).value_or("");
        // The first empty slot ends the garage; later slots may hold keys of a sold tank.
        if (name.empty() || name == ProfileKeys::kNoTank) break;
        TankReference reference(catalogue.get(), name);
        AdoptTank(ReadTank(read, j, name, reference, log), j, kSaved);
    }
    // Comes after the loop because the teams are loaded against the finished garage.
    lastTeams.Load(read, PlayerOwnedTanks, log);
    // Set last, so a save cannot write a half-read profile over the stored one.
    profileLoaded_ = true;
}

void Storage::AdoptTank(std::shared_ptr<Tank> tank, int32_t slot, std::string_view source) {
    engine::Log& log = engine().log();
    TankReference reference(catalogue.get(), tank->name);
    // Repair comes first so that JoinTemplates searches with the repaired record.
    TankRepair::Repair(*tank, slot, reference, source, log);
    // Kept all the same, so the next save writes it back; with no battle template it counts as
    // no tank chosen wherever a team is put together.
    if (!JoinTemplates(*tank)) {
        log.Warning(std::string(source) + " " +
                    ProfileKeys::Key(ProfileKeys::kTankFields[ProfileKeys::kNameField].key, slot) + " \"" +
                    engine::LogValue(tank->name) + "\" names no " + (tank->IsPremium ? "premium " : "") +
                    "catalogue kind; kept without its templates");
    }
    PlayerOwnedTanks.push_back(std::move(tank));
}

void Storage::Deseraializetank(const std::string& tanko) {
    // Parsing fills a separate record, so a refused text leaves nothing behind in the garage.
    auto tank = std::make_shared<Tank>();
    std::string why;
    switch (TankText::Parse(tanko, *tank, why)) {
        case TankText::Read::None:
            return;
        case TankText::Read::Refused:
            engine().log().Error("Tank text refused: \"" + engine::LogValue(tanko) + "\" " + engine::LogValue(why));
            return;
        case TankText::Read::Tank:
            // The current garage size is the index the tank is about to take, so warnings name its
            // place there.
            AdoptTank(std::move(tank), static_cast<int32_t>(PlayerOwnedTanks.size()), kCloud);
            return;
    }
}

void Storage::LoadGameFromGoogleCloud() {
    // The text is not applied here; it arrives through the event that ConnectCloud listens to.
    if (CloudSaveService* cloud = cloudSave.get()) cloud->OpenSave(false);
}

void Storage::_LoadGameFromGoogleCloud() {
    const CloudSaveService* cloud = cloudSave.get();
    // A slot never written reads empty: nothing to apply, nothing to say.
    if (!cloud || cloud->dataReaded.empty()) return;
    engine::Log& log = engine().log();
    std::string why;
    // The contract count goes in because the loop below indexes profile->contracts up to that size
    // without a test of its own.
    std::optional<CloudText::Profile> profile = CloudText::Read(cloud->dataReaded, SummerLevelStats.size(), why);
    if (!profile) {
        log.Error("Cloud save refused: " + engine::LogValue(why));
        return;
    }

    PlayerMoney = SoundMoney(profile->money, kCloud, log);
    ApplyMute(profile->muted != 0);
    Tutorial = profile->tutorial != 0;
    for (size_t c = 0; c < SummerLevelStats.size(); ++c) {
        if (profile->contracts[c] == 1) SummerLevelStats[c].unlocked = true;
    }
    // The cloud garage replaces the present one instead of adding to it.
    PlayerOwnedTanks.clear();
    for (auto& tank : profile->tanks) AdoptTank(std::move(tank), static_cast<int32_t>(PlayerOwnedTanks.size()), kCloud);
    if (ConquestTerritories* map = Territories()) {
        // Loads only as many territories as both sides have: a map of 12 and a text of 10 give 10.
        // A negative count is raised to 0 before the cast, which would otherwise turn it into a
        // huge number.
        const size_t count =
            std::min(static_cast<size_t>(std::max(map->TerritoryCount(), 0)), profile->territories.size());
        for (size_t k = 0; k < count; ++k) map->DeserialzieTerritory(profile->territories[k]);
    } else {
        log.Warning("Cloud save: no conquest map is attached, so its territories were not loaded");
    }
    shellLink->Notify("Game loaded from cloud", 5);
    // Puts the loaded profile into the local preferences; with gsave false the text just received
    // is not uploaded again.
    SaveGame(true, false);
}

void Storage::OnApplicationPause(bool paused) {
    // The flag follows both directions, so Update counts again on return, but only going away
    // saves.
    inBackground_ = paused;
    if (paused && instance == this) SaveGame(false, false);
}

void Storage::OnApplicationQuit() {
    // A duplicate store holds no loaded profile, so only the live one may save.
    if (instance == this) SaveGame(false, false);
}
