/*
 * Builds the play field and the menus once, and then moves games through their cycle by events.
 * PlayButtonPressed leads to a delayed startGame(), which sends Init and Start; the game's end
 * comes back as ShowGameOverMenu, which asks for an ad, sums and saves the scores, and later shows
 * a popup that is due. Events on context.app bring the end of the logo and a suspend of the app.
 * The handlers share their state through flags on the scope, such as isPlaying and isPaused, and
 * keep delayed steps in Task members.
 */
#include "app/SceneGame.h"

#include "online/Online.h"
#include "online/ServerEvents.h"
#include "shell/AdEvents.h"
#include "shell/AppEvents.h"

namespace zumbalo::app {
namespace {

using namespace gameplay;
using shell::AdType;
using shell::ShowAd;

constexpr engine::Color curtainColor = engine::Color::bytes(0, 34, 17);
constexpr auto pauseAdDelay = 100ms;
constexpr auto appOpenAdDelay = 50ms;
constexpr auto popupDelay = 1500ms;

/// For a member that only some launches have, and that must still be made in its turn.
template <typename T, typename... Args>
std::optional<T> makeIf(bool isWanted, Args&... args) {
  // The arguments are taken as lvalue references, so a member that keeps one refers to the scene's
  // own object and not to a copy. The value is built in place inside the optional, so T need be
  // neither copied nor moved.
  if (!isWanted) return std::nullopt;
  return std::optional<T>{std::in_place, args...};
}

}  // namespace

SceneGame::Art::Art(shell::Context& context) {
  for (const auto* sheet : {"game", "anim", "explosion"}) context.sprites.loadSheet(sheet);
  context.charsets.registerAll();
}

SceneGame::SceneGame(shell::Context& services, online::Online& onlineServices)
    : scope(services),
      context(services),
      online(onlineServices),
      curtain(scope.group, context.globals.contentSize(), {.fill = curtainColor}, engine::hidden),
      art(context),
      titleScreen(makeIf<TitleScreen>(!scope.firstPlay, context, scope, online.adsLibrary)),
      hud(context, scope),
      dashboard(context, scope, online),
      tutorial(makeIf<Tutorial>(scope.firstPlay, context, scope, background.fogr, player.group, objects)) {
  background.follow(player.group);
  player.watch(collision);
  curtain.onTouch(engine::swallowTouch);
  // Subscribing after the members are built puts these handlers behind those that the members add
  // in their constructors, which onShowGameOverMenu() relies on. The first Init has to wait for
  // this too, or nothing here would hear it.
  listen();
  if (!scope.firstPlay) context.app.send(shell::PlayMusic{shell::Music::Menu});
  sendInit(scope.mode, true);
}

void SceneGame::listen() {
  listeners += scope.on<Pause>([this](auto& event) { pause(event); });
  listeners += scope.onAny<Resume, Init>([this] { scope.isPaused = false; });
  // A game left from the pause menu is over, so that a suspend in the menus pauses nothing.
  listeners += scope.on<Exit>([this] { scope.isPlaying = false; });
  listeners += scope.on<ToggleMode>([this](auto& event) { scope.mode = event.mode; });
  listeners += scope.on<RetryBtn>([this](auto& event) { retry(event.time); });
  listeners += scope.on<PlayButtonPressed>([this](auto& event) {
    popups.cancel();  // What is still due shows after the next game, not over it.
    context.app.send(shell::PlayMusic{shell::Music::Game});
    starting = context.clock.after(event.delay, [this] { startGame(); });
  });
  listeners += scope.on<ShowGameOverMenu>([this] { onShowGameOverMenu(); });
  listeners += scope.on<RateMeButton>([this] { rateGame(true); });
  listeners += scope.on<CheckUserStats>([this] { checkUserStats(); });

  listeners += context.app.on<shell::LogoHiding>([this] { onLogoHiding(); });
  listeners += context.app.on<shell::LogoHidden>([this] { onLogoHidden(); });
  // Only a running game is paused: startGame() sets isPlaying, and Exit or the game's end clears
  // it. The test of isPaused keeps a suspend in the pause menu from sending a second Pause.
  listeners += context.app.on<shell::ApplicationSuspend>([this] {
    if (scope.isPlaying && !scope.isPaused) scope.send(Pause{});
  });
}

/// A first launch goes straight into the tutorial's game.
void SceneGame::onLogoHiding() {
  if (!context.globals.firstPlay) return;
  context.app.send(shell::PlayMusic{shell::Music::Game});
  sendInit(shell::GameMode::Puzzle);
  scope.send(Start{});
}

// The two logo handlers split on firstPlay, so a first launch gets its game from onLogoHiding()
// and no title here. An enabled house ad returns early, and that launch then asks for no app-open
// ad.
void SceneGame::onLogoHidden() {
  if (context.globals.firstPlay) return;
  if (online.customInterstitial.isEnabled) {
    showHouseAd();
    return;
  }
  showTitle();
  if (context.config().ads.fullscreenAppOpen) {
    adRequest = context.clock.after(appOpenAdDelay,
                                    [this] { context.app.send(ShowAd{.type = AdType::Fullscreen, .force = true}); });
  }
}

/// The title follows it, or comes at once when no image could be had.
void SceneGame::showHouseAd() {
  using Phase = online::CustomInterstitial::Phase;
  const auto listener = [this](Phase phase) {
    if (phase == Phase::Hidden) showTitle();
  };
  const engine::Vec2 centre{context.globals.sW, context.globals.sH};
  if (!online.customInterstitial.animScaleIn({.position = centre, .listener = listener})) showTitle();
}

void SceneGame::showTitle() {
  // A launch straight into a game acts as if the play button had been pressed, so it shares the
  // music and the delayed start with a normal game.
  if (context.globals.loadScene == shell::LoadScene::Game) {
    scope.send(PlayButtonPressed{});
  } else {
    scope.send(ShowTitle{});
  }
}

void SceneGame::sendInit(shell::GameMode mode, bool first) { scope.send(Init{.mode = mode, .first = first}); }

void SceneGame::startGame() {
  // Init goes before Start, and its listener clears isPaused, so a game retried from the pause
  // menu does not begin as a paused one.
  sendInit(scope.mode);
  scope.send(Start{});
  scope.isPlaying = true;
}

// The restart is hidden behind the curtain, which fades in, covers the reset and the new start,
// and fades out again. Each fade takes the full time, so 200 ms makes 400 ms in all. The curtain
// swallows touches, so nothing below it can be pressed meanwhile.
void SceneGame::retry(engine::Millis time) {
  curtain.showAt({.alpha = 0});
  // The curtain was made before the background, the menus and the player, and would otherwise lie
  // beneath them.
  curtain.toFront();
  curtainFade = context.clock.tween(curtain)
                    .to({.alpha = 1}, time)
                    .then([this] {
                      scope.send(Reset{});
                      startGame();
                    })
                    .to({.alpha = 0}, time)
                    .then([this] { curtain.isVisible = false; });
}

void SceneGame::pause(const Pause& event) {
  // Such a pause leaves isPaused alone and asks for no ad, so a suspend during it still sends a
  // Pause of its own.
  if (event.skipMenu || event.special) return;
  scope.isPaused = true;
  adRequest = context.clock.after(pauseAdDelay, [this] { context.app.send(ShowAd{.type = AdType::Fullscreen}); });
}

/// Runs after every other listener: the rings are credited, and the best score and the bars have taken the score.
void SceneGame::onShowGameOverMenu() {
  scope.isPlaying = false;
  context.app.send(shell::HideAds{});
  context.app.send(ShowAd{.type = AdType::Fullscreen});
  // This change is not saved here: addAllScores() writes the record, 1 ms later.
  context.data.user.gameplays += 1;
  rateGame(false);
  summing = context.clock.after(1ms, [this] { addAllScores(); });
  // Pressing play within this delay cancels the popup. The flags on the scope then stay set, and
  // the check after the next game finds them.
  popups = context.clock.after(popupDelay, [this] { checkUserStats(); });
}

void SceneGame::rateGame(bool force) {
  online::RateMe& rateMe = online.rateMe;
  // RateMeButton forces the alert past both tests. After a game it needs a player who has not
  // rated yet, and checkShouldRate() is not even asked once there is a rating.
  if (force || (!rateMe.hasRatedGame() && rateMe.checkShouldRate())) rateMe.showAlert(context.config().rateme);
}

void SceneGame::addAllScores() {
  shell::UserRecord& user = context.data.user;
  // The sums come first, because the saved record and the logged event both take their scores from
  // here.
  user.scores.sumAll();
  context.data.save();

  using Numbers = std::map<std::string, std::int64_t>;
  Numbers scores;
  for (const auto kind : shell::allOf<shell::ScoreKind>) scores.emplace(nameOf(kind), user.scores[kind]);
  context.logEvent("Gameover", {{"userLevel", user.level},
                                {"userExp", user.exp},
                                {"scores", scores},
                                {"rings", user.softCurrency},
                                {"diamonds", user.hardCurrency},
                                {"upgrades", Numbers{user.upgrades.byName().begin(), user.upgrades.byName().end()}},
                                {"fruitsReveal", user.fruitsReveal}});
  if (online.facebook.isLoggedIn) context.app.send(online::SyncScores{});
}

void SceneGame::checkUserStats() {
  // The exchange reads a flag and clears it, so a popup shows once for each time its flag is set.
  // One call shows one popup at most: with both flags set, the level-up goes first and the bonus
  // waits for the next check.
  if (std::exchange(scope.isLevelUp, false)) {
    scope.send(LevelUp{context.data.user.level});
  } else if (std::exchange(scope.isBonusComplete, false)) {
    scope.send(BonusBarComplete{});
  }
}

}  // namespace zumbalo::app
