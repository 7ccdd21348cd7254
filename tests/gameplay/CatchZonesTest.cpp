#include <gtest/gtest.h>

#include "gameplay/CatchZones.h"

namespace zumbalo::gameplay {
namespace {

using Type = Contact::Type;

/// The ape in the middle of the branch, the crate's front edge at 200 and the bottom of a 320 high screen.
constexpr CatchZones zones{.player = {0, 80}, .crateLine = 200, .crateY = 100, .bottom = 160 + 50};

struct Case {
  engine::Vec2 place;
  std::optional<Type> forObject;
  std::optional<Type> forRing;
};

// Every edge is a strict or an inclusive bound, and each side of it is here.
TEST(CatchZonesTest, EachZoneEndsExactlyAtItsEdge) {
  for (const Case& each : std::initializer_list<Case>{
           {{0, 210}, Type::OffScreen, Type::OffScreen},
           {{-150, 209.9}, Type::Ground, Type::Ground},
           {{50, 100}, Type::Ground, Type::Player},    // The ground comes before the bush; a ring is still collected.
           {{50, 100.1}, Type::Ground, std::nullopt},  // A ring under the bush falls through.
           {{50, 99.9}, Type::Player, Type::Player},
           {{50, 40}, Type::Player, Type::Player},
           {{50, 39.9}, std::nullopt, std::nullopt},
           {{-5, 60}, std::nullopt, std::nullopt},
           {{-4.9, 60}, Type::Player, Type::Player},
           {{79.9, 60}, Type::Player, Type::Player},
           {{80, 60}, std::nullopt, std::nullopt},
           {{80, 100}, Type::Ground, Type::Ground},
           {{200.1, 75}, Type::Goal, std::nullopt},  // Rings know no crate.
           {{200, 75}, std::nullopt, std::nullopt},
           {{200.1, 50}, std::nullopt, std::nullopt},
           {{200.1, 50.1}, Type::Goal, std::nullopt},
           {{200.1, 100}, Type::Ground, Type::Ground},
       }) {
    SCOPED_TRACE(testing::Message() << each.place.x << ", " << each.place.y);
    EXPECT_EQ(zones.forObject(each.place), each.forObject);
    EXPECT_EQ(zones.forRing(each.place), each.forRing);
  }
}

TEST(CatchZonesTest, ABigBushWidensTheBounceButNotTheCollection) {
  CatchZones big = zones;
  big.bush = CatchZones::bigBush;
  EXPECT_EQ(big.forObject({-14.9, 60}), Type::Player);
  EXPECT_EQ(big.forObject({99.9, 60}), Type::Player);
  EXPECT_EQ(big.forObject({100, 60}), std::nullopt);
  EXPECT_EQ(big.forRing({90, 60}), std::nullopt);
  EXPECT_EQ(big.forRing({90, 100}), Type::Ground);
}

}  // namespace
}  // namespace zumbalo::gameplay
