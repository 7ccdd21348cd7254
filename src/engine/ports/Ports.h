#pragma once

#include "engine/ports/Audio.h"
#include "engine/ports/Browser.h"
#include "engine/ports/Device.h"
#include "engine/ports/Files.h"
#include "engine/ports/Fonts.h"
#include "engine/ports/Http.h"
#include "engine/ports/Keyring.h"
#include "engine/ports/Log.h"
#include "engine/ports/Random.h"
#include "engine/ports/Sharing.h"
#include "engine/ports/Textures.h"
#include "engine/ports/WallClock.h"

namespace zumbalo::engine {

/// All that lies outside the process. Whoever makes the engine owns these, and keeps them for longer.
struct Ports {
  Log& log;
  Files& files;
  Textures& textures;
  Fonts& fonts;
  Audio& audio;
  Http& http;
  Keyring& keyring;
  Browser& browser;
  Sharing& sharing;
  WallClock& wallClock;
  Random& random;
  Device device;
};

}  // namespace zumbalo::engine
