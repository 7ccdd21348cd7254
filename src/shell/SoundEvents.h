#pragma once

#include "engine/events/Dispatcher.h"

// What anyone may ask of `Sound`, on `app`.
namespace zumbalo::shell {

enum class Sfx { Plop, Jingle, Bounce, Goal, Coin, Click, Powerup, Bang, Buy, Error, Flip, Zap };
enum class Music { Menu, Game };
enum class VolumeTarget { Sfx, Music };

struct PlaySound {
  static constexpr engine::EventId id{"onSoundEvent", "play"};
  Sfx sound;
  double volume = 1;  ///< What the sender would like. Every effect plays at the effects' volume.
};

/// The piece loops until another is asked for.
struct PlayMusic {
  static constexpr engine::EventId id{"onSoundEvent", "play"};
  Music music;
};

struct AdjustVolume {
  static constexpr engine::EventId id{"onSoundEvent", "adjustVolume"};
  VolumeTarget target;
  double value;  ///< 0 to 1.
};

struct PauseMusic {
  static constexpr engine::EventId id{"onSoundEvent", "pause"};
};

struct ResumeMusic {
  static constexpr engine::EventId id{"onSoundEvent", "resume"};
};

}  // namespace zumbalo::shell
