#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/time/Millis.h"

namespace zumbalo::engine {

/// A loaded effect or piece of music.
class Clip {
public:
  virtual ~Clip() = default;
};

enum class ClipKind {
  Effect,  ///< Decoded whole; many can play at once.
  Stream,  ///< Decoded as it plays; one plays at a time.
};

using Channel = int;

struct PlayOptions {
  int loops = 0;                   ///< How often it repeats; -1 is for ever.
  std::optional<Channel> channel;  ///< Replaces what plays there. Unset: any free channel.
  double volume = 1;               ///< 0 to 1.
};

/// The sound card.
class Audio {
public:
  virtual ~Audio() = default;

  /// Takes the bytes of an Ogg file, and gives null for anything else.
  virtual std::unique_ptr<Clip> load(std::string bytes, ClipKind kind) = 0;

  /// Plays a clip from its start. Gives the channel, or nothing when none is free.
  virtual std::optional<Channel> play(const Clip& clip, const PlayOptions& options) = 0;

  virtual void setVolume(Channel channel, double volume) = 0;
  /// Fades the channel to silence and then stops it. Never waits.
  virtual void fadeOut(Channel channel, Millis time) = 0;
  virtual void pause(Channel channel) = 0;
  virtual void resume(Channel channel) = 0;
};

}  // namespace zumbalo::engine
