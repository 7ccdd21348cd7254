/*
 * Posts the player's stored best scores to the backend and merges the reply into the user record
 * and the social data. A run goes from an event through `syncScores` to the reply in `onAnswer`.
 * It ends in `SyncComplete`, `ServerError` or `LoginRequired`, unless a logout drops the request
 * first.
 */
#include "online/server/ScoresSync.h"

#include <nlohmann/json.hpp>

#include "online/FacebookEvents.h"
#include "online/ServerEvents.h"
#include "shell/Context.h"

namespace zumbalo::online {

using shell::ScoreKind;

ScoresSync::ScoresSync(shell::Context& services, const BackendClient& client) : context(services), backend(client) {
  listeners += context.app.on<SyncScores>([this] { syncScores(); });
  listeners += context.app.on<FacebookConnected>([this] {
    context.app.send(LoggedIn{});
    syncScores();
  });
  // An answer that came after the logout would bring the friends back.
  listeners += context.app.on<DisconnectFacebook>([this] { requests.clear(); });
}

void ScoresSync::syncScores() {
  const shell::UserRecord& user = context.data.user;
  if (user.auth.accessToken.empty()) {
    context.log("Server:postScore > user data missing!");
    context.app.send(LoginRequired{});
    return;
  }
  const std::optional<std::string>& path = context.config().scoresUrl;
  if (!path) {
    fail("the configuration has no scoresUrl");
    return;
  }

  nlohmann::json body{{"access_token", user.auth.accessToken}};
  for (const ScoreKind kind : shell::allOf<ScoreKind>) {
    body["scores"][std::string{nameOf(kind)}] = static_cast<std::int64_t>(user.scores[kind]);
  }
  // `sent` is a copy of the scores as they left, so that `onAnswer` can tell whether a best has
  // changed while the request was under way.
  requests +=
      backend.post(*path, body, [this, sent = user.scores](const BackendAnswer& answer) { onAnswer(answer, sent); });
}

void ScoresSync::onAnswer(const BackendAnswer& answer, const shell::Scores& sent) {
  if (!answer.result.is_object()) {
    fail(answer.error.value_or("the result is no object"));
    return;
  }

  shell::Data& data = context.data;
  data.setSocial(answer.result);
  if (data.social && data.social->login) {
    for (const ScoreKind kind : shell::allOf<ScoreKind>) {
      // With 100 sent and 100 still stored, a reply of 80 lowers the best to 80. If the player has
      // reached 120 in the meantime, 80 is ignored, but 150 would be taken. A score the reply
      // lacks leaves the stored one alone.
      const std::optional<shell::Amount>& theirs = data.social->login->scores[kind];
      if (!theirs) continue;
      shell::Amount& best = data.user.scores[kind];
      // The backend's word holds, except against a best that was set after the request had left.
      if (best <= sent[kind] || *theirs > best) best = *theirs;
    }
  }
  context.app.send(SyncComplete{});
}

void ScoresSync::fail(std::string error) {
  context.log.force("SERVER >> the scores sync failed: {}", error);
  context.app.send(ServerError{std::move(error)});
}

}  // namespace zumbalo::online
