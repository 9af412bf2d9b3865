/*
 * Checks that event listeners can be detached at awkward moments, during a raise or after the
 * event is gone, and that log subscribers receive complete entries.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/Event.h"
#include "core/Log.h"

using namespace engine;

TEST(EventTest, ListenersDetachWithTheirConnectionEvenDuringRaise) {
    Event<int> changed;
    int a = 0, b = 0;
    Connection ca = changed.Connect([&](int v) { a += v; });
    Connection cb;
    cb = changed.Connect([&](int v) {
        b += v;
        ca.Disconnect();  // removing another listener mid-raise skips it safely
    });
    changed.Invoke(1);
    changed.Invoke(1);
    EXPECT_EQ(b, 2);
    // Leaves the order of listeners open: a is 1 if its listener ran before it was removed and 0
    // if not. A 2 would mean it was still called in the second raise.
    EXPECT_LE(a, 1);
    cb.Disconnect();
    changed.Invoke(5);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(changed.listenerCount(), 0u);
}

TEST(EventTest, ConnectionOutlivingItsEventIsHarmless) {
    Connection c;
    {
        // The event dies at the end of this block while c still refers to it.
        Event<> e;
        c = e.Connect([] {});
    }
    c.Disconnect();
    SUCCEED();
}

TEST(LogTest, SubscribersGetTypeTextAndStackForErrors) {
    Log log;
    log.SetEchoToStderr(false);
    std::vector<LogEntry> got;
    auto sub = log.Subscribe([&](const LogEntry& e) { got.push_back(e); });
    log.Info("plain");
    log.Error("broken");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].type, LogType::Log);
    EXPECT_TRUE(got[0].stackTrace.empty());
    EXPECT_EQ(got[1].text, "broken");
    EXPECT_FALSE(got[1].stackTrace.empty());
}
