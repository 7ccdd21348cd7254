#pragma once

#include <nlohmann/json.hpp>

#include "backend/Shipped.h"
#include "online/Online.h"
#include "platform/standins/Standins.h"
#include "shell/AppEvents.h"
#include "support/Rig.h"

namespace zumbalo::test {

using nlohmann::json;

/// The shipped configuration with a merge patch applied.
inline json configWith(const json& patch) {
  json document = backend::shippedDocument(ZUMBALO_RESOURCES);
  document.merge_patch(patch);
  return document;
}

/// A machine whose shipped configuration is patched, and on which the game has been launched before.
struct Machine : Fakes {
  explicit Machine(const json& patch = json::object()) {
    for (const char* name : {"Data/en-google-v1_11.json", "Data/en-apple-v1_11.json"}) {
      files.resources[name] = configWith(patch).dump();
    }
    const Rig firstLaunch(*this);
    log.lines.clear();
  }

  void answerWith(const json& result) {
    http.respond = [body = json{{"result", result}}.dump()](const auto&) {
      return engine::HttpResponse{.status = 200, .body = body};
    };
  }
  void neverAnswer() {
    http.respond = [](const auto&) { return std::nullopt; };
  }

  /// Whether the text is in the log or in any of the player's files.
  bool reveals(std::string_view secret) const {
    return log.count(secret) > 0 || std::ranges::any_of(files.documents, [secret](const auto& file) {
             return file.second.find(secret) != std::string::npos;
           });
  }
};

/// As much of a GIF file, 200 by 100, as the fake decoder reads.
inline const std::string picture{"GIF89a\xc8\x00\x64\x00", 10};

/// The online services on the stand-ins, with no game around them.
class Services : public Rig {
public:
  explicit Services(Fakes& machine, const shell::Launch& launch = {}) : Rig(machine, wideScreen, launch) {
    context.app.send(shell::AppInit{});
  }

  /// Sends an event on `app`, and runs a frame.
  template <typename Event>
  void send(const Event& event) {
    context.app.send(event);
    step();
  }

  platform::Standins standins{engine};
  online::Online online{context, standins.plugins()};
};

}  // namespace zumbalo::test
