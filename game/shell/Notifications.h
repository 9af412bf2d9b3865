#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Component.h"
#include "core/Event.h"
#include "core/Ref.h"
#include "data/SingleInstance.h"
#include "shell/Notification.h"

namespace engine {
class GameObject;
class Template;
struct LogEntry;
}  // namespace engine

// Shows short messages three at a time, and, when switched on, the log's errors, warnings and
// exceptions. Lives for the whole run; the first one made wins.
//
// A notice's time is counted in real seconds, not game seconds, so a battle at double speed does
// not halve it; it stands still while the game is paused (time scale 0: the full-screen view).
class Notifications : public engine::Component, public SingleInstance<Notifications> {
public:
    static constexpr size_t kShownAtOnce = 3;
    static constexpr float kMinimumDuration = 4;
    // A notice closed early stays at least this long on screen, so it never flashes by unread.
    static constexpr float kSeenAtLeast = 1;
    static constexpr engine::Color kRed{1, 0, 0, 1};
    static constexpr engine::Color kYellow{1, 0.92f, 0.016f, 1};
    static constexpr engine::Color kWhite{1, 1, 1, 1};

    // Errors and exceptions; also whether the log is listened to at all.
    bool notifyAboutErrors = false;
    // Warnings, heard only while the log is listened to.
    bool notifyAboutWarnings = false;
    const engine::Template* notificationPrefab = nullptr;
    engine::Ref<engine::GameObject> notificationHolder;

    // Oldest first.
    std::deque<Notification> notifications;
    std::vector<engine::Ref<engine::GameObject>> activeElements;

    // Both give the queued notice's id for Close, or 0 when the call was ignored.
    uint64_t AddNotification(std::string _message, float _duration);
    uint64_t AddNotification(std::string _message, float _duration, engine::Color _color);
    // Ends a notice before its time, once what it waited for is done ("Please wait..."). One on
    // screen goes as soon as it has been there kSeenAtLeast; a queued one is still shown, for that
    // long only. An id that is gone already is no matter.
    void Close(uint64_t id);

    // Errors the game tells the player in its own words (a save that failed, a cloud slot that
    // cannot be used); their log lines are not shown a second time.
    static bool ToldInOwnWords(const engine::LogEntry& entry);

    bool listening() const { return logListener_.connected(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Shown {
        engine::Ref<engine::GameObject> element;
        uint64_t id;
        double shownAt;
        double removeAt;
    };

    void OnLogMessage(const engine::LogEntry& entry);
    void ShowNext();
    void RemoveExpired();

    engine::Connection logListener_;
    std::vector<Shown> shown_;
    // Notice time so far (see the class comment).
    double clock_ = 0;
    uint64_t nextId_ = 1;
};
