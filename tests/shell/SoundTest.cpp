/*
 * Sends music, volume and effect requests to a Sound and reads from the fake sound card what was
 * played, faded and set. Sound works for as long as the object lives, so each test keeps one in
 * scope while it sends. Music stays on one channel and changes after a fade; a switch turned off
 * mutes it without ending it.
 */
#include <gmock/gmock.h>

#include "shell/Sound.h"
#include "support/Rig.h"

namespace zumbalo::shell {
namespace {

using testing::ElementsAre;

/// Each sound file holds its own name, so that the fake sound card tells what was played.
struct SoundTest : testing::Test {
  SoundTest() {
    rig.fakes.audio.isRecording = true;
    for (const std::string name : {"click", "music-menu", "music-game"}) {
      rig.fakes.files.resources["Sounds/" + name + ".ogg"] = name;
    }
  }
  std::vector<std::string> played() const {
    std::vector<std::string> names;
    for (const auto& each : rig.fakes.audio.played) names.push_back(each.bytes);
    return names;
  }

  test::Rig rig;
  engine::Dispatcher& app = rig.context.app;
};

TEST_F(SoundTest, TheShippedTableHoldsEveryEffect) {
  const Sound sound{rig.context};
  // Relies on Zap being the last effect and on the values running on from 0.
  for (int i = 0; i <= static_cast<int>(Sfx::Zap); ++i) rig.context.play(static_cast<Sfx>(i));
  EXPECT_EQ(played().size(), 12);
}

TEST_F(SoundTest, MusicSwitchesOnOneChannelAfterAFadeAndNeverRestarts) {
  const Sound sound{rig.context};
  app.send(PlayMusic{Music::Menu});
  app.send(PlayMusic{Music::Menu});
  app.send(PlayMusic{Music::Game});
  app.send(PlayMusic{Music::Game});
  // Four requests give a single fade, as asking again for the current piece does nothing.
  EXPECT_THAT(rig.fakes.audio.fades, ElementsAre(245ms));
  // After sixteen steps the fade still holds the next piece back; one more starts it.
  rig.step(16);
  EXPECT_THAT(played(), ElementsAre("music-menu"));
  rig.step();
  EXPECT_THAT(played(), ElementsAre("music-menu", "music-game"));
  EXPECT_EQ(rig.fakes.audio.played.back().options.channel, 0);
  EXPECT_EQ(rig.fakes.audio.played.back().options.loops, -1);
}

TEST_F(SoundTest, MusicThatIsSwitchedOffRunsOnSilently) {
  const Sound sound{rig.context};
  app.send(PlayMusic{Music::Menu});
  app.send(AdjustVolume{VolumeTarget::Music, 0});
  EXPECT_EQ(rig.fakes.audio.volumes[0], 0);
  // A piece asked for during silence does not start later: sixty steps after the volume returns,
  // the menu music is still the only one played.
  app.send(PlayMusic{Music::Game});
  app.send(AdjustVolume{VolumeTarget::Music, 1});
  rig.step(60);
  EXPECT_THAT(played(), ElementsAre("music-menu"));
  EXPECT_EQ(rig.fakes.audio.volumes[0], 1);
}

TEST_F(SoundTest, StoredSwitchesHoldFromTheStartAndMusicOnStartsThePieceLastAskedFor) {
  // The stored switches are set before Sound is built, so it has to honour them without any volume
  // message.
  rig.context.data.user.sfx = false;
  rig.context.data.user.music = false;
  const Sound sound{rig.context};
  rig.context.play(Sfx::Click);
  app.send(PlayMusic{Music::Menu});
  app.send(PlayMusic{Music::Game});
  EXPECT_TRUE(played().empty());
  // Of the two pieces asked for, only the later one starts. The click made while effects were off
  // is not made up for.
  app.send(AdjustVolume{VolumeTarget::Music, 1});
  app.send(AdjustVolume{VolumeTarget::Sfx, 1});
  rig.context.play(Sfx::Click);
  EXPECT_THAT(played(), ElementsAre("music-game", "click"));
}

TEST_F(SoundTest, ABrokenTableMakesASilentGame) {
  // The table is in turn unreadable, not a list, and a list whose entries are no map, lack a file
  // name or have a number for a name.
  for (const char* table : {"", "7", R"([3, {"name": "click"}, {"name": 1, "filename": "../x"}])"}) {
    rig.fakes.files.resources["Data/sound.json"] = table;
    const Sound sound{rig.context};
    rig.context.play(Sfx::Click);
    app.send(PlayMusic{Music::Menu});
    // Pausing must also work when no music ever started.
    app.send(PauseMusic{});
    EXPECT_TRUE(played().empty()) << table;
  }
}

}  // namespace
}  // namespace zumbalo::shell
