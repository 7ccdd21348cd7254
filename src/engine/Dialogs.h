#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/events/Subscription.h"
#include "engine/scene/Group.h"

namespace zumbalo::engine {

class Clock;
class Fonts;

struct AlertOptions {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;  ///< An alert that is given none has "OK", so that it can be closed.
};

/// The system's alerts and its busy indicator. They lie above the stage and take all touches; the game runs on.
class Dialogs {
public:
  Dialogs(Group& parent, Size screenSize, Clock& gameClock, Fonts& allFonts);
  ~Dialogs();

  /// Alerts show one at a time, in the order asked for.
  void showAlert(AlertOptions options);
  /// `onPressed` gets the button's place, counted from 1. Cancelling the subscription leaves the alert up.
  Subscription showAlert(AlertOptions options, std::function<void(int)> onPressed);
  bool isAlertShown() const { return !alerts.empty(); }

  void setBusy(bool isOn);
  bool isBusy() const { return spinner != nullptr; }

  /// For other things of the system's own: above the busy indicator that waits for them, and below the alerts.
  Group& systemLayer() { return between; }

private:
  class AlertBox;
  class Spinner;

  struct Pending {
    AlertOptions options;
    std::shared_ptr<Slot<int>> listener;
  };

  void showFirst();
  void press(int button);

  Size screen;
  Clock& clock;
  Fonts& fonts;
  Group busyLayer;
  Group between;
  Group alertLayer;
  std::deque<Pending> alerts;
  std::unique_ptr<AlertBox> box;
  std::unique_ptr<Spinner> spinner;
};

}  // namespace zumbalo::engine
