/*
 * Starts the app and holds the game scene back until the server's response and the logo's end have
 * both been heard, or a launch or a development build goes past that gate. Both events end in
 * load(), which builds the scene in production and opens the development menu elsewhere; that
 * menu's DebuggerStart then leads to loadGame(). GameLoaded goes out as soon as the scene exists.
 */
#include "app/App.h"

#include "app/SceneGame.h"
#include "app/debug/Debugger.h"
#include "app/debug/Performance.h"
#include "app/logos/TrundellLogo.h"
#include "app/logos/VelmoraLogo.h"
#include "shell/AppEvents.h"

namespace zumbalo::app {

App::App(engine::Engine& engine, const engine::Plugins& plugins, const shell::Launch& launch)
    : context(engine, launch),
      velmoraLogo(launch.loadScene ? nullptr : std::make_unique<VelmoraLogo>(context)),
      trundellLogo(launch.loadScene ? nullptr : std::make_unique<TrundellLogo>(context)),
      online(context, plugins),
      sound(context),
      performance(context.globals.prodMode ? nullptr : std::make_unique<Performance>(context)) {
  // Whoever asks for a scene gets it on a first launch too, and the tutorial only by asking for that as well.
  if (launch.loadScene) context.globals.firstPlay = launch.firstPlay;

  // The logos start on AppInit and subscribe in their constructors, so it goes out only once every
  // member exists. Sent earlier, it would be missed and the gate would wait for a LogoShown that
  // never comes.
  context.app.send(shell::AppInit{});
  if (launch.loadScene) load(true);
}

App::~App() = default;

engine::Listeners App::listen() {
  engine::Listeners gate;
  gate += context.app.on<shell::ServerResponse>([this] { onServerResponse(); });
  gate += context.app.on<shell::LogoShown>([this] {
    isLogoDone = true;
    load();
  });
  gate += context.app.on<shell::DebuggerStart>([this] { loadGame(); });
  return gate;
}

void App::onServerResponse() {
  online.start();
  isServerDone = true;

  shell::Globals& globals = context.globals;
  globals.fontChoice = context.data.startConfig().font.regular;
  globals.fontChoiceBold = context.data.startConfig().font.bold;
  context.log.force("APP >> font: {}, bold: {}", globals.fontChoice, globals.fontChoiceBold);
  load();
}

void App::load(bool force) {
  shell::Globals& globals = context.globals;
  context.log.force("App:load(force={}, server={}, logo={}", force, isServerDone, isLogoDone);
  // The two events may come in either order: with the server done and the logo not, this stays
  // shut, and the later LogoShown opens it. In production skipServerCheck has no effect here.
  const bool isOpen = force || (isServerDone && isLogoDone) || (!globals.prodMode && globals.skipServerCheck);
  if (!isOpen) return;

  context.log("APP >> the gate is open");
  globals.socialMenu = !context.data.startConfig().disableSocial;
  if (globals.prodMode) {
    loadGame();
  } else if (!debugger) {
    debugger = std::make_unique<Debugger>(context);
  }
}

void App::loadGame() {
  // load() can pass the gate more than once, and a repeated call must not replace a running scene.
  if (sceneGame) return;
  online.start();  // A launch that goes past the gate has not waited for the sync.
  sceneGame = std::make_unique<SceneGame>(context, online);
  context.log("APP >> the game scene is built");
  context.app.send(shell::GameLoaded{});
  if (!context.globals.loadScene) return;

  // There is no logo to say these.
  if (context.globals.firstPlay) context.app.send(shell::LogoHiding{});
  context.app.send(shell::LogoHidden{});
}

}  // namespace zumbalo::app
