/*
 * Posts JSON to the backend and turns the reply into one answer. `takeResult` checks the reply
 * from the outside in: transport, status, JSON, error, result. The first check that fails gives
 * the reason, and the result then stays null.
 */
#include "online/server/BackendClient.h"

#include <nlohmann/json.hpp>

#include "shell/Context.h"
#include "shell/Json.h"

namespace zumbalo::online {
namespace {

using nlohmann::json;

constexpr int statusOk = 200;

// Walks down through arrays and objects. The key is erased before the loop, so the members are not
// changed while they are visited.
void dropTokens(json& value) {
  if (!value.is_structured()) return;
  if (value.is_object()) value.erase("access_token");
  for (json& member : value) dropTokens(member);
}

bool isSet(const json& body, const char* key) {
  // An `error` of null or false counts as none, while 0 or an empty string counts as set.
  // `contains` is false for a body that is no object, so a bare array ends as having no result.
  return body.contains(key) && !body[key].is_null() && body[key] != false;
}

/// Tells why there is no result, if there is none.
std::optional<std::string> takeResult(const engine::HttpResponse& response, json& result) {
  if (response.isError) return response.error;
  if (response.status != statusOk) return fmt::format("status {}", response.status);
  std::optional<json> body = shell::parseJson(response.body);
  if (!body) return "the answer is not usable JSON";
  if (isSet(*body, "error")) return "the backend reported an error";
  if (!isSet(*body, "result")) return "the answer has no result";
  result = std::move(body->at("result"));
  dropTokens(result);
  return std::nullopt;
}

}  // namespace

// The headers are built once, so a configuration that arrives later does not change the keys,
// whereas `urlOf` reads the host anew at each call.
BackendClient::BackendClient(shell::Context& services) : context(services) {
  const shell::BackendKeys& keys = context.config().parse.keysFor(context.globals.env);
  headers = {{"X-Parse-Application-Id", keys.appId},
             {"X-Parse-REST-API-Key", keys.apiKey},
             {"Content-Type", "application/json"}};
}

engine::Subscription BackendClient::post(std::string_view path, const json& body,
                                         std::function<void(const BackendAnswer&)> onAnswer,
                                         std::optional<engine::Millis> timeout) const {
  engine::HttpRequest request{
      .url = urlOf(path), .headers = headers, .body = shell::encodeJson(body), .maxBytes = shell::maxDocumentBytes};
  // Without a timeout the request keeps its own default.
  if (timeout) request.timeout = *timeout;
  return context.engine.ports.http.send(std::move(request),
                                        [onAnswer = std::move(onAnswer)](const engine::HttpResponse& response) {
                                          json result;
                                          std::optional<std::string> error = takeResult(response, result);
                                          // Called for failures too, so `onAnswer` must not be
                                          // empty. `result` is a local that the answer refers to;
                                          // a callback has to copy what it wants to keep.
                                          onAnswer({response.isError, response.status, std::move(error), result});
                                        });
}

// Host and path are joined as they are, so one of them has to bring the slash.
std::string BackendClient::urlOf(std::string_view path) const { return context.config().host + std::string{path}; }

}  // namespace zumbalo::online
