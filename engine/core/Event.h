/*
 * Lets code subscribe to an event and be detached automatically. Connect stores the handler under
 * an id and returns a Connection whose closure removes that id; Invoke calls the handlers in the
 * order they were attached. Nothing here locks, so threads sharing an event must take turns.
 */
#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Detaches its listener when it goes away; components keep one per event they listen to.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> detach) : detach_(std::move(detach)) {}
    // A moved-from std::function has no guaranteed state, so it is emptied by hand; otherwise both
    // objects might detach.
    Connection(Connection&& o) noexcept : detach_(std::move(o.detach_)) { o.detach_ = nullptr; }
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            Disconnect();
            detach_ = std::move(o.detach_);
            o.detach_ = nullptr;
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }
    void Disconnect() {
        if (detach_) {
            // Emptied before the call, so a Disconnect reached from within it does nothing.
            auto d = std::move(detach_);
            detach_ = nullptr;
            d();
        }
    }
    bool connected() const { return static_cast<bool>(detach_); }

private:
    std::function<void()> detach_;
};

// A multicast event without return values. Listeners may attach or detach while it is raised.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { *alive_ = false; }

    [[nodiscard]] Connection Connect(Handler h) {
        int id = nextId_++;
        handlers_.push_back({id, std::make_shared<Handler>(std::move(h))});
        // Held weakly, so a Connection may outlive its event and then detaches nothing.
        std::weak_ptr<bool> alive = alive_;
        return Connection([this, id, alive] {
            if (auto a = alive.lock(); a && *a) Remove(id);
        });
    }

    void Invoke(Args... args) {
        // The copy keeps a handler alive while it detaches itself. Listeners removed during the
        // round are skipped; those added wait for the next Invoke.
        auto snapshot = handlers_;
        for (auto& entry : snapshot) {
            bool stillThere =
                std::any_of(handlers_.begin(), handlers_.end(), [&](const Entry& e) { return e.id == entry.id; });
            if (stillThere) (*entry.handler)(args...);
        }
    }

    size_t listenerCount() const { return handlers_.size(); }

private:
    struct Entry {
        int id;
        std::shared_ptr<Handler> handler;
    };
    void Remove(int id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    std::vector<Entry> handlers_;
    int nextId_ = 1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
