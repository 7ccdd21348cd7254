/*
 * Plays Ogg clips through SDL_mixer: effects are decoded whole and play on numbered channels,
 * while a stream plays as the mixer's one piece of music. load makes a clip with one of the two,
 * and play chooses its path by which one it finds. Later calls reach either kind through
 * forChannel, by channel number alone. Without a device, load gives empty clips, and play returns
 * before it looks inside them.
 */
#include "platform/MixerAudio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/Owned.h"

namespace zumbalo::platform {
namespace {

using engine::Channel;

constexpr int sampleRate = 44100;
constexpr int speakers = 2;
// At 44100 samples a second, one buffer lasts about 23 ms.
constexpr int samplesInBuffer = 1024;

/// Freeing music that is fading waits for the fade to end, and stopping it first does not.
void freeMusic(Mix_Music* music) {
  if (Mix_FadingMusic() == MIX_FADING_OUT) Mix_HaltMusic();
  Mix_FreeMusic(music);
}

/// Has an effect or a stream, or neither where there is no sound device.
struct MixerClip : engine::Clip {
  // Declared before the stream and so destroyed after it, since the stream reads these bytes for
  // as long as it lives.
  std::string file;  ///< What the stream reads from.
  Owned<Mix_Chunk, Mix_FreeChunk> effect;
  Owned<Mix_Music, freeMusic> stream;
};

/// ALSA writes many lines to stderr while it looks for a device that is not there. This drops them.
class MutedStderr {
public:
  MutedStderr() {
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
  }
  MutedStderr(const MutedStderr&) = delete;
  MutedStderr& operator=(const MutedStderr&) = delete;
  ~MutedStderr() {
    ::dup2(original, STDERR_FILENO);
    ::close(original);
  }

private:
  // Initialised before the constructor's body runs, so it holds the real stderr and not /dev/null.
  int original = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

// The muting lasts until both calls have returned, and ends before the constructor logs a failure.
bool openDevice() {
  const MutedStderr muted;
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
         Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, speakers, samplesInBuffer) == 0;
}

// Half volume gives 64 of SDL_mixer's 128; values outside 0 to 1 are clamped first.
int mixerVolume(double volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)); }

bool isEffectChannel(Channel channel) { return channel >= 1 && channel <= MixerAudio::effectChannels; }

std::optional<Channel> freeEffectChannel() {
  for (Channel channel = 1; isEffectChannel(channel); ++channel) {
    if (Mix_Playing(channel) == 0) return channel;
  }
  return std::nullopt;
}

}  // namespace

MixerAudio::MixerAudio(engine::Log& log) : isAudible(openDevice()) {
  if (isAudible) {
    // One more than the effects need, because they count from 1. The mixer's own channel 0 stays
    // unused, as 0 stands for the music here.
    Mix_AllocateChannels(1 + effectChannels);
  } else {
    log.write(std::string{"AUDIO >> no sound device, so the game is silent: "} + SDL_GetError());
  }
}

MixerAudio::~MixerAudio() {
  if (isAudible) Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<engine::Clip> MixerAudio::load(std::string bytes, engine::ClipKind kind) {
  // Checked before the silent case, so a file of the wrong format is refused with or without a
  // device.
  if (!bytes.starts_with("OggS")) return nullptr;
  auto clip = std::make_unique<MixerClip>();
  if (!isAudible) return clip;

  const auto reader = [](const std::string& file) {
    // SDL reads straight from the string and copies nothing, so the string must outlive the
    // reader.
    return SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  };
  if (kind == engine::ClipKind::Effect) {
    // The effect is decoded in full here, so the bytes may go when load returns. The 1 has
    // SDL_mixer free the reader.
    clip->effect.reset(Mix_LoadWAV_RW(reader(bytes), 1));
  } else {
    // The bytes move to the clip before the reader is made, so that it points at where they will
    // stay.
    clip->file = std::move(bytes);
    clip->stream.reset(Mix_LoadMUSType_RW(reader(clip->file), MUS_OGG, 1));
  }
  if (!clip->effect && !clip->stream) return nullptr;
  return clip;
}

std::optional<Channel> MixerAudio::play(const engine::Clip& clip, const engine::PlayOptions& options) {
  // Silence looks like success to the caller: the channel asked for, or else the stream's.
  if (!isAudible) return options.channel.value_or(streamChannel);
  const auto& loaded = static_cast<const MixerClip&>(clip);

  if (loaded.stream) {
    // Otherwise SDL_mixer would wait for a fade-out to end.
    Mix_HaltMusic();
    setVolume(streamChannel, options.volume);
    // Music counts times played and effects count repeats, so 2 loops become 3 plays here.
    // Anything negative plays without end.
    if (Mix_PlayMusic(loaded.stream.get(), options.loops < 0 ? -1 : options.loops + 1) != 0) return std::nullopt;
    return streamChannel;
  }

  // An effect asked to play on channel 0 or 33 gets a free channel instead. With all 32 busy it
  // isn't played.
  const std::optional<Channel> channel =
      options.channel && isEffectChannel(*options.channel) ? options.channel : freeEffectChannel();
  if (!channel) return std::nullopt;
  // Stops what a chosen channel is still playing, before the new volume could be heard on it.
  Mix_HaltChannel(*channel);
  setVolume(*channel, options.volume);
  return Mix_PlayChannel(*channel, loaded.effect.get(), options.loops) >= 0 ? channel : std::nullopt;
}

void MixerAudio::forChannel(Channel channel, const auto& onStream, const auto& onEffect) const {
  if (isAudible && channel == streamChannel) onStream();
  if (isAudible && isEffectChannel(channel)) onEffect(channel);
}

void MixerAudio::setVolume(Channel channel, double volume) {
  const int level = mixerVolume(volume);
  forChannel(
      channel, [=] { Mix_VolumeMusic(level); }, [=](Channel effect) { Mix_Volume(effect, level); });
}

void MixerAudio::fadeOut(Channel channel, engine::Millis time) {
  const int ms = static_cast<int>(time.count());
  // A paused stream would never get to the end of its fade.
  forChannel(
      channel, [=] { Mix_PausedMusic() != 0 ? Mix_HaltMusic() : Mix_FadeOutMusic(ms); },
      [=](Channel effect) { Mix_FadeOutChannel(effect, ms); });
}

void MixerAudio::pause(Channel channel) { forChannel(channel, Mix_PauseMusic, Mix_Pause); }

void MixerAudio::resume(Channel channel) { forChannel(channel, Mix_ResumeMusic, Mix_Resume); }

}  // namespace zumbalo::platform
