#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/ports/Audio.h"
#include "engine/time/Clock.h"
#include "shell/SoundEvents.h"

namespace zumbalo::shell {

class Context;

/// Plays every effect and the music, on request. Nobody calls it: they send the events of SoundEvents.h.
class Sound {
public:
  explicit Sound(Context& context);

private:
  void load(Context& context);
  const engine::Clip* clipNamed(std::string_view name) const;
  void playSound(Sfx sound);
  void playMusic(Music music);
  void startMusic(Music music);
  void adjustVolume(const AdjustVolume& request);

  engine::Audio& audio;
  engine::Clock& clock;
  std::map<std::string, std::unique_ptr<engine::Clip>, std::less<>> clips;
  double sfxVolume;
  double musicVolume;
  std::optional<Music> lastAskedFor;
  std::optional<Music> curMusic;
  std::optional<engine::Channel> musicChannel;
  engine::Task switching;
  engine::Listeners listeners;
};

}  // namespace zumbalo::shell
