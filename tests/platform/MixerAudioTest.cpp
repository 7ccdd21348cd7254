/*
 * Plays real clips through MixerAudio and asks SDL_mixer itself what came of it. SDL picks its
 * audio driver from the environment when audio is opened, so each test sets the variable before it
 * constructs MixerAudio. One test uses the dummy driver, which needs no sound card, and the other
 * a driver that does not exist.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "platform/MixerAudio.h"
#include "support/Fakes.h"

namespace zumbalo::platform {
namespace {

using engine::ClipKind;

struct Mixer : testing::Test {
  std::string sound(const std::string& name) const {
    return machine.files.read(engine::Folder::Resources, "Sounds/" + name, engine::Files::defaultMaxBytes).bytes;
  }

  test::Fakes machine;
};

TEST_F(Mixer, AStreamIsOneMoreChannelAndAFadeHoldsNothingUp) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  MixerAudio audio{machine.log};
  const auto music = audio.load(sound("music-menu.ogg"), ClipKind::Stream);
  const auto click = audio.load(sound("click.ogg"), ClipKind::Effect);
  ASSERT_TRUE(music && click);
  // The right first bytes are not enough: a clip that cannot be decoded gives null.
  EXPECT_EQ(audio.load("OggS and no more", ClipKind::Effect), nullptr);

  const engine::Channel channel = audio.play(*music, {.loops = -1, .volume = 0.5}).value();
  // Endless loops keep the channels busy, so the next effect finds none free.
  for (int i = 0; i < MixerAudio::effectChannels; ++i) EXPECT_NE(audio.play(*click, {.loops = -1}).value(), channel);
  EXPECT_EQ(audio.play(*click, {}), std::nullopt);
  // A volume of -1 only asks SDL_mixer for the current one.
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

  audio.pause(channel);
  EXPECT_TRUE(Mix_PausedMusic());
  audio.resume(channel);
  audio.fadeOut(channel, 1h);
  EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_OUT);
  // SDL_mixer makes new music wait for a running fade-out, here an hour, unless the old music is
  // halted first.
  audio.play(*music, {.channel = channel});
  EXPECT_EQ(Mix_FadingMusic(), MIX_NO_FADING);
  // This fade is still running when audio is destroyed, which must not wait for it either.
  audio.fadeOut(channel, 1h);
}

TEST_F(Mixer, WithoutADeviceItSaysSoOnceAndGoesOnInSilence) {
  setenv("SDL_AUDIODRIVER", "absent", 1);
  MixerAudio audio{machine.log};
  const auto music = audio.load(sound("music-menu.ogg"), ClipKind::Stream);
  ASSERT_TRUE(music);
  // Even without a device play() has to hand out a channel, or value() would throw.
  audio.fadeOut(audio.play(*music, {}).value(), 1s);
  EXPECT_EQ(machine.log.lines.size(), 1);
}

}  // namespace
}  // namespace zumbalo::platform
