#include "shell/Notifications.h"

#include <algorithm>
#include <utility>

#include "core/Engine.h"
#include "core/Log.h"
#include "core/Template.h"
#include "shell/NotificationHolder.h"
#include "ui/Label.h"

void Notifications::AddNotification(std::string _message, float _duration) {
    AddNotification(std::move(_message), _duration, kWhite);
}

void Notifications::AddNotification(std::string _message, float _duration, engine::Color _color) {
    if (_duration <= 0 || _message.empty()) return;
    notifications.push_back(Notification{std::move(_message), std::max(_duration, kMinimumDuration), _color});
}

void Notifications::Awake() {
    engine().DontDestroyOnLoad(&gameObject());
    // The service already living keeps its queue and elements; this copy goes.
    ClaimInstance();
}

void Notifications::OnEnable() {
    if (notifyAboutErrors && !logListener_.connected()) {
        logListener_ = engine().log().Subscribe([this](const engine::LogEntry& entry) { OnLogMessage(entry); });
    }
}

void Notifications::OnDisable() {
    // Under the same switch that decided whether OnEnable listened.
    if (notifyAboutErrors) logListener_.Disconnect();
}

void Notifications::OnDestroy() {
    logListener_.Disconnect();
    ReleaseInstance();
}

void Notifications::OnLogMessage(const engine::LogEntry& entry) {
    switch (entry.type) {
        case engine::LogType::Exception:
            if (!notifyAboutErrors) return;
            AddNotification("Error msg: " + entry.text, 20, kRed);
            AddNotification("Error in: " + entry.stackTrace, 20, kRed);
            break;
        case engine::LogType::Warning:
            if (!notifyAboutWarnings) return;
            AddNotification("Warning msg: " + entry.text, 20, kYellow);
            AddNotification("Warning in: " + entry.stackTrace, 20, kYellow);
            break;
        case engine::LogType::Error:
            if (!notifyAboutErrors) return;
            AddNotification("Error: " + entry.text, 10, kRed);
            break;
        case engine::LogType::Assert:
        case engine::LogType::Log:
            break;
    }
}

void Notifications::Update() {
    // An element removed by anything else (its scene went) frees its place too.
    std::erase_if(activeElements, [](const engine::Ref<engine::GameObject>& e) { return !e || e->destroyRequested(); });
    if (notifications.empty() || activeElements.size() >= kShownAtOnce) return;
    engine::GameObject* holder = notificationHolder.get();
    if (!notificationPrefab || !holder) return;

    Notification next = std::move(notifications.front());
    notifications.pop_front();
    engine::GameObject& element = engine().Instantiate(*notificationPrefab, holder);
    if (auto* text = element.GetComponentInChildren<NotificationHolder>(true)) text->fullText = next.message;
    if (engine::Transform* child = element.transform().Find("Text")) {
        if (auto* label = child->gameObject().GetComponent<engine::Label>()) label->color = next.color;
    }
    activeElements.emplace_back(element);
    StartCoroutine(RemoveAfter(engine::Ref<engine::GameObject>(element), next.duration));
}

engine::Routine Notifications::RemoveAfter(engine::Ref<engine::GameObject> element, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (element) engine().Destroy(element.get());
    std::erase(activeElements, element);
}
