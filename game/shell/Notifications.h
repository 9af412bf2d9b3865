#pragma once
#include <deque>
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Component.h"
#include "core/Event.h"
#include "core/Ref.h"
#include "core/Routine.h"
#include "data/SingleInstance.h"
#include "shell/Notification.h"

namespace engine {
class GameObject;
class Template;
struct LogEntry;
}  // namespace engine

// Shows short messages three at a time, and, when switched on, the log's errors, warnings and
// exceptions. Lives for the whole run; the first one made wins.
class Notifications : public engine::Component, public SingleInstance<Notifications> {
public:
    static constexpr size_t kShownAtOnce = 3;
    static constexpr float kMinimumDuration = 4;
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

    void AddNotification(std::string _message, float _duration);
    void AddNotification(std::string _message, float _duration, engine::Color _color);

    bool listening() const { return logListener_.connected(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnLogMessage(const engine::LogEntry& entry);
    engine::Routine RemoveAfter(engine::Ref<engine::GameObject> element, float seconds);

    engine::Connection logListener_;
};
