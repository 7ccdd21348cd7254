/*
 * Runs HTTP requests side by side on one libcurl multi handle, without threads of its own. `send`
 * starts a `Transfer`, `advance` moves the transfers on and marks the finished ones, and `poll`
 * hands their answers to the listeners. Requests make progress only while `poll` or
 * `finishPending` is called. A transfer whose listener is no longer live is dropped at the next
 * `advance`.
 */
#include "platform/CurlHttp.h"

#include <algorithm>

namespace zumbalo::platform {
namespace {

constexpr long mostRedirects = 5;
constexpr int longestNapMs = 100;
constexpr const char* webSchemes = "http,https";

using Listener = engine::Slot<const engine::HttpResponse&>;

bool hasControlCharacter(std::string_view text) {
  // Taken as unsigned, since with a signed `char` the bytes of UTF-8 text from 0x80 up would be
  // negative and count as control characters.
  return std::ranges::any_of(text, [](unsigned char character) { return character < ' '; });
}

/// Why a request can't be sent, or null. A line break in a header would let its value write headers of its own.
const char* objectionTo(const engine::HttpRequest& request) {
  const auto startsWith = [&](std::string_view scheme) {
    return curl_strnequal(request.url.c_str(), scheme.data(), scheme.size()) != 0;
  };
  if (hasControlCharacter(request.url) || !(startsWith("http://") || startsWith("https://"))) {
    return "not an http or https address";
  }
  for (const auto& [name, value] : request.headers) {
    if (hasControlCharacter(name) || hasControlCharacter(value)) return "a header holds a control character";
  }
  return nullptr;
}

}  // namespace

/// One request, from its start until its answer is delivered.
class CurlHttp::Transfer {
public:
  Transfer(CURLM* owner, engine::HttpRequest wanted, std::shared_ptr<Listener> onAnswer)
      : listener(std::move(onAnswer)), multi(owner), request(std::move(wanted)) {
    // A refused request is only marked as done. Its listener hears of it at the next `poll`, like
    // that of any other, and never from within `send`.
    if (const char* objection = objectionTo(request)) {
      fail(objection);
      return;
    }
    configure();
    if (curl_multi_add_handle(multi, easy.get()) != CURLM_OK) fail("the request could not be started");
  }
  // libcurl holds this object's address, for `receive` and for `advance`, so it must not move. The
  // list that holds the transfers moves them by splicing, which keeps their addresses.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  // The handle must leave the multi handle before the members are destroyed, `easy` among them.
  ~Transfer() { curl_multi_remove_handle(multi, easy.get()); }

  void finish(CURLcode result) {
    if (result != CURLE_OK) {
      // libcurl's fuller messages may quote the address, and with it a token.
      fail(result == CURLE_WRITE_ERROR ? "the answer is too long" : curl_easy_strerror(result));
      return;
    }
    // `curl_easy_getinfo` writes a `long` through an untyped pointer, so an `int` can't be passed
    // directly. A 404 also gets this far: for libcurl, a complete answer is a success whatever its
    // status.
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    isDone = true;
  }

  std::shared_ptr<Listener> listener;
  engine::HttpResponse response;
  bool isDone = false;

private:
  static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // Returning less than `count` makes libcurl stop with `CURLE_WRITE_ERROR`, which `finish`
    // reports as too long. With a limit of 1000 and 900 bytes held, a piece of 100 still fits and
    // one of 101 does not.
    if (transfer.response.body.size() + count > transfer.request.maxBytes) return 0;
    transfer.response.body.append(bytes, count);
    return count;
  }

  void fail(const char* reason) {
    // Replaces the whole response, so part of a body never reaches the listener.
    response = {.isError = true, .error = reason};
    isDone = true;
  }

  // `curl_slist_append` returns the head of the list, which is new for the first line, so
  // ownership is released to it and taken back.
  void addHeader(const std::string& line) { headers.reset(curl_slist_append(headers.release(), line.c_str())); }

