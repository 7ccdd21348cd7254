/*
 * Queues alerts and shows the first in a box built for it, and puts up a turning wheel while the
 * system is busy. Both lay a dim rectangle over the screen to stop touches. A button press takes
 * the alert off the queue, puts up the next and only then tells the listener. The front of the
 * queue is thus the alert in the box, and the box is null when the queue is empty.
 */
#include "engine/Dialogs.h"

#include <algorithm>

#include "engine/scene/Shape.h"
#include "engine/scene/Text.h"
#include "engine/time/Clock.h"

namespace zumbalo::engine {
namespace {

constexpr std::string_view titleFont = "SnowDream";
constexpr std::string_view bodyFont = "System";
constexpr Color ink = Color::bytes(58, 28, 12);
constexpr ShapeStyle panelStyle{.fill = Color::bytes(255, 247, 222),
                                .gradient = Gradient{Color::bytes(243, 219, 168)},
                                .stroke = ink,
                                .strokeWidth = 2.5,
                                .cornerRadius = 14};
constexpr ShapeStyle buttonStyle{.fill = Color::bytes(112, 192, 58),
                                 .gradient = Gradient{Color::bytes(44, 130, 46)},
                                 .stroke = ink,
                                 .strokeWidth = 2,
                                 .cornerRadius = 10};
constexpr double textWidth = 280;
constexpr double margin = 16;
constexpr double gap = 8;
constexpr double buttonHeight = 34;
constexpr double widestButton = 136;

/// A row of these closes an alert.
class AlertButton {
public:
  AlertButton(Group& parent, Typeface& face, std::string_view text, double width, Vec2 centre)
      : group(parent, {.x = centre.x, .y = centre.y}),
        plate(group, {width, buttonHeight}, buttonStyle),
        label(group, face, text) {
    // Leaves 8 units of the plate's width free of text.
    label.fitWidth(width - gap);
  }

  Group group;

private:
  Rect plate;
  Text label;
};

}  // namespace

class Dialogs::AlertBox {
public:
  AlertBox(Dialogs& owner, const AlertOptions& options)
      : screen(owner.alertLayer, owner.screen, {.fill = colors::dim}),
        group(owner.alertLayer, {.anchor = anchors::centre}),
        title(group, owner.fonts.face(titleFont, 19), options.title, textStyle, {.anchor = anchors::top}),
        message(group, owner.fonts.face(bodyFont, 15), options.message, textStyle, {.anchor = anchors::top}) {
    screen.onTouch(swallowTouch);
    title.y = margin;
    message.y = options.title.empty() ? margin : title.y + title.height() + gap / 2;
    // A long message shrinks into what the screen leaves it beside the title and the buttons, which keep their size.
    const double messageRoom = owner.screen.height - margin - (message.y + margin + buttonHeight + margin);
    // On a screen 320 high with no title, the message has 320 - 16 - (16 + 16 + 34 + 16) = 222
    // units. A long title can push the room below zero, so it never counts as less than 8.
    if (message.height() > messageRoom) message.fitBox({textWidth, std::max(messageRoom, gap)});
    // The scaled height counts here, because the message may just have been shrunk.
    const double buttonsTop = message.y + (options.message.empty() ? 0 : message.scaledSize().height) + margin;
    addButtons(owner, options.buttons, buttonsTop + buttonHeight / 2);

    const Size size{textWidth + 2 * margin, buttonsTop + buttonHeight + margin};
    panel.emplace(group, size, panelStyle, Setup{.anchor = anchors::top});
    // The panel's size depends on the laid-out text, so it is made last and has to be moved behind
    // what it frames.
    panel->toBack();
    // However long the title, the buttons stay on the screen.
    group.setScale(std::min(1.0, (owner.screen.height - margin) / size.height));
  }

private:
  static constexpr TextStyle textStyle{.color = ink, .width = textWidth, .align = Align::Centre};

