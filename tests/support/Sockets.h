#pragma once

#include "platform/CurlHttp.h"

namespace zumbalo::test {

/// A `FakeHttp::respond` that asks the real network, and waits for its answer.
inline engine::HttpResponse overSockets(const engine::HttpRequest& request) {
  platform::CurlHttp http;
  engine::HttpResponse response;
  const auto waiting = http.send(request, [&response](const engine::HttpResponse& answer) { response = answer; });
  http.finishPending();
  http.poll();
  return response;
}

}  // namespace zumbalo::test
