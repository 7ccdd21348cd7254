/*
 * Posts the configuration sync on construction and holds the start-up back until both its answer
 * and `LogoShown` have come, in either order. Whichever is second runs `appVersionCheck`, which
 * ends the start with an alert or the update screen, or passes to `customAdCheck`. That path ends
 * in a single `ServerResponse`, once no interstitial is still downloading.
 */
#include "online/server/Server.h"

#include <nlohmann/json.hpp>

#include "online/house/CustomInterstitial.h"
#include "shell/AppEvents.h"
#include "shell/Context.h"
#include "shell/Json.h"

namespace zumbalo::online {
namespace {

using nlohmann::json;

constexpr auto syncTimeout = 7000ms;

}  // namespace

Server::Server(shell::Context& services, const BackendClient& backend, CustomInterstitial& houseAds)
    : context(services), customInterstitial(houseAds) {
  // Skipped, the sync sends nothing and never answers, in development too: the gate then opens without it.
  const bool isSkipped = context.globals.skipServerCheck;
  if (!isSkipped && context.globals.env == shell::Env::Development) {
    // This takes the same path as a failed sync. The logo can't have been reported yet, so the
    // call only sets `resRecieved`, and the version check waits for `LogoShown`.
    requestCallback({.isError = false, .status = 500, .error = "no sync in development", .result = json{}});
  } else if (!isSkipped) {
    const std::string& path = context.config().syncUrl;
    context.log("SERVER >> requesting: {}", backend.urlOf(path));
    listeners += backend.post(
        path, syncBody(), [this](const BackendAnswer& answer) { requestCallback(answer); }, syncTimeout);
  }
  listeners += context.app.on<shell::LogoShown>([this] {
    // The exchange makes a repeated `LogoShown` harmless: the check runs for the first one only,
    // and only if the sync has answered.
    if (!std::exchange(logoShown, true) && resRecieved) appVersionCheck();
  });
}

json Server::syncBody() const {
  const shell::Globals& globals = context.globals;
  json body{{"appVersionString", globals.versionString}, {"lang", globals.lang}, {"market", globals.market}};
  if (const std::optional<shell::ServerVersion>& version = context.config().serverVersion) {
    // A version marked as a number goes out as one: the text 12 becomes the JSON number 12, and
    // text that doesn't parse becomes 0. Otherwise it stays a string.
    body["serverVersion"] = version->isNumber ? shell::parseJson(version->text).value_or(0) : json(version->text);
  }
  if (globals.theme) body["theme"] = *globals.theme;
  if (globals.buildExt) body["ext"] = *globals.buildExt;
  return body;
}

void Server::requestCallback(const BackendAnswer& answer) {
  context.log("Server:requestCallback >> status: {}, error: {}", answer.status, answer.isError);
  if (answer.error) {
    context.log.force("SERVER >> the sync failed: {}", *answer.error);
  } else if (context.data.replaceServer(answer.result)) {
    // Read after `replaceServer`, so the log names the version that is now in force.
    const std::optional<shell::ServerVersion>& version = context.config().serverVersion;
    context.log("Server:requestCallback >> data updated {} to version {}", context.data.configName(),
                version ? version->text : "none");
  }
  // Set after a failure too: the start then goes on with the configuration already held.
  resRecieved = true;
  if (logoShown) appVersionCheck();
}

void Server::appVersionCheck() {
  const shell::StartNotice& notice = context.data.notice();
  // The alert shows whether or not the notice stops the start; the branches below only decide what
  // follows it.
  if (notice.appOpenAlert.isActive) alert.show(notice.appOpenAlert);

  if (!notice.stopsStart()) {
    customAdCheck();
  } else if (notice.appOpenAlert.isActive) {
    context.app.send(shell::EndUpdate{});
  } else {
    context.log("Server:appVersionCheck >> app update required! v{}", context.globals.version);
    updateScreen.emplace(context, notice);
    context.app.send(shell::AppUpdateRequired{});
  }
}

void Server::customAdCheck() {
  if (!context.globals.firstPlay) {
    context.log("SERVER >> Loading Custom Intersitials...");
    for (const shell::ImageEntry& entry : context.config().ads.customInterstitial) {
      if (!entry.isActive) continue;
      listeners += customInterstitial.download(entry, [this](bool, const std::string&) { respondWhenFetched(); });
    }
  }
  // Covers the cases with nothing to wait for: a first play, or no active entry. With downloads
  // still running it returns, and their callbacks call again, whether they succeeded or not.
  respondWhenFetched();
}

void Server::respondWhenFetched() {
  // The order of the two tests matters: `hasResponded` must not be set while a download is
  // running, or the last callback would find it set and never send the answer.
  if (customInterstitial.isDownloading() || std::exchange(hasResponded, true)) return;
  context.app.send(shell::ServerResponse{});
}

}  // namespace zumbalo::online