  void addButtons(Dialogs& owner, const std::vector<std::string>& labels, double y) {
    const auto count = static_cast<double>(labels.size());
    // Two buttons get a pitch of 144 and a width of 136; three share the row at a pitch of 96 and
    // a width of 88.
    const double pitch = std::min(widestButton + gap, (textWidth + gap) / count);
    // With very many buttons the width stops shrinking at 16, so that it stays positive after the
    // gap is taken off.
    const double width = std::max(pitch - gap, 2 * gap);
    for (const std::string& label : labels) {
      const int number = static_cast<int>(buttons.size()) + 1;
      // Spreads the row evenly about the middle: two buttons lie at -72 and 72, three at -96, 0
      // and 96.
      const Vec2 centre{(number - (count + 1) / 2) * pitch, y};
      buttons.emplace_back(group, owner.fonts.face(titleFont, 15), label, width, centre)
          .group.onTouch([this, &owner, number](const Touch& touch) {
            // A finger that was already down when the alert came up presses nothing.
            if (touch.began()) held = {touch.id, number};
            // The same finger must come down and lift on the same button. A later finger on any
            // button replaces the held one, and the earlier then presses nothing.
            if (touch.ended() && held == std::pair{touch.id, number}) owner.press(number);
            return true;
          });
    }
  }

  Rect screen;
  Group group;
  Text title;
  Text message;
  std::optional<Rect> panel;
  std::deque<AlertButton> buttons;
  std::optional<std::pair<int, int>> held;  ///< The finger that came down last, and on which button.
};

class Dialogs::Spinner {
public:
  explicit Spinner(Dialogs& owner)
      : screen(owner.busyLayer, owner.screen, {.fill = colors::dim}), wheel(owner.busyLayer) {
    screen.onTouch(swallowTouch);
    for (int i = 1; i <= spokeCount; ++i) {
      // Twelve spokes stand 30 degrees apart, each more opaque than the one before, from 1/12 up
      // to 1.
      const double angle = 360.0 * i / spokeCount;
      spokes.emplace_back(wheel, Size{3.5, 9}, ShapeStyle{.cornerRadius = 1.75},
                          Setup{.rotation = angle, .alpha = 1.0 * i / spokeCount, .anchor = Vec2{0.5, 2.2}});
    }
    // Each tick turns the wheel by one spoke, so a full turn takes 12 * 70 = 840 ms.
    turning = owner.clock.every(70ms, [this] { wheel.rotation += 360.0 / spokeCount; });
  }

private:
  static constexpr int spokeCount = 12;

  Rect screen;
  Group wheel;
  std::deque<Rect> spokes;
  Task turning;
};

Dialogs::Dialogs(Group& parent, Size screenSize, Clock& gameClock, Fonts& allFonts)
    : screen(screenSize),
      clock(gameClock),
      fonts(allFonts),
      busyLayer(parent, {.x = screen.width / 2, .y = screen.height / 2}),
      between(parent),
      alertLayer(parent, {.x = screen.width / 2, .y = screen.height / 2}) {}

// Defined here, where the box and the spinner are complete types, as their unique pointers need
// for deletion.
Dialogs::~Dialogs() = default;

// Cancelling drops only the listener; the alert stays in the queue.
void Dialogs::showAlert(AlertOptions options) { showAlert(std::move(options), nullptr).cancel(); }

Subscription Dialogs::showAlert(AlertOptions options, std::function<void(int)> onPressed) {
  if (options.buttons.empty()) options.buttons = {"OK"};
  auto listener = std::make_shared<Slot<int>>(std::move(onPressed));
  alerts.push_back({std::move(options), listener});
  // With a box already up, the new alert waits until the presses before it have emptied the way.
  if (!box) showFirst();
  return Subscription{std::move(listener)};
}

void Dialogs::setBusy(bool isOn) {
  // Calls are not counted: a second "on" leaves the wheel turning as it was, and one "off" removes
  // it.
  if (isOn != isBusy()) spinner = isOn ? std::make_unique<Spinner>(*this) : nullptr;
}

void Dialogs::showFirst() {
  box = alerts.empty() ? nullptr : std::make_unique<AlertBox>(*this, alerts.front().options);
}

void Dialogs::press(int button) {
  // Taken out before the pop, which destroys the queue's entry.
  const std::shared_ptr<Slot<int>> listener = std::move(alerts.front().listener);
  alerts.pop_front();
  // Replaces the box whose button is being handled, so nothing after this may use the old one. The
  // number was passed by value and survives it.
  showFirst();
  // Comes last, so that a listener that shows another alert finds the queue and the box in step.
  // Clearing the flag first means one call at most, and none after a cancel.
  if (std::exchange(listener->isLive, false) && listener->call) listener->call(button);
}

}  // namespace zumbalo::engine
