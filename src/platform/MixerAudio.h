#pragma once

#include "engine/ports/Audio.h"
#include "engine/ports/Log.h"

namespace zumbalo::platform {

/// Sound through SDL_mixer. Without a sound device it says so once, and then plays everything in silence.
class MixerAudio : public engine::Audio {
public:
  /// Where streams play. Effects take the channels after it.
  static constexpr engine::Channel streamChannel = 0;
  static constexpr int effectChannels = 32;

  explicit MixerAudio(engine::Log& log);
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;
  ~MixerAudio() override;

  std::unique_ptr<engine::Clip> load(std::string bytes, engine::ClipKind kind) override;
  std::optional<engine::Channel> play(const engine::Clip& clip, const engine::PlayOptions& options) override;
  void setVolume(engine::Channel channel, double volume) override;
  void fadeOut(engine::Channel channel, engine::Millis time) override;
  void pause(engine::Channel channel) override;
  void resume(engine::Channel channel) override;

private:
  /// Calls `onStream()` or `onEffect(channel)`, or neither where there is no such channel to be heard.
  void forChannel(engine::Channel channel, const auto& onStream, const auto& onEffect) const;

  bool isAudible = false;
};

}  // namespace zumbalo::platform