  // `curl_easy_setopt` takes untyped arguments, so each value must already have the type its
  // option expects: hence `0L`, `1L` and the casts. The timeout is at least 1 ms, because 0 tells
  // libcurl to wait without limit.
  void configure() {
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); };
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, webSchemes);
    set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("http:") ? webSchemes : "https");
    // Only a plain download follows a redirect: headers and bodies carry keys that are not for another host.
    set(CURLOPT_FOLLOWLOCATION, request.body || !request.headers.empty() ? 0L : 1L);
    set(CURLOPT_MAXREDIRS, mostRedirects);
    set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeout.count())));
    set(CURLOPT_NOSIGNAL, 1L);
    // Giving up a request then never waits for a slow name server.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_WRITEFUNCTION, &receive);
    set(CURLOPT_WRITEDATA, this);
    // libcurl does not copy these bytes, so they must stay in `request` until the transfer ends.
    // The explicit size lets a body contain null bytes.
    if (request.body) {
      set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
      set(CURLOPT_POSTFIELDS, request.body->data());
      // An empty value removes the header that libcurl may add to a larger post, which would make
      // it wait for the server's go-ahead before sending the body.
      addHeader("Expect:");
    }
    for (const auto& [name, value] : request.headers) addHeader(std::string{name}.append(": ").append(value));
    set(CURLOPT_HTTPHEADER, headers.get());
  }

  CURLM* multi;
  engine::HttpRequest request;
  // Declared before `easy` and so destroyed after it: the handle still points to this list and to
  // the strings in `request`.
  Owned<curl_slist, curl_slist_free_all> headers;
  Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
};

CurlHttp::CurlHttp() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi.reset(curl_multi_init());
}

CurlHttp::~CurlHttp() {
  // The order is fixed: each transfer takes itself out of `multi`, so `multi` must outlive them,
  // and the global cleanup comes last.
  transfers.clear();
  multi.reset();
  curl_global_cleanup();
}

engine::Subscription CurlHttp::send(engine::HttpRequest request,
                                    std::function<void(const engine::HttpResponse&)> onAnswer) {
  auto listener = std::make_shared<Listener>(std::move(onAnswer));
  transfers.emplace_back(multi.get(), std::move(request), listener);
  return engine::Subscription{std::move(listener)};
}

void CurlHttp::poll() {
  advance();
  // Set apart first: a listener may send or cancel requests.
  std::list<Transfer> done;
  for (auto next = transfers.begin(); next != transfers.end();) {
    // `next` steps on before the splice, which moves the current node into the other list.
    if (const auto transfer = next++; transfer->isDone) done.splice(done.end(), transfers, transfer);
  }
  for (const Transfer& transfer : done) {
    // Checked only now, so a listener called earlier in this loop can still cancel a later one.
    // Clearing the flag before the call keeps an answer from being delivered twice.
    if (std::exchange(transfer.listener->isLive, false)) transfer.listener->call(transfer.response);
  }
}

void CurlHttp::finishPending() {
  // Waits until each transfer is done but calls no listener; the next `poll` does that. The wait
  // ends early on network activity and otherwise lasts at most 100 ms a round. With no transfers
  // it returns at once.
  for (advance(); !std::ranges::all_of(transfers, &Transfer::isDone); advance()) {
    curl_multi_poll(multi.get(), nullptr, 0, longestNapMs, nullptr);
  }
}

void CurlHttp::advance() {
  transfers.remove_if([](const Transfer& transfer) { return !transfer.listener->isLive; });
  if (transfers.empty()) return;

  int count = 0;
  curl_multi_perform(multi.get(), &count);
  while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
    void* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // `finish` only records the result. The handle stays in `multi`, so nothing is removed while
    // the messages are being read.
    static_cast<Transfer*>(transfer)->finish(message->data.result);
  }
}

}  // namespace zumbalo::platform
