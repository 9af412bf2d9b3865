#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Component.h"
#include "core/Event.h"
#include "core/Ref.h"
#include "data/CareerRecord.h"
#include "data/CloudSaveService.h"
#include "data/ConquestLink.h"
#include "data/Contract.h"
#include "data/Perk.h"
#include "data/PlayerRecords.h"
#include "data/PrefabTank.h"
#include "data/ShellLink.h"
#include "data/SiegeEnemy.h"
#include "data/SingleInstance.h"
#include "data/StatBounds.h"
#include "data/StatTable.h"
#include "data/Tank.h"
#include "data/TeamMemory.h"
#include "platform/WriteFault.h"

class Catalogue;
class ConquestManager;
class ConquestTerritories;

namespace engine {
class Image;
class TemplateRegistry;
}  // namespace engine

// The player's profile for the whole run, the catalogue lists, the battle hand-off and the stat
// bounds (hpmax, hpmin, ... from StatBounds). The first store made wins; a copy made when the
// menu scene loads again removes itself.
class Storage : public engine::Component, public StatBounds, public SingleInstance<Storage> {
public:
    engine::Ref<engine::Image> muteBtn;
    std::string gameMuted;     // sprite shown on muteBtn while sound is muted
    std::string gameNotMuted;  // sprite shown while sound is on

    bool Tutorial = true;
    bool SecondPhaseTut = false;
    bool garagetut = false;

    // Battle hand-off: contract Level 1..30, -1/-2/-3 for the siege difficulties, 0 for none.
    int32_t actualelevel = 0;
    // The destroy earnings; the settlement adds the contract reward itself (BattleSettlement).
    int32_t earned = 0;
    int32_t destroyed = 0;
    bool win = false;
    // A battle has been settled this run.
    bool BFB = false;
    // The contract Level whose preparation the menu scene opens on when it starts after a battle
    // (the end panel's NEXT CONTRACT); 0 for none. Cleared when the menu opens it.
    int32_t nextContract = 0;

    TankList PremiumTanks;
    // Battle hand-off; the battle takes records from the end. Emptied by settlement.
    TankList EnemyTanks;
    TankList PlayerTanks;

    int32_t PlayerMoney = 2000;
    // The garage, in garage order.
    TankList PlayerOwnedTanks;
    // The last contract team and the last siege team, saved in keys of their own.
    TeamMemory lastTeams;

    std::vector<Contract> SummerLevelStats;
    // Siege bests and the last contract's win, in keys of their own; settled with each battle.
    PlayerRecords records;
    // The career's counts (battles, money, garage, conquest, play time), in keys of their own.
    CareerRecord career;
    std::vector<SiegeEnemy> siegeEnemies;
    std::vector<PrefabTank> Prefabs;
    std::vector<Perk> PassivePerks;
    std::vector<Perk> ActivePerks;

    engine::Ref<ConquestManager> CQMNG;
    // The conquest map owner above the store; set by the scene before the store starts.
    engine::Ref<ConquestLink> conquestLink;
    // The account's cloud slot; set by the scene before the store starts. Empty: no account.
    engine::Ref<CloudSaveService> cloudSave;
    // The sound switch and the notices; set by the scene before the store starts.
    engine::Ref<ShellLink> shellLink;

    bool playerLoggedToGoogleInLastSession = false;

    // The loaded catalogue the lists were filled from; the kinds' template stats come from it.
    std::shared_ptr<const Catalogue> catalogue;

    // Fills the catalogue lists with fresh records, templates resolved through the registry
    // (a name the registry lacks stays empty). Scene data, done before the store wakes.
    void LoadCatalogue(std::shared_ptr<const Catalogue> source, const engine::TemplateRegistry& templates);

    // Marks the store to survive scene loads, or removes a duplicate.
    void Awake() override;
    // Screen awake, stat bounds, conquest map, then the profile. A store without its conquest or
    // shell link refuses to start (std::logic_error).
    void Start() override;
    // Counts the play time: real seconds while the game is in front.
    void Update() override;
    // Clears instance when the live store goes.
    void OnDestroy() override;

    // Widens the stat bounds with one kind's template stats (a TankScript or TemplateStats).
    template <class Stats>
    void SetMaxMIn(const Stats& t) {
        StatTable::ForEach<Stats>(
            [&](const auto& stat) { Widen(t.*stat.spelled, this->*stat.boundMax, this->*stat.boundMin); });
    }

    // Re-attaches the store to the menu scene loaded now: finds its conquest map owner and loads it.
    void ReloadStorage();
    // True when the device reports the network reachable by mobile data or local network.
    bool CheckInternetConnection() const;

    // Settles the finished battle: earnings, first-win contract reward, next level unlocked.
    void EndBattle(bool _doublerewad, int32_t premiumbonus);
    void EndBattle(bool _doublerewad) { EndBattle(_doublerewad, 0); }

    // Adds the first three premium catalogue records (themselves, not copies) unless owned.
    void AddStarterPremiumTanks();

    // Changing the profile. Code outside game/data reads the fields above and changes money, the
    // garage and the battle hand-off only through these (StorageOps.cpp); money always stops at
    // the 32-bit limits.

