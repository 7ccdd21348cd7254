#pragma once

#include <list>

#include <curl/curl.h>

#include "engine/ports/Http.h"
#include "platform/Owned.h"

namespace zumbalo::platform {

/// HTTP and HTTPS over libcurl, moved along a little in every poll. Certificates are verified.
class CurlHttp : public engine::Http {
public:
  CurlHttp();
  ~CurlHttp() override;

  engine::Subscription send(engine::HttpRequest request,
                            std::function<void(const engine::HttpResponse&)> onAnswer) override;
  void poll() override;

  /// Waits until every request has its answer or has timed out. The next poll delivers them, in the order sent.
  void finishPending();

private:
  class Transfer;

  void advance();

  Owned<CURLM, curl_multi_cleanup> multi;
  std::list<Transfer> transfers;
};

}  // namespace zumbalo::platform
