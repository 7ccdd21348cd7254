/*
 * Carries two requests about the player to the backend, each started by an event. A user-data sync
 * stores the reply through `takeUserData` and reports through `finishSync`, whose
 * `RequestComplete` also comes back to the listener here that shows the error alert. An app
 * request passes its reply on in `AppRequestComplete` and stores nothing.
 */
#include "online/server/UserCalls.h"

#include <nlohmann/json.hpp>

#include "online/FacebookEvents.h"
#include "online/ServerEvents.h"
#include "shell/Context.h"

namespace zumbalo::online {

using nlohmann::json;

UserCalls::UserCalls(shell::Context& services, const BackendClient& client) : context(services), backend(client) {
  listeners += context.app.on<SyncUserData>([this](auto& event) { syncUserData(event.data); });
  listeners += context.app.on<SubmitRequest>([this](auto& event) { submitRequest(event.data); });
  // `target` is not looked at, so a `RequestComplete` with an error brings up the alert whoever
  // sent it.
  listeners += context.app.on<RequestComplete>([this](auto& event) {
    if (!event.error) return;
    context.engine.dialogs.showAlert({.title = "Server Error!", .message = "Please try again later."});
    context.engine.dialogs.setBusy(false);
  });
}

void UserCalls::syncUserData(const json& data) {
  // Without a token the call ends in the log alone: neither `RequestBegan` nor `RequestComplete`
  // is sent.
  if (!data.contains("access_token")) {
    context.log("Server:syncUserData > user data missing!");
    return;
  }
  const std::optional<std::string>& path = context.config().syncUserUrl;
  if (!path) {
    // Listeners get `RequestComplete` here with no `RequestBegan` before it.
    finishSync("the configuration has no syncUserUrl");
    return;
  }

  listeners += backend.post(*path, data, [this](const BackendAnswer& answer) {
    if (answer.result.is_object()) {
      takeUserData(answer.result);
      finishSync(std::nullopt);
    } else {
      finishSync(answer.error.value_or("the result is no object"));
    }
  });
  context.log("Server:syncUserData >> url: {}", backend.urlOf(*path));
  context.app.send(RequestBegan{});
}

void UserCalls::takeUserData(const json& result) {
  // `value` throws on JSON that is not an object, so the caller must check `is_object` first. A
  // missing `user` becomes an empty object and a missing `friends` an empty list.
  const json user = result.value("user", json::object());
  if (user.contains("game_data")) context.data.mergeGameData(user["game_data"]);
  context.data.setSocial({{"user", user}, {"friends", result.value("friends", json::array())}},
                         context.globals.prodMode);
  context.data.save();
}

void UserCalls::finishSync(std::optional<std::string> error) {
  if (error) {
    context.log.force("Server:syncUserData : error >> {}", *error);
  } else {
    context.log("Server:syncUserData : success");
  }
  context.app.send(RequestComplete{.target = "syncUserData", .error = std::move(error)});
}

void UserCalls::submitRequest(const json& data) {
  if (!data.contains("to")) {
    context.log("ERROR: NO REQUEST DATA!");
    return;
  }
  listeners += backend.post("/functions/sendrequest", data, [this](const BackendAnswer& answer) {
    // `isError` ends the request with a log line and no event. An answer with only `error` set is
    // still announced, with the error beside the result.
    if (answer.isError) {
      context.log.force("Server:submitRequest() >> ERROR2");
      return;
    }
    if (answer.error) context.log.force("Server:submitRequest() >> {}", *answer.error);
    context.app.send(AppRequestComplete{.data = answer.result, .error = answer.error});
  });
}

}  // namespace zumbalo::online