    // Takes amount from the money when the money covers it; otherwise (or for a negative
    // amount) takes nothing and gives false.
    bool Spend(int32_t amount);
    // Adds amount to the money.
    void Earn(int32_t amount);
    // Appends a tank record to the garage.
    void AddTank(std::shared_ptr<Tank> tank);
    // Takes this very record out of the garage; an equal copy is another tank. False when the
    // garage does not hold it.
    bool RemoveTank(const Tank* tank);
    // The shop's purchase: takes the price and adds the tank, counted as bought. False (and
    // nothing done) when the money does not cover it.
    bool BuyTank(std::shared_ptr<Tank> tank, int32_t price);
    // The garage's sale: takes this very record out and pays the price, counted as sold. False
    // (and nothing done) when the garage does not hold it.
    bool SellTank(const Tank* tank, int32_t price);
    // Leaves the garage empty (the first-run flow's fresh start).
    void EmptyGarage();

    // Hands a battle its teams and level: a contract (1..30) and its enemies, or a siege
    // (-1..-3) with none, as the pool provides them.
    void StartBattle(TankList team, TankList enemies, int32_t level);
    // Hands a siege its team and difficulty (-1..-3); the siege draws its enemies from the pool,
    // so EnemyTanks is left alone.
    void StartSiege(TankList team, int32_t difficulty);
    // Hands the tutorial battle its team; it brings its own enemies and has no level.
    void StartTutorialBattle(TankList team);
    // The next record a team fields: the last of its hand-off list, taken out of it. Empty when
    // none is left.
    std::shared_ptr<Tank> TakeBattleTank(bool player);
    // The battle's count as the director keeps it: no kills yet, one more kill and its destroy
    // reward, the battle won; and the tutorial's count dropped, as it is never settled.
    void ClearKills();
    void CountKill(int32_t rewardForDestroy);
    void WinBattle();
    void DropBattleCount();

    // The first-run flow is over (finished or cancelled): Tutorial false.
    void FinishFirstRun();
    // Back in the first-run flow, for a tutorial battle set up without the menus.
    void ReopenFirstRun();

    // Gives a tank rebuilt from saved text the templates of its catalogue entry, by name
    // ignoring case; premium tanks look in PremiumTanks, others in Prefabs. No match leaves them
    // empty and gives false.
    bool JoinTemplates(Tank& tank) const;

    // Saving and loading the profile (StorageSave.cpp, StorageLoad.cpp).

    // Reads the profile from the preferences store: sign-in flag, money, mute, tutorial,
    // contracts, then the garage up to its first empty slot. Bad stored values are repaired
    // with a warning naming the key.
    void LoadProfile();
    // Writes the profile's keys (WriteProfileKeys), puts the preferences file on disk, and when
    // gsave is set and the account is signed in uploads the cloud text, with the conquest map
    // when conq is set. Refused (with a warning) before the profile was loaded, which would
    // write an empty garage over the saved one.
    void SaveGame(bool conq, bool gsave);
    // The profile's keys into the preferences store, in their order; nothing reaches disk.
    void WriteProfileKeys();
    // The tank text of owned tank _i, or "none" past the garage.
    std::string SerializeTank(int32_t _i) const;
    // Appends the tank of a tank text to the garage; "none" adds nothing, and so does a text
    // that does not parse (with an error naming the part).
    void Deseraializetank(const std::string& tanko);
    // Builds the cloud text, checks it and hands it to the account's cloud slot.
    void SaveGameToGoogleCloud(bool cqssave);
    // Asks the cloud slot for its text; _LoadGameFromGoogleCloud applies it when it arrives.
    void LoadGameFromGoogleCloud();
    // Applies the cloud slot's dataReaded, checked whole first: a bad text changes nothing.
    void _LoadGameFromGoogleCloud();

    // What the player is told when a save did not reach the disk: the reason, and that the next
    // save moment tries again.
    static std::string SaveFailedNotice(engine::WriteFault fault);
    static constexpr float kSaveFailedSeconds = 10;

    // Going to the background saves the profile locally; the play time stands until it is back.
    void OnApplicationPause(bool paused) override;
    // So does quitting.
    void OnApplicationQuit() override;

private:
    // Listens to the cloud slot's loaded text (Start).
    void ConnectCloud();
    // Listens to the preferences store's failed saves (Start), and tells the player of each.
    void ConnectSaves();
    void TellSaveFailed(engine::WriteFault fault);
    ConquestTerritories* Territories() const;
    // A tank rebuilt from saved data: repaired, joined to its templates, added to the garage.
    void AdoptTank(std::shared_ptr<Tank> tank, int32_t slot, std::string_view source);
    void ApplyMute(bool muted);

    engine::Connection cloudLoaded_;
    engine::Connection saveFailed_;
    // The last failed-save notice and when it was given (unscaled seconds): the same one is not
    // given again while it is still on screen.
    std::string lastSaveFailedNotice_;
    double lastSaveFailedAt_ = 0;
    // Set once LoadProfile has run: only then does a save keep the player's garage.
    bool profileLoaded_ = false;
    // Between going to the background and coming back: no play time is counted.
    bool inBackground_ = false;

    template <class T>
    static void Widen(T value, T& max, T& min) {
        if (value > max) max = value;
        if (value < min) min = value;
    }
};
