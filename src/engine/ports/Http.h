#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "engine/events/Subscription.h"
#include "engine/time/Millis.h"

namespace zumbalo::engine {

struct HttpRequest {
  std::string url;  ///< http or https; anything else fails.
  std::map<std::string, std::string> headers;
  std::optional<std::string> body;  ///< A POST with one, a GET without.
  Millis timeout = std::chrono::seconds{30};
  std::size_t maxBytes = 8 << 20;  ///< A longer answer is an error.
};

struct HttpResponse {
  bool isError = false;  ///< No whole answer came: no connection, a time-out, a bad certificate, too many bytes.
  std::string error;     ///< What went wrong, in words that are safe to log.
  int status = 0;
  std::string body;
};

/// The network.
class Http {
public:
  virtual ~Http() = default;

  /// Calls `onAnswer` once, from a later `poll`, unless the subscription is cancelled first.
  virtual Subscription send(HttpRequest request, std::function<void(const HttpResponse&)> onAnswer) = 0;

  /// Delivers the answers that are in. The engine calls it once a step.
  virtual void poll() = 0;
};

}  // namespace zumbalo::engine
