/*
 * Runs the curl client against real HTTP servers on the local machine. `Network::ask` sends one
 * request, waits for the transfer and collects the answer by polling, so the tests can compare
 * whole responses. The servers live in `Serving`, which picks a free port and runs on its own
 * thread. Besides plain transfers, the tests cover redirects, limits, refused addresses and
 * certificates, and listeners that change requests while answers are being delivered.
 */
#include <future>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "platform/CurlHttp.h"
#include "support/Scratch.h"

namespace zumbalo::platform {
namespace {

using engine::HttpRequest;
using engine::HttpResponse;

/// Serves on a port of its own for as long as it lives.
template <typename Server>
struct Serving {
  template <typename... Arguments>
  explicit Serving(Arguments... arguments) : server(arguments...) {
    // Returns the header followed by the body, so one comparison checks both.
    server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.get_header_value("X-Key") + request.body, "text/plain");
    });
    server.Get("/ten", [](auto&, auto& response) { response.set_content("0123456789", "text/plain"); });
    server.Get("/moved", [](auto&, auto& response) { response.set_redirect("/ten"); });
    server.Get("/to-file", [](auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
    // Blocks until the server is being destroyed. The future is shared because the server keeps
    // its handlers as copyable functions, and a plain future cannot be copied.
    server.Get("/stuck", [stopped = stopping.get_future().share()](auto&, auto&) { stopped.wait(); });
    // Binding comes before listening, so the port is known before the thread starts.
    host = "127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    thread = std::jthread{[this] { server.listen_after_bind(); }};
    while (!server.is_running()) std::this_thread::yield();
  }
  ~Serving() {
    // Lets a handler that waits in `/stuck` return. Without this the listening thread could not
    // finish, and joining it would hang.
    stopping.set_value();
    server.stop();
  }

  Server server;
  std::promise<void> stopping;
  std::string host;
  // Declared last so that it is destroyed, and thereby joined, before the server it runs.
  std::jthread thread;
};

struct Network : testing::Test {
  HttpResponse ask(const HttpRequest& request) {
    std::vector<HttpResponse> answers;
    const engine::Subscription waiting = http.send(request, [&](const HttpResponse& each) { answers.push_back(each); });
    // Waits for the transfer without calling the listener, which is left to `poll`.
    http.finishPending();
    EXPECT_TRUE(answers.empty()) << "only a poll delivers";
    http.poll();
    // A second poll must not deliver the same answer again.
    http.poll();
    EXPECT_FALSE(waiting);
    EXPECT_EQ(answers.size(), 1);
    return answers.at(0);
  }

  Serving<httplib::Server> serving;
  std::string site = "http://" + serving.host;
  CurlHttp http;
};

TEST_F(Network, PostsAndDownloads) {
  // The length is given because the text would otherwise end at the zero byte.
  const std::string binary{"a\0b", 3};
  EXPECT_EQ(ask({.url = site + "/echo", .headers = {{"X-Key", "key:"}}, .body = binary}).body, "key:" + binary);
  // The redirect is followed, and a body of exactly `maxBytes` still passes.
  EXPECT_EQ(ask({.url = site + "/moved", .maxBytes = 10}).body, "0123456789");
  // With a header of its own the request stops at the redirect, so the key is not carried on to
  // another address.
  EXPECT_EQ(ask({.url = site + "/moved", .headers = {{"X-Key", "secret"}}}).status, 302);

  const HttpResponse absent = ask({.url = site + "/absent"});
  EXPECT_FALSE(absent.isError);
  EXPECT_EQ(absent.status, 404);
}

TEST_F(Network, WhatGivesNoWholeAnswerIsAnErrorWithNoBody) {
  // In order: an answer later than the timeout, ten bytes where nine are allowed, a port where no
  // server is expected, a file address given directly and then through a redirect, an address
  // without a scheme, and a header value that would start a second header line.
  const std::vector<HttpRequest> requests{{.url = site + "/stuck", .timeout = 50ms},
                                          {.url = site + "/ten", .maxBytes = 9},
                                          {.url = "http://127.0.0.1:1/?token=secret"},
                                          {.url = "file:///etc/passwd"},
                                          {.url = site + "/to-file"},
                                          {.url = serving.host + "/ten"},
                                          {.url = site + "/ten", .headers = {{"X-Key", "a\r\nX-Admin: yes"}}}};
  for (const HttpRequest& request : requests) {
    const HttpResponse response = ask(request);
    EXPECT_TRUE(response.isError) << request.url;
    EXPECT_EQ(response.body, "") << request.url;
    // The error text goes to the caller and must not repeat the query of the address.
    EXPECT_EQ(response.error.find("secret"), std::string::npos);
  }
}

TEST_F(Network, ACertificateThatNobodyVouchesForIsRefused) {
  const test::Scratch scratch;
  ASSERT_EQ(scratch
                .run("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=127.0.0.1 "
                     "-keyout key -out certificate")
                .status,
            0);
  // Its certificate is signed by itself. `/ten` would answer as usual, so the certificate is what
  // stops the request.
  const Serving<httplib::SSLServer> impostor{(scratch.path / "certificate").c_str(), (scratch.path / "key").c_str()};
  EXPECT_EQ(ask({.url = "https://" + impostor.host + "/ten"}).error,
            curl_easy_strerror(CURLE_PEER_FAILED_VERIFICATION));
}

TEST_F(Network, AListenerMayCancelAndSendRequests) {
  std::string heard;
  engine::Subscription second;
  // Allowed an hour, so if cancelling failed, waiting for the pending requests would hang.
  engine::Subscription stuck = http.send({.url = site + "/stuck", .timeout = 1h}, [&](auto&) { heard += "stuck "; });
  http.poll();
  stuck.cancel();
  const engine::Subscription first = http.send({.url = site + "/ten"}, [&](auto&) {
    heard += "first ";
    // Assigning the new subscription drops the old one, whose answer may already be waiting in
    // this same poll and must not be heard.
    second = http.send({.url = site + "/ten"}, [&](auto&) { heard += "third"; });
  });
  second = http.send({.url = site + "/ten"}, [&](auto&) { heard += "second "; });
  // The first round delivers "first " and sends the new request. The second round delivers
  // "third".
  for (int round = 0; round < 2; ++round) {
    http.finishPending();
    http.poll();
  }
  EXPECT_EQ(heard, "first third");
}

}  // namespace
}  // namespace zumbalo::platform
