/*
 * Checks in which order listeners hear an event, what a dispatch makes of listeners that come or
 * go while it runs, and that a subscription can be cancelled once its dispatcher is gone. Handlers
 * append to one string, so the string is the record of who was called and when.
 */
#include <gmock/gmock.h>

#include "engine/events/Dispatcher.h"

namespace zumbalo::engine {
namespace {

struct Ping {
  static constexpr EventId id{"onTestEvent", "ping"};
  int number = 0;
};

struct Pong {
  static constexpr EventId id{"pong"};
};

struct DispatcherTest : testing::Test {
  EventTrace trace;
  Dispatcher events{trace};
  Listeners listeners;
  std::string heard;
};

TEST_F(DispatcherTest, ANestedEventIsHandledWhollyBeforeTheOuterOneGoesOn) {
  listeners += trace.listen([&](const EventId& id) { heard += "[" + std::string{id.name} + "]"; });
  listeners += events.on<Ping>([&](const Ping& ping) {
    heard += std::to_string(ping.number);
    events.send(Pong{});
  });
  listeners += events.onAny<Ping, Pong>([&] { heard += "b"; });
  listeners += events.on<Pong>([&] { heard += "c"; });
  events.send(Ping{7});
  // Ping's second listener adds the last "b", after Pong has been through its trace, "b" and "c".
  EXPECT_EQ(heard, "[onTestEvent]7[pong]bcb");
}

TEST_F(DispatcherTest, AListenerAddedDuringADispatchMissesItAndOneRemovedIsNotCalled) {
  Subscription second;
  Subscription first = events.on<Ping>([&] {
    first.cancel();
    second = events.on<Ping>([&] { heard += "new "; });
    heard += "first ";
  });
  second = events.on<Ping>([&] { heard += "old "; });
  // The first handler cancels itself and, by assigning to `second`, drops the old listener before
  // its turn.
  events.send(Ping{});
  events.send(Ping{});
  EXPECT_EQ(heard, "first new ");
}

TEST_F(DispatcherTest, ASubscriptionMayOutliveItsDispatcher) {
  Subscription late;
  {
    Dispatcher brief{trace};
    late = brief.on<Ping>([] {});
  }
  late.cancel();
  EXPECT_FALSE(late);
}

}  // namespace
}  // namespace zumbalo::engine
