#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/ports/Http.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::online {

/// How a call to the backend ended. It lasts as long as the callback that is given it.
struct BackendAnswer {
  bool isError;  ///< Nothing came at all.
  int status;
  std::optional<std::string> error;  ///< Set unless the answer is good. It never quotes the body.
  const nlohmann::json& result;      ///< Null unless the answer is good.
};

/// Calls the backend's functions, with the keys of the configuration that was in use at start.
class BackendClient {
public:
  explicit BackendClient(shell::Context& services);

  /// A good answer has the status 200 and is a JSON object with a `result` and no `error`.
  /// Every `access_token` is taken out of the result, since results end up in files.
  engine::Subscription post(std::string_view path, const nlohmann::json& body,
                            std::function<void(const BackendAnswer&)> onAnswer,
                            std::optional<engine::Millis> timeout = {}) const;
  std::string urlOf(std::string_view path) const;

private:
  shell::Context& context;
  std::map<std::string, std::string> headers;
};

}  // namespace zumbalo::online
