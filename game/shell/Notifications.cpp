/*
 * Queues short messages and shows them as copies of a prefab, a few at a time; they come from
 * direct calls and, when listened to, from the log. Adding only queues. Update does the rest: it
 * advances the notice clock, drops elements that went away, shows one waiting message and removes
 * those whose time is up. activeElements and shown_ follow the same elements and must change
 * together: the first limits how many show, the second holds their times.
 */
#include "shell/Notifications.h"

#include <algorithm>
#include <utility>

#include "core/Engine.h"
#include "core/Log.h"
#include "core/Template.h"
#include "platform/LocalAccount.h"
#include "platform/Prefs.h"
#include "shell/NotificationHolder.h"
#include "ui/Label.h"

uint64_t Notifications::AddNotification(std::string _message, float _duration) {
    return AddNotification(std::move(_message), _duration, kWhite);
}

uint64_t Notifications::AddNotification(std::string _message, float _duration, engine::Color _color) {
    // Ids start at 1, so 0 can mean "ignored" here and is skipped by Close.
    if (_duration <= 0 || _message.empty()) return 0;
    const uint64_t id = nextId_++;
    notifications.push_back(Notification{std::move(_message), std::max(_duration, kMinimumDuration), _color, id});
    return id;
}

void Notifications::Close(uint64_t id) {
    if (id == 0) return;
    for (Notification& queued : notifications) {
        // Goes below kMinimumDuration, which is applied only on adding: a duration of 4 becomes 1.
        if (queued.id == id) queued.duration = std::min(queued.duration, kSeenAtLeast);
    }
    for (Shown& s : shown_) {
        // Shown at 10 and due at 14, a notice closed at 10.4 is due at 11, and one closed at 12 is
        // due at 12. The outer min keeps a close from prolonging a notice.
        if (s.id == id) s.removeAt = std::min(s.removeAt, std::max(clock_, s.shownAt + kSeenAtLeast));
    }
}

bool Notifications::ToldInOwnWords(const engine::LogEntry& entry) {
    const auto startsWith = [&](const char* prefix) { return entry.text.rfind(prefix, 0) == 0; };
    return entry.type == engine::LogType::Error &&
           (startsWith(engine::Prefs::kSaveFailedLog) || startsWith(engine::LocalAccount::kLogPrefix));
}

void Notifications::Awake() {
    engine().DontDestroyOnLoad(&gameObject());
    // The service already living keeps its queue and elements; this copy goes.
    ClaimInstance();
}

void Notifications::OnEnable() {
    // Without the connected test, a second enable while still subscribed would replace a live
    // connection.
    if (notifyAboutErrors && !logListener_.connected()) {
        logListener_ = engine().log().Subscribe([this](const engine::LogEntry& entry) { OnLogMessage(entry); });
    }
}

void Notifications::OnDisable() {
    // Under the same switch that decided whether OnEnable listened.
    if (notifyAboutErrors) logListener_.Disconnect();
}

void Notifications::OnDestroy() {
    // Done whatever notifyAboutErrors says by now, because the listener captures this and must not
    // outlive it.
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
            if (!notifyAboutErrors || ToldInOwnWords(entry)) return;
            AddNotification("Error: " + entry.text, 10, kRed);
            break;
        case engine::LogType::Assert:
        case engine::LogType::Log:
            break;
    }
}

void Notifications::Update() {
    const engine::Time& time = engine().time();
    // Capped like game time, so one long frame (a scene loading) does not eat the notices.
    if (time.timeScale() > 0) clock_ += std::min(time.unscaledDeltaTime(), time.maximumDeltaTime());
    // An element removed by anything else (its scene went) frees its place too.
    std::erase_if(activeElements, [](const engine::Ref<engine::GameObject>& e) { return !e || e->destroyRequested(); });
    std::erase_if(shown_, [](const Shown& s) { return !s.element || s.element->destroyRequested(); });
    // Runs before RemoveExpired, so a place freed by expiry is filled on a later update. At most
    // one notice appears per update.
    ShowNext();
    RemoveExpired();
}

void Notifications::ShowNext() {
    if (notifications.empty() || activeElements.size() >= kShownAtOnce) return;
    engine::GameObject* holder = notificationHolder.get();
    // Returns before the pop, so messages wait in the queue until there is a prefab and a holder.
    if (!notificationPrefab || !holder) return;

    Notification next = std::move(notifications.front());
    notifications.pop_front();
    engine::GameObject& element = engine().Instantiate(*notificationPrefab, holder);
    if (auto* text = element.GetComponentInChildren<NotificationHolder>(true)) text->fullText = next.message;
    if (engine::Transform* child = element.transform().Find("Text")) {
        if (auto* label = child->gameObject().GetComponent<engine::Label>()) label->color = next.color;
    }
    activeElements.emplace_back(element);
    // Time runs from showing, not from queuing: shown at clock 20 with duration 4, it is due at
    // 24.
    shown_.push_back(Shown{engine::Ref<engine::GameObject>(element), next.id, clock_, clock_ + next.duration});
}

void Notifications::RemoveExpired() {
    for (const Shown& s : shown_) {
        if (clock_ < s.removeAt) continue;
        if (s.element) engine().Destroy(s.element.get());
        std::erase(activeElements, s.element);
    }
    // A second pass with the same test, since erasing from shown_ inside the loop above would
    // invalidate its iterators.
    std::erase_if(shown_, [this](const Shown& s) { return clock_ >= s.removeAt; });
}
