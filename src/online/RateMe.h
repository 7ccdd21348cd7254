#pragma once

#include "ui/Alert.h"

namespace zumbalo::online {

/// Asks the player to rate the game, and knows when that is due.
class RateMe {
public:
  explicit RateMe(shell::Context& services) : context(services), alert(services) {}

  /// Whether the count of games has come round to the rating period.
  bool checkShouldRate() const;
  bool hasRatedGame() const;
  /// A button whose `cbk` has a `url` opens that and marks the game as rated.
  void showAlert(const shell::AlertRecord& prompt);
  void markGameRated();

private:
  shell::Context& context;
  ui::Alert alert;
};

}  // namespace zumbalo::online
