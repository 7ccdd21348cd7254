#pragma once

#include <functional>

#include "engine/time/Millis.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::online {

/// The count by which a network's interstitial shows at every Nth fullscreen request, if it is ready then.
class CountedInterstitial {
public:
  /// `usualTimeout` goes to the sponsor screen where the configuration has none.
  CountedInterstitial(shell::Context& services, engine::Millis usualTimeout, std::function<void()> showIt)
      : context(services), sponsorTimeout(usualTimeout), show(std::move(showIt)) {}

  /// Counts one request. A forced one shows whatever the count, and without the sponsor screen.
  void request(bool isReady, bool force);

  /// The count that the next request makes, and its place in the period: it is due at 0.
  int nextCount() const { return showCounter + 1; }
  int nextSlot() const;

private:
  shell::Context& context;
  engine::Millis sponsorTimeout;
  std::function<void()> show;
  int showCounter = 0;
};

}  // namespace zumbalo::online
