/*
 * Starts the analytics service and passes logged events on to it under names marked with the
 * environment. If the configuration has it switched off, the service isn't started and nothing is
 * subscribed.
 */
#include "online/Flurry.h"

#include "shell/Context.h"

namespace zumbalo::online {
namespace {

// From development, "Rate Me Touch" goes out as "[DEV] Rate Me Touch".
std::string_view prefixOf(shell::Env env) {
  if (env == shell::Env::Development) return "[DEV]";
  return env == shell::Env::Stage ? "[STAGE]" : "";
}

}  // namespace

Flurry::Flurry(shell::Context& context, engine::Analytics& api) {
  const shell::FlurryConfig& config = context.config().flurry;
  if (!config.isActive) return;

  api.start(config.apiKey);
  forwarding = context.app.on<shell::LogEvent>([&context, &api](const shell::LogEvent& event) {
    // The service knows production's events by names that begin with the blank.
    const std::string name = fmt::format("{} {}", prefixOf(context.globals.env), event.msg);
    context.log("FLURRY >> LOGGING EVENT: {}", name);
    api.logEvent(name, event.params);
  });
}

}  // namespace zumbalo::online
