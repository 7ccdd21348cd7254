/*
 * Starts the backend from the command line and keeps it up until it is interrupted or told to
 * terminate. The flags are read first, then the resources are located and a given configuration is
 * loaded, and only then does the server start. Errors thrown on the way are printed and end the
 * program with a failure code.
 */
#include <csignal>
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "backend/Backend.h"
#include "backend/Shipped.h"
#include "platform/Folders.h"

namespace {

using namespace zumbalo;

constexpr int shippedPort = 8117;

void serveUntilInterrupted(const backend::Options& options) {
  // Blocked before any thread starts, so that they come to this one.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  // New threads inherit this mask. A signal that comes before sigwait stays pending, so it is not
  // lost.
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);

  const backend::Backend server(options);
  // Flushed at once, so that a program reading through a pipe learns the port even when it was
  // chosen freely.
  std::cout << "Listening on " << server.origin() << std::endl;
  int received = 0;
  // Returning from here destroys the server, which stops it and joins its thread.
  sigwait(&stops, &received);
}

}  // namespace

int main(int argc, char** argv) try {
  backend::Options options{.port = shippedPort};
  std::filesystem::path config;
  CLI::App flags{"Zumbalo's local backend: the configuration, scores, sample friends and house images."};
  flags.add_option("--port", options.port, "The port on 127.0.0.1; 0 takes any that is free")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  flags.add_option("--config", config, "A configuration to serve in place of the sample")->check(CLI::ExistingFile);
  flags.add_option("--resources", options.resources,
                   "The baked resources, if they are not beside the program's folder");
  // Returns from main by itself after a wrong flag or a call for help.
  CLI11_PARSE(flags, argc, argv);

  // It keeps no documents, so any folder will do for them.
  options.resources = platform::locate({.resources = options.resources, .documents = "."}).resources;
  if (!config.empty()) options.document = backend::readDocument(config);
  serveUntilInterrupted(options);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
