#pragma once

#include "engine/SeededRandom.h"
#include "platform/CurlHttp.h"
#include "platform/DiskFiles.h"
#include "platform/LinkSharing.h"
#include "platform/MixerAudio.h"
#include "platform/SecretKeyring.h"
#include "platform/StderrLog.h"
#include "platform/SystemBrowser.h"
#include "platform/SystemClock.h"
#include "platform/Window.h"
#include "platform/graphics/TrueTypeFonts.h"

namespace zumbalo::platform {

/// The window and every port, as a player's machine has them.
struct Machine {
  /// Throws std::runtime_error, with one line for the player, when there is no display or there are no resources.
  Machine(const Folders& folders, int width, int height, WindowMode mode);

  engine::Ports ports();

  SystemClock wallClock;
  StderrLog log;
  DiskFiles files;
  SecretKeyring keyring{log};  ///< Early, so that it has answered by the time it is asked.
  Window window;
  engine::Screen screen;
  GlTextures textures{Upload::AtOnce};
  TrueTypeFonts fonts{files, textures, screen.scale};
  MixerAudio audio{log};
  CurlHttp http;
  SystemBrowser browser{log};
  LinkSharing sharing{browser};
  engine::SeededRandom random;
};

}  // namespace zumbalo::platform
