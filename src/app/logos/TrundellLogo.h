#pragma once

#include <optional>

#include "engine/events/Subscription.h"
#include "engine/scene/Image.h"
#include "engine/time/Task.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::app {

/// The partner's logo: a still picture that is up from the first frame, and then makes way for the maker's.
class TrundellLogo {
public:
  explicit TrundellLogo(shell::Context& services);

private:
  void animOut();

  shell::Context& context;
  std::optional<engine::Image> picture;
  engine::Task fade;
  engine::Subscription onInit;
};

}  // namespace zumbalo::app
