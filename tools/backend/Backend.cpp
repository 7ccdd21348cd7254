/*
 * Answers the game's calls on the loopback address from one HTTP server. The constructor reads the
 * images, binds the port, settles the configuration and only then starts the listening thread, so
 * handlers find everything in place. A POST passes through callFunction, which checks keys, body,
 * path and login in that order before it reaches the players; a GET only looks up an image.
 * Handlers run on the server's threads: what they share is either fixed after construction or,
 * like the players, guarded by a mutex.
 */
#include "backend/Backend.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>
#include <httplib.h>

#include "backend/Shipped.h"
#include "shell/Json.h"

namespace zumbalo::backend {
namespace {

using nlohmann::json;

constexpr const char* loopback = "127.0.0.1";

enum Status { Ok = 200, BadRequest = 400, Unauthorized = 401, NotFound = 404 };

/// Returns the origin that it is bound to.
std::string bind(httplib::Server& server, int port) {
  // The library's own options would let a second backend share the port unnoticed.
  server.set_socket_options([](socket_t socket) {
    // Allows a restart on a port whose old connections are still winding down.
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  // Brings both calls to one form: the port that was bound, or a negative number on failure. For 0
  // this is where the real port becomes known.
  const int bound = port == 0 ? server.bind_to_any_port(loopback) : server.bind_to_port(loopback, port) ? port : -1;
  if (bound < 0) throw std::runtime_error(fmt::format("Cannot listen on port {}: is it in use?", port));
  return fmt::format("http://{}:{}", loopback, bound);
}

/// A result, or for any other status an error.
void answer(httplib::Response& response, Status status, const json& content) {
  response.status = status;
  response.set_content(shell::encodeJson({{status == Ok ? "result" : "error", content}}), "application/json");
}

// The check comes first because indexing a const object by an absent key is undefined. A value
// that is no object contains nothing, so it gives null too.
json memberOf(const json& object, const char* key) { return object.contains(key) ? object[key] : json{}; }

}  // namespace

Backend::Backend(const Options& options)
    : images(readImages(options.resources)),
      server(std::make_unique<httplib::Server>()),
      address(bind(*server, options.port)),
      settings(shippedDocument(options.resources)),
      document(options.document ? *options.document : sampleDocument(settings, address)) {
  // Replaces whole top-level members: a "parse" in the document drops the shipped environments,
  // while keys that it lacks keep their shipped values.
  settings.update(document);

  server->set_payload_max_length(shell::maxDocumentBytes);
  server->set_keep_alive_max_count(1);  // An idle connection would hold up the end.
  // One handler takes the POST paths and picks by the configured ones; a path too long for the
  // pattern gets the library's own 404.
  server->Post("/.{0,200}", [this](const auto& request, auto& response) { callFunction(request, response); });
  server->Get(std::string{imagesPath} + "(.{1,200})",
              [this](const auto& request, auto& response) { serveImage(request, response); });

  listening = std::thread([this] { server->listen_after_bind(); });
  // Until it runs, it could not be stopped.
  while (!server->is_running()) std::this_thread::yield();
}

Backend::~Backend() {
  // Ends listen_after_bind so that the join can return. Both happen before any member is
  // destroyed, as running handlers still use them.
  server->stop();
  listening.join();
}

void Backend::callFunction(const httplib::Request& request, httplib::Response& response) {
  if (!hasKeys(request)) return answer(response, Unauthorized, "unauthorized");
  // Text that does not parse becomes null and so fails the same test as an array or a number.
  const json body = shell::parseJson(request.body).value_or(json{});
  if (!body.is_object()) return answer(response, BadRequest, "the body is no JSON object");

  // Needs no login and no lock, since the document never changes after construction.
  if (isPathOf("syncUrl", request)) return answer(response, Ok, document);
  if (request.path == "/functions/sendrequest") {
    if (!body.contains("to")) return answer(response, BadRequest, "no recipient");
    return answer(response, Ok, {{"to", body["to"]}});
  }

  const bool isScores = isPathOf("scoresUrl", request);
  // Comes before the login check, so an unknown path gives 404 with or without a token.
  if (!isScores && !isPathOf("syncUserUrl", request)) return answer(response, NotFound, "no such function");
  const json token = memberOf(body, "access_token");
  if (!token.is_string() || token.get<std::string>().empty()) return answer(response, Unauthorized, "no login");

  // Held until the answer is written; Players has no lock of its own.
  const std::scoped_lock lock(playersInUse);
  answer(response, Ok,
         isScores ? players.syncScores(token, memberOf(body, "scores"))
                  : players.syncUser(token, memberOf(body, "game_data")));
}

/// A request only ever picks among the images that were read at start; it names no file.
void Backend::serveImage(const httplib::Request& request, httplib::Response& response) const {
  const auto found = images.find(request.matches[1]);
  if (found == images.end()) return answer(response, NotFound, "no such image");
  response.set_content(found->second, "image/png");
}

bool Backend::hasKeys(const httplib::Request& request) const {
  const json environments = memberOf(settings, "parse");
  // Both keys have to match within the same environment. A key that is absent reads as null and
  // equals no header, and without any environments nobody gets in.
  return std::any_of(environments.begin(), environments.end(), [&request](const json& keys) {
    return memberOf(keys, "appId") == request.get_header_value("X-Parse-Application-Id") &&
           memberOf(keys, "apiKey") == request.get_header_value("X-Parse-REST-API-Key");
  });
}

bool Backend::isPathOf(const char* key, const httplib::Request& request) const {
  // Compares the path alone, so the setting has to be a path without a host; an absent one is null
  // and matches nothing.
  return memberOf(settings, key) == request.path;
}

}  // namespace zumbalo::backend
