#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "backend/Players.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace zumbalo::backend {

struct Options {
  std::filesystem::path resources;
  int port = 0;                            ///< 0: any that is free.
  std::optional<nlohmann::json> document;  ///< The configuration to serve. Unset: the sample.
};

/// The local backend: an HTTP server on 127.0.0.1 that serves from its own threads for as long as it lives.
///
/// Its keys and paths are those of the document that it serves, and the shipped ones where that has none.
class Backend {
public:
  /// Throws std::runtime_error when the resources can't be read or the port is taken.
  explicit Backend(const Options& options);
  ~Backend();

  /// "http://127.0.0.1:8117"
  const std::string& origin() const { return address; }

private:
  void callFunction(const httplib::Request& request, httplib::Response& response);
  void serveImage(const httplib::Request& request, httplib::Response& response) const;
  bool hasKeys(const httplib::Request& request) const;
  bool isPathOf(const char* key, const httplib::Request& request) const;

  const std::map<std::string, std::string> images;
  std::unique_ptr<httplib::Server> server;
  const std::string address;
  nlohmann::json settings;
  nlohmann::json document;
  std::mutex playersInUse;
  Players players{address};
  std::thread listening;
};

}  // namespace zumbalo::backend
