#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "data/Catalogue.h"
#include "data/CloudSaveService.h"
#include "data/Storage.h"

namespace fuzz {

// The account's cloud slot as the targets drive it: signed in, reads handed over by hand.
class FuzzCloud : public CloudSaveService {
public:
    bool IsUserLoggedIn() const override { return true; }
    void LogInToGooglePlayServices() override {}
    void OpenSave(bool) override {}
    void Deliver(std::string text) {
        dataReaded = std::move(text);
        OnSaveLoadedToString.Invoke();
    }
};

// One game's profile store for the targets that read into it: an engine on a data folder of its
// own (in memory when the system has /dev/shm, since accepted cloud texts are saved), the real
// catalogue with its templates registered, the store started once. Every log line it writes is
// checked to be one line.
class FuzzWorld {
public:
    static FuzzWorld& Get();

    // What a load may change: the profile's values, the garage (records by identity), the contract
    // flags and the stored preferences.
    struct State {
        int32_t money = 0;
        bool tutorial = false;
        std::vector<const Tank*> garage;
        std::vector<bool> contracts;
        uint64_t stored = 0;
        bool operator==(const State&) const = default;
    };
    State Snapshot() const;

    // Back to a known profile: the stored values cleared, 3500 money, tutorial off, the authored
    // contract flags and a garage of the given catalogue kinds.
    void Reset(const std::vector<std::string>& garage = {});
    // Checks the invariants every loaded profile keeps: money not negative, at most 24 tanks,
    // none twice, each with a name.
    void CheckGarage() const;
    // Checks and forgets the log lines since the last call.
    void CheckLog();

    engine::Engine& engine() { return *engine_; }
    Storage& store() { return *store_; }
    FuzzCloud& cloud() { return *cloud_; }
    const Catalogue& catalogue() const { return *catalogue_; }

private:
    FuzzWorld();

    std::shared_ptr<const Catalogue> catalogue_;
    std::unique_ptr<engine::Engine> engine_;
    Storage* store_ = nullptr;
    FuzzCloud* cloud_ = nullptr;
    std::vector<engine::LogEntry> lines_;
    engine::Connection listener_;
};

}  // namespace fuzz
