#pragma once

#include <memory>

#include "engine/ports/Plugins.h"
#include "online/Online.h"
#include "shell/Context.h"
#include "shell/Sound.h"

namespace zumbalo::app {

class Debugger;
class Performance;
class SceneGame;
class TrundellLogo;
class VelmoraLogo;

/// The whole app: its start-up, and the gate that holds the game back until the logo and the sync are both done.
/// The members are made in the order in which they must hear the events on `app`.
class App {
public:
  /// Throws std::runtime_error, with one line for the user, when the shipped resources are not fit to start on.
  App(engine::Engine& engine, const engine::Plugins& plugins, const shell::Launch& launch);
  ~App();

  /// Null until the gate has opened.
  SceneGame* scene() { return sceneGame.get(); }

  shell::Context context;

private:
  engine::Listeners listen();
  void onServerResponse();
  void load(bool force = false);
  void loadGame();

  bool isServerDone = false;
  bool isLogoDone = false;
  engine::Listeners listeners = listen();
  std::unique_ptr<VelmoraLogo> velmoraLogo;
  std::unique_ptr<TrundellLogo> trundellLogo;
  online::Online online;
  shell::Sound sound;
  std::unique_ptr<Performance> performance;
  std::unique_ptr<Debugger> debugger;
  std::unique_ptr<SceneGame> sceneGame;
};

}  // namespace zumbalo::app
