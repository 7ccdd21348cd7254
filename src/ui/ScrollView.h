#pragma once

#include <optional>
#include <string_view>

#include "engine/ScrollWidget.h"
#include "engine/events/Dispatcher.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::ui {

enum class ScrollType { Horizontal, Vertical, Both };

struct ScrollViewOptions {
  std::optional<double> width;  ///< Unset: as wide as the screen.
  double height = 100;
  ScrollType scrollType = ScrollType::Horizontal;
  double rPad = 0;        ///< Room after the last row on the right.
  double bPad = 0;        ///< The same below it.
  std::string_view mask;  ///< An image among the resources. Empty: the rectangle alone clips.
  engine::Vec2 maskOffset;
};

/// The scrolling part of a list, which its rows are shown into.
class ScrollPane : public engine::ScrollWidget {
public:
  ScrollPane(shell::Context& context, engine::Group& parent, const ScrollViewOptions& settings);

  /// Carries `shell::ScopeHide` to the rows inside.
  engine::Dispatcher scopeEvents;
  /// The finger that came down on one of its rows. Only that one drags the list by them.
  std::optional<int> rowFinger;
};

/// The base of the menus' scrolling lists. A subclass draws its background in `group` and shows its rows into `sv`.
class ScrollView {
public:
  ScrollView(shell::Context& services, engine::Group& disp, const ScrollViewOptions& options = {});
  virtual ~ScrollView() = default;

  virtual void show(const engine::Pose& pose = {});
  /// Also hides every row that listens on `sv`.
  void hide();
  /// Closes the list up after it has lost a box, in step with the boxes' own `leftShift`.
  void leftShift();

  engine::Group group;
  ScrollPane sv;
  bool isActive = false;

  // What `leftShift` goes by.
  int total = 0;
  double itemWidth = 0;
  double itemPad = 0;

protected:
  shell::Context& context;

private:
  void scrollLater(engine::Millis delay, double x);

  bool hasBeenShown = false;  ///< Until then no row can be in it.
  engine::Task shiftTimer;
};

}  // namespace zumbalo::ui
